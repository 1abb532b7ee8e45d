/*
 * Loads the player's device preferences into fields and keeps the preference store, the engine and
 * the listeners in step with them. The constructor reads the values and applies them without
 * writing or raising anything. Each setter changes its field first and then calls Store, which
 * depends on that order because Apply reads the fields.
 */
#include "game/services/LocalSettings.h"

#include "engine/platform/Prefs.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Text.h"

namespace zaridid {

namespace {
// The fallback counts only when the key is absent; a stored 2 reads as false even where the
// fallback is true.
bool ReadBool(const char* key, bool fallback) { return engine::Prefs::GetInt(key, fallback ? 1 : 0) == 1; }

MoneyNotation ReadNotation() {
    const int stored = engine::Prefs::GetInt(LocalSettings::NOTATION_KEY, 0);
    // A value this build does not know reads as the default.
    return stored == int(MoneyNotation::Scientific) || stored == int(MoneyNotation::Engineering)
               ? MoneyNotation(stored)
               : MoneyNotation::Short;
}

}  // namespace

LocalSettings::LocalSettings() {
    fps60_ = ReadBool(FPS60_KEY, true);
    language_ = engine::Prefs::GetInt(LANGUAGE_KEY, 0);
    music_ = ReadBool(MUSIC_KEY, true);
    sound_ = ReadBool(SOUND_KEY, true);
    vibro_ = ReadBool(VIBRO_KEY, true);
    notation_ = ReadNotation();
    largeText_ = ReadBool(LARGE_TEXT_KEY, false);
    reducedMotion_ = ReadBool(REDUCED_MOTION_KEY, false);
    Apply();
}

// Notation and text scale are global to the program and would otherwise outlast this object. The
// frame rate stays as last set.
LocalSettings::~LocalSettings() {
    NUtils::SetNotation(MoneyNotation::Short);
    engine::Text::SetTextScale(1.0f);
}

void LocalSettings::Apply() const {
    engine::Screen::SetTargetFrameRate(fps60_ ? 60 : 30);
    NUtils::SetNotation(notation_);
    engine::Text::SetTextScale(largeText_ ? kLargeTextScale : 1.0f);
}

// The event comes last, so handlers find the new value stored, applied and returned by the
// getters. Setting an unchanged value raises it too.
void LocalSettings::Store(const char* key, int value) {
    engine::Prefs::SetInt(key, value);
    Apply();
    onSettingsChanged.Raise();
}

void LocalSettings::SetFPS60(bool on) {
    fps60_ = on;
    Store(FPS60_KEY, on ? 1 : 0);
}
void LocalSettings::SetLanguage(int language) {
    language_ = language;
    Store(LANGUAGE_KEY, language);
}
void LocalSettings::SetMusic(bool on) {
    music_ = on;
    Store(MUSIC_KEY, on ? 1 : 0);
}
void LocalSettings::SetSound(bool on) {
    sound_ = on;
    Store(SOUND_KEY, on ? 1 : 0);
}
void LocalSettings::SetVibro(bool on) {
    vibro_ = on;
    Store(VIBRO_KEY, on ? 1 : 0);
}
void LocalSettings::SetNotation(MoneyNotation notation) {
    notation_ = notation;
    // The enumerator's number is what is stored, so renumbering MoneyNotation would change the
    // meaning of saved preferences.
    Store(NOTATION_KEY, int(notation));
}
void LocalSettings::SetLargeText(bool on) {
    largeText_ = on;
    Store(LARGE_TEXT_KEY, on ? 1 : 0);
}
// Apply does nothing with this value; code that animates has to ask for it.
void LocalSettings::SetReducedMotion(bool on) {
    reducedMotion_ = on;
    Store(REDUCED_MOTION_KEY, on ? 1 : 0);
}

}  // namespace zaridid
