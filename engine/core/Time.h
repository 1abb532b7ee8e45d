// Time.h — frame time as the game sees it: scaled and unscaled delta, totals, frame count.
//
//   position += speed * Time::DeltaTime();     // scaled: stops when TimeScale() is 0
//   Time::SetTimeScale(0.5f);                  // slow motion
//
// The engine advances it once per Frame(dt); nothing else writes it.
#pragma once

#include <cstdint>

namespace engine {

namespace detail {
struct TimeState {
    float delta = 0, unscaledDelta = 0, scale = 1;
    double time = 0, unscaledTime = 0;
    int64_t frame = 0;
};
}  // namespace detail

class Time {
public:
    static float DeltaTime() { return s_.delta; }
    static float UnscaledDeltaTime() { return s_.unscaledDelta; }
    static double TimeSinceStart() { return s_.time; }
    static double UnscaledTime() { return s_.unscaledTime; }
    static float TimeScale() { return s_.scale; }
    static void SetTimeScale(float scale) { s_.scale = scale < 0 ? 0 : scale; }
    static int64_t FrameCount() { return s_.frame; }

    // Engine only.
    static void Advance(float unscaledDt) {
        s_.unscaledDelta = unscaledDt;
        s_.delta = unscaledDt * s_.scale;
        s_.time += s_.delta;
        s_.unscaledTime += unscaledDt;
        ++s_.frame;
    }
    static void Reset() { s_ = detail::TimeState(); }

private:
    static inline detail::TimeState s_{};
};

}  // namespace engine
