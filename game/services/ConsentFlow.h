// ConsentFlow.h — gives the data-consent window its chance to show once the game runs.
//
//   ConsentFlow::SetShow([window] { ... });   // the consent window, when it is made
//   ConsentFlow::TryShow();                   // the start-up, once the Game scene runs
//
// The start-up sits below the windows, so the window hands in what showing it means.
// Without a window nothing happens.
#pragma once

#include <functional>
#include <utility>

namespace zaridid {

class ConsentFlow {
public:
    // Shows the consent window when the player has not answered yet.
    static void TryShow() {
        if (show_) show_();
    }
    static void SetShow(std::function<void()> show) { show_ = std::move(show); }

private:
    static inline std::function<void()> show_;
};

}  // namespace zaridid
