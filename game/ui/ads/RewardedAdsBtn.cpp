/*
 * Covers a button with a countdown while the wait between rewarded videos lasts. Attach gathers
 * what has to be hidden, and Update then compares SecondsLeft with the value last shown, swapping
 * content and timer only when it differs.
 */
#include "game/ui/ads/RewardedAdsBtn.h"

#include <cmath>
#include <string>
#include <vector>

#include "game/services/RemoteSettingsManager.h"
#include "game/services/RemoteConfigs.h"
#include "game/startup/Core.h"
#include "game/ui/UICore.h"
#include "game/ui/ads/UIAdsLoading.h"
#include "game/ui/Widgets.h"
#include "game/ui/popups/PopupText.h"

namespace zaridid {

RewardedAdsBtn& RewardedAdsBtn::Attach(engine::Button& button) {
    engine::GameObject& obj = button.gameObject();
    auto& cool = obj.AddComponent<RewardedAdsBtn>();
    // What the button shows (its caption, its icon) steps aside for the timer.
    for (size_t i = 0; engine::GameObject* child = obj.Child(i); ++i) cool.content_.push_back(child);
    // Created after the children are gathered; in the other order the timer would count as content
    // and be hidden during the wait.
    engine::Text& timer = Widgets::Label(obj, "Timer", "", 48);
    timer.gameObject().rect.Stretch(12, 0, 12, 12);
    timer.gameObject().SetActive(false);
    cool.button = &button;
    cool.timerFld = &timer;
    return cool;
}

int RewardedAdsBtn::SecondsLeft() {
    UICore* ui = Core::UI();
    UIAdsLoading* loading = ui ? ui->adsLoading.Get() : nullptr;
    if (!loading) return 0;
    const float timeout = float(RemoteSettingsManager::RemoteConfigs().timeoutBetweenRewardedAds);
    const float elapsed = loading->SinceLastRewardedVideo();
    // Rounded up: 29.2 of 30 seconds still reads 1, so 0 means the full wait has passed.
    return elapsed >= timeout ? 0 : int(std::ceil(timeout - elapsed));
}

void RewardedAdsBtn::Update(float) {
    const int left = SecondsLeft();
    if (left == shown_) {
        // Written on unchanged frames too, because the owner may flip interactable at any moment.
        if (button) button->SetInteractable(interactable && left == 0);
        return;
    }
    shown_ = left;
    if (contentContainer) contentContainer->SetActive(left == 0);
    for (engine::GameObject* child : content_) child->SetActive(left == 0);
    if (timerFld) {
        timerFld->gameObject().SetActive(left > 0);
        if (left > 0) timerFld->SetText(popups::FormatFirst("{0} sec", std::to_string(left)));
    }
    if (button) button->SetInteractable(interactable && left == 0);
}

}  // namespace zaridid
