// Routines.h — ready-made routine steps for Component::StartRoutine.
//
//   StartRoutine(Routines::WaitSeconds(0.5f, [this] { Next(); }));    // scaled game time
//   StartRoutine(Routines::WaitUntil([op] { return op->isDone; }, [this] { Loaded(); }));
//
// A step is called once per frame from the frame after it was started, and returns
// true when it is finished. It dies with its owner component.
#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace engine::Routines {

using Action = std::function<void()>;

inline Component::RoutineStep WaitSeconds(float seconds, Action then) {
    return [left = seconds, then = std::move(then)]() mutable {
        left -= Time::DeltaTime();
        if (left > 0) return false;
        then();
        return true;
    };
}

inline Component::RoutineStep WaitRealtimeSeconds(float seconds, Action then) {
    return [left = seconds, then = std::move(then)]() mutable {
        left -= Time::UnscaledDeltaTime();
        if (left > 0) return false;
        then();
        return true;
    };
}

inline Component::RoutineStep WaitFrames(int frames, Action then) {
    return [left = frames, then = std::move(then)]() mutable {
        if (--left > 0) return false;
        then();
        return true;
    };
}

inline Component::RoutineStep WaitUntil(std::function<bool()> condition, Action then) {
    return [condition = std::move(condition), then = std::move(then)]() {
        if (!condition()) return false;
        then();
        return true;
    };
}

}  // namespace engine::Routines
