// Haptics.h — the device's vibrator, where it has one.
//
//   Haptics::SetVibrator([](int ms) { navigatorVibrate(ms); });   // the platform, at start
//   Haptics::Vibrate(30);                                          // the game; nothing without one
#pragma once

#include <functional>

namespace engine {

class Haptics {
public:
    // An empty function means no vibrator (desktops, tests).
    static void SetVibrator(std::function<void(int milliseconds)> vibrator);
    static void Vibrate(int milliseconds);
};

}  // namespace engine
