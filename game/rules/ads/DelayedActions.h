// DelayedActions.h — actions to run after some seconds of frame time, in the order asked.
//
//   DelayedActions later;
//   later.After(3, [] { ... });      // runs in the Advance that passes 3 s from now
//   later.Advance(dt);                // once a frame
//
// An action added while others run waits for a later Advance, even with 0 seconds.
#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <utility>
#include <vector>

namespace zaridid {

class DelayedActions {
public:
    void After(float seconds, std::function<void()> action) { pending_.push_back({clock_ + seconds, std::move(action)}); }
    void Advance(float dt) {
        clock_ += dt;
        std::vector<Pending> due;
        auto split = std::stable_partition(pending_.begin(), pending_.end(), [this](const Pending& p) { return p.at > clock_; });
        std::move(split, pending_.end(), std::back_inserter(due));
        pending_.erase(split, pending_.end());
        for (Pending& p : due) p.action();
    }

private:
    struct Pending {
        float at;
        std::function<void()> action;
    };
    float clock_ = 0;
    std::vector<Pending> pending_;
};

}  // namespace zaridid
