// LocalSettings.h — the device-local preferences of the player: frame rate, sound, music,
// vibration, and the reading aids (number notation, text size, reduced motion).
//
//   LocalSettings& s = *Core::LocalSettings();
//   s.onSettingsChanged.Add([] { ... });   // raised after every change, once stored
//   s.SetMusic(false);                     // "MUSIC" = 0 in the preference store
//   if (s.ReducedMotion()) ...             // jump, do not fly or pulse
//
// Each property reads its preference once when made and writes it on every change. A
// boolean is true exactly when the stored integer is 1. The preferences live outside the
// save file, so a reset of progress leaves them. Made during the preload; making it and
// every change apply what a setting drives in the engine: the target frame rate (60 or 30),
// the notation of every amount shown (NUtils) and the size of every text (engine::Text).
#pragma once

#include "engine/core/Event.h"
#include "game/numbers/NUtils.h"

namespace zaridid {

class LocalSettings {
public:
    static constexpr const char* FPS60_KEY = "FPS60";
    static constexpr const char* LANGUAGE_KEY = "LANGUAGE";
    static constexpr const char* MUSIC_KEY = "MUSIC";
    static constexpr const char* SOUND_KEY = "SOUND";
    static constexpr const char* VIBRO_KEY = "VIBRO";
    static constexpr const char* NOTATION_KEY = "NOTATION";
    static constexpr const char* LARGE_TEXT_KEY = "LARGE_TEXT";
    static constexpr const char* REDUCED_MOTION_KEY = "REDUCED_MOTION";
    // How much larger text may grow in the large size (where its rectangle has the room).
    static constexpr float kLargeTextScale = 1.25f;

    LocalSettings();
    // The engine goes back to normal text and the short notation.
    ~LocalSettings();
    LocalSettings(const LocalSettings&) = delete;
    LocalSettings& operator=(const LocalSettings&) = delete;

    engine::Event<> onSettingsChanged;

    bool FPS60() const { return fps60_; }
    int Language() const { return language_; }
    bool Music() const { return music_; }
    bool Sound() const { return sound_; }
    bool Vibro() const { return vibro_; }
    MoneyNotation Notation() const { return notation_; }
    bool LargeText() const { return largeText_; }
    bool ReducedMotion() const { return reducedMotion_; }

    void SetFPS60(bool on);
    void SetLanguage(int language);
    void SetMusic(bool on);
    void SetSound(bool on);
    void SetVibro(bool on);
    void SetNotation(MoneyNotation notation);
    void SetLargeText(bool on);
    void SetReducedMotion(bool on);

private:
    void Store(const char* key, int value);
    void Apply() const;

    bool fps60_ = true;
    int language_ = 0;
    bool music_ = true;
    bool sound_ = true;
    bool vibro_ = true;
    MoneyNotation notation_ = MoneyNotation::Short;
    bool largeText_ = false;
    bool reducedMotion_ = false;
};

}  // namespace zaridid
