// Screen.h — display settings the game asks for; the platform loop applies them.
//
//   Screen::SetTargetFrameRate(30);
//   Screen::SetSleepTimeout(Screen::NEVER_SLEEP);
#pragma once

namespace engine {

class Screen {
public:
    static constexpr int NEVER_SLEEP = -1;
    static int TargetFrameRate() { return frameRate_; }
    static void SetTargetFrameRate(int fps) { frameRate_ = fps > 0 ? fps : 60; }
    static int SleepTimeout() { return sleepTimeout_; }
    static void SetSleepTimeout(int t) { sleepTimeout_ = t; }
    static void Reset() { frameRate_ = 60; sleepTimeout_ = 0; }

private:
    static inline int frameRate_ = 60;
    static inline int sleepTimeout_ = 0;
};

}  // namespace engine
