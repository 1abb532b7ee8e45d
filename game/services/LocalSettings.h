// LocalSettings.h — the device-local preferences of the player (frame rate, sound, ...).
//
// Made during the preload; reading them sets the target frame rate: 60 when "FPS60" is 1
// (its default), 30 otherwise.
#pragma once

namespace zaridid {

class LocalSettings {
public:
    static constexpr const char* FPS60_KEY = "FPS60";
    LocalSettings();
    bool FPS60() const { return fps60_; }

private:
    bool fps60_ = true;
};

}  // namespace zaridid
