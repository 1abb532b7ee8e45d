// Prefs.h — the device's key-value preference store: int, float and string by key.
//
//   Prefs::Open(dataDir + "/prefs.json");
//   int fps = Prefs::GetInt("FPS60", 1);
//   Prefs::SetInt("FPS60", 0);          // written at the end of the frame, or by Save()
//
// One JSON object in one file, replaced atomically. A missing or broken file reads as
// empty (the broken one is kept aside). Game code reads its keys through typed accessors
// defined in one place per subsystem, not through scattered string lookups.
#pragma once

#include <chrono>

#include <string>
#include <string_view>

namespace engine {

class Prefs {
public:
    // Loads the file; with an empty path the store lives in memory only (tests).
    static void Open(const std::string& path);
    static void Close();

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    // Writes when something changed; returns false when the write failed (kept dirty).
    static bool Save();
    // Save for the frame loop: after a failed write it waits kRetryAfterFailure before trying
    // again (a failure is logged once per reason either way).
    static bool SaveIfDue();
    static constexpr std::chrono::seconds kRetryAfterFailure{5};
    static bool Dirty();
};

}  // namespace engine
