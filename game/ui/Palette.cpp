/*
 * Looks colours up by name in one shared table, filled from a JSON resource on first use. Get
 * hands out copies, so a Reload changes later lookups but not colours already taken.
 */
#include "game/ui/Palette.h"

#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Resources.h"

namespace zaridid {

namespace {
struct Table {
    bool loaded = false;
    // The transparent comparator lets Get search with a string_view without building a string.
    std::map<std::string, engine::Color, std::less<>> colors;
    std::set<std::string, std::less<>> reported;
};
Table& T() {
    static Table t;
    return t;
}

bool ParseHex(const std::string& text, engine::Color& out) {
    std::string hex = text.rfind('#', 0) == 0 ? text.substr(1) : text;
    if (hex.size() != 6 && hex.size() != 8) return false;
    // Checked first because stoul would accept a sign, stop quietly at a bad character, or throw.
    for (char ch : hex)
        if (!std::isxdigit(static_cast<unsigned char>(ch))) return false;
    // Eight digits carry alpha last: "80FF0040" is red 128, green 255, blue 0, alpha 64.
    unsigned long v = std::stoul(hex, nullptr, 16);
    if (hex.size() == 6)
        out = engine::Color::Hex(uint32_t(v));
    else
        out = {uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)};
    return true;
}

void Load() {
    auto& t = T();
    t.colors["white"] = {255, 255, 255, 255};
    auto text = engine::Resources::LoadText("Sprites/palette");
    // Without the file (a data folder that lacks it, for now) the next use looks again, so
    // one early miss does not leave every later colour unknown.
    if (!text) return;
    // Set before parsing, so a malformed file is reported once instead of being read again at each
    // lookup.
    t.loaded = true;
    // With exceptions off, bad JSON yields a discarded value, which the object test below rejects.
    auto doc = nlohmann::json::parse(*text, nullptr, false);
    if (!doc.is_object()) {
        engine::Log::Error("palette file is not a JSON object");
        return;
    }
    // Either {"name": "#hex"} or {"colors": {"name": "#hex"}}.
    const auto& table = doc.contains("colors") && doc["colors"].is_object() ? doc["colors"] : doc;
    for (auto& [name, value] : table.items()) {
        engine::Color c;
        if (value.is_string() && ParseHex(value.get<std::string>(), c)) t.colors[name] = c;
    }
}
}  // namespace

engine::Color Palette::Get(std::string_view name) {
    auto& t = T();
    if (!t.loaded) Load();
    auto it = t.colors.find(name);
    if (it != t.colors.end()) return it->second;
    // insert reports true only for a name not yet in the set, which limits the log to one line per
    // name until a Reload.
    if (t.reported.insert(std::string(name)).second) engine::Log::Error("palette has no colour named {}", name);
    return {255, 0, 255, 255};
}

void Palette::Reload() {
    T() = Table{};
    Load();
}

}  // namespace zaridid
