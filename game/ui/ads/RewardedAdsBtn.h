// RewardedAdsBtn.h — the cool-down of a "watch a video" button: for a while after a rewarded
// video started, the button shows "{0} sec" instead of its content and cannot be pressed.
//
//   RewardedAdsBtn& cool = RewardedAdsBtn::Attach(button);   // a "Timer" text over the button
//   cool.interactable = canWatch;                             // instead of button.SetInteractable
//
// The cool-down is the remote settings' timeoutBetweenRewardedAds, counted from the last
// rewarded video the ads loading window started.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace zaridid {

class RewardedAdsBtn : public engine::Component {
public:
    engine::Button* button = nullptr;
    engine::GameObject* contentContainer = nullptr;
    engine::Text* timerFld = nullptr;
    // The button's own wish to be pressable (a popup may disable it for other reasons).
    bool interactable = true;

    // Adds the component and a "Timer" caption to a button; the children it had are the
    // content hidden during the cool-down.
    static RewardedAdsBtn& Attach(engine::Button& button);
    // Seconds left of the cool-down; 0 when the button may be pressed.
    static int SecondsLeft();

protected:
    void Update(float dt) override;

private:
    std::vector<engine::GameObject*> content_;
    int shown_ = -1;
};

}  // namespace zaridid
