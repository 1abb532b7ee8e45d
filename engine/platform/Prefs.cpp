/*
 * Keeps preferences as one JSON object in memory and writes it back as a whole file. Open fills
 * the shared store, the setters mark it dirty only on a real change, and Save or SaveIfDue writes
 * it and clears the mark. Nothing here takes a lock, so calls from several threads need their own
 * ordering.
 */
#include "engine/platform/Prefs.h"

#include <nlohmann/json.hpp>

#include <chrono>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace engine {

namespace {
struct Store {
    std::string path;
    nlohmann::json values = nlohmann::json::object();
    bool dirty = false;
    // The last failed write: its reason (logged once) and when, for SaveIfDue's wait.
    std::string failure;
    std::chrono::steady_clock::time_point failedAt{};
};
Store& S() {
    static Store store;
    return store;
}
void Set(std::string_view key, nlohmann::json v) {
    // A missing key is created here as null, which differs from any int, float or string, so a new
    // key counts as a change. Setting the same value again does not.
    auto& j = S().values[std::string(key)];
    if (j != v) {
        j = std::move(v);
        S().dirty = true;
    }
}
}  // namespace

void Prefs::Open(const std::string& path) {
    // Starts from an empty store, so unsaved changes of an earlier one are gone unless Close ran
    // first.
    S() = Store{};
    S().path = path;
    if (path.empty()) return;
    auto text = Files::ReadText(path, 4u << 20);
    if (!text) return;
    // The false turns exceptions off: broken text gives a discarded value, which is not an object.
    // Valid JSON of another kind, such as an array, is set aside too.
    auto parsed = nlohmann::json::parse(*text, nullptr, false);
    if (parsed.is_object()) {
        S().values = std::move(parsed);
        return;
    }
    std::string aside = path + ".corrupt-" + std::to_string(Clock::UnixSeconds());
    Files::Rename(path, aside);
    Log::Warning("preferences file is damaged, kept as {} and starting empty", aside);
}

void Prefs::Close() {
    // Must come before the reset, which drops both the values and the path.
    Save();
    S() = Store{};
}

bool Prefs::HasKey(std::string_view key) { return S().values.contains(std::string(key)); }

void Prefs::DeleteKey(std::string_view key) {
    if (S().values.erase(std::string(key)) > 0) S().dirty = true;
}

void Prefs::DeleteAll() {
    if (!S().values.empty()) S().dirty = true;
    S().values = nlohmann::json::object();
}

int Prefs::GetInt(std::string_view key, int fallback) {
    auto it = S().values.find(std::string(key));
    // A stored 1.5 or "1" gives the fallback; GetFloat, by contrast, also accepts whole numbers.
    if (it == S().values.end() || !it->is_number_integer()) return fallback;
    return it->get<int>();
}

float Prefs::GetFloat(std::string_view key, float fallback) {
    auto it = S().values.find(std::string(key));
    if (it == S().values.end() || !it->is_number()) return fallback;
    return it->get<float>();
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
    auto it = S().values.find(std::string(key));
    if (it == S().values.end() || !it->is_string()) return std::string(fallback);
    return it->get<std::string>();
}

void Prefs::SetInt(std::string_view key, int value) { Set(key, value); }
void Prefs::SetFloat(std::string_view key, float value) { Set(key, value); }
void Prefs::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

bool Prefs::Dirty() { return S().dirty; }

bool Prefs::Save() {
    if (!S().dirty || S().path.empty()) return true;
    std::string error;
    if (!Files::WriteAtomic(S().path, S().values.dump(1), &error)) {
        // Once per reason: a folder that stays unwritable must not fill the log every frame.
        if (error != S().failure) Log::Error("preferences not saved: {}", error);
        S().failure = error;
        S().failedAt = std::chrono::steady_clock::now();
        return false;
    }
    if (!S().failure.empty()) Log::Info("preferences saved again");
    S().failure.clear();
    // Cleared only after a successful write, so a failed one is tried again.
    S().dirty = false;
    return true;
}

bool Prefs::SaveIfDue() {
    // With a failure at 10 s, a call at 12 s returns false without touching the disk, and one at
    // 15 s tries again.
    if (!S().failure.empty() && std::chrono::steady_clock::now() - S().failedAt < kRetryAfterFailure) return false;
    return Save();
}

}  // namespace engine
