/*
 * Builds and runs the window that offers coins or experience in exchange for a rewarded video.
 * Show fills in one offer and decides whether the button may be pressed; OnTake hands the video a
 * copy of onAdsFinished and closes the window without waiting for the outcome. Nothing here
 * changes the player's balance, so the payment rests with whoever set onAdsFinished.
 */
#include "game/ui/map/UIRewardedResourcesPopup.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/numbers/NUtils.h"
#include "game/rules/ads/RewardedVideoStandIn.h"
#include "game/ui/ads/RewardedAdsBtn.h"
#include "game/ui/UICore.h"
#include "game/ui/Widgets.h"
#include "game/ui/popups/PopupText.h"

namespace zaridid {

UIRewardedResourcesPopup& UIRewardedResourcesPopup::Build(engine::GameObject& root, IRewardedVideo* video) {
    using namespace engine;
    auto popup = Widgets::PopupFrame(root, "RewardedResources", popups::Localized("reward_title"), {900, 960});
    GameObject& content = *popup.content;

    Widgets::Glow(content, {0.5f, 0}, {0, 200}, {360, 360});
    Image& icon = Widgets::Picture(content, "Icon", "", {0.5f, 0}, {0, 200}, {220, 220});

    Text& amount = Widgets::Label(content, "Amount", "", 84, "accent_lime");
    amount.gameObject().rect.SetFixed({0.5f, 0}, {0, 380}, {760, 110});
    Text& desc = Widgets::Label(content, "Description", "", 46);
    desc.gameObject().rect.SetFixed({0.5f, 0}, {0, 510}, {780, 140});

    auto& take = Widgets::TextButton(content, "Take", popups::Localized("ad_watch_text"), ButtonStyle::Accent);
    take.gameObject().rect.SetFixed({0.5f, 1}, {0, -110}, {520, Widgets::kButtonHeight});
    Widgets::Picture(take.gameObject(), "AdIcon", "Sprites/Icons/ads", {0, 0.5f}, {70, 0}, {90, 90});

    auto& w = Widgets::AttachPopup<UIRewardedResourcesPopup>(popup);
    w.icon_ = &icon;
    w.amount_ = &amount;
    w.description_ = &desc;
    w.take_ = &take;
    w.cooldown_ = &RewardedAdsBtn::Attach(take);
    w.rewardedVideo = video;
    take.onClick.Add([p = &w] { p->OnTake(); });
    return w;
}

void UIRewardedResourcesPopup::BindTo(UICore& ui) { ui.rewardedResourcesPopup.Set(this); }

void UIRewardedResourcesPopup::Show(MoneyType type, const BigInt& value) {
    moneyType = type;
    totalMoney = value;
    const bool xp = type == MoneyType::Experience;
    icon_->sprite = xp ? "Sprites/Icons/experience" : "Sprites/Icons/soft_big";
    amount_->SetText(xp ? value.ToString() : NUtils::FormatMoney(value));
    description_->SetText(popups::Localized(xp ? "bubble_free_mutagens_text" : "bubble_free_bacteria_text"));
    // Without a video source the offer can be seen but not taken. The button is also set directly
    // below, so a window opened during the cooldown starts with it disabled.
    cooldown_->interactable = rewardedVideo != nullptr;
    take_->SetInteractable(cooldown_->interactable && RewardedAdsBtn::SecondsLeft() == 0);
    UIBase::Show();
}

void UIRewardedResourcesPopup::OnTake() {
    // A second tap after the window has hidden asks for no second video.
    if (!Active() || !rewardedVideo) return;
    // The answer may come after this popup is gone; it pays through onAdsFinished only then.
    auto finished = onAdsFinished;
    rewardedVideo->ShowRewarded(AdsPlacement::map_bubble, "", [finished](RewardedOutcome outcome) {
        if (outcome == RewardedOutcome::Rewarded && finished) finished();
    });
    // This runs onHidden whatever the video's outcome, so onHidden must not be read as a sign of
    // payment.
    Hide();
}

void UIRewardedResourcesPopup::Hide() {
    // Read before the base call hides the window, so that hiding an already closed window does not
    // run onHidden again.
    bool was = Active();
    UIBase::Hide();
    if (was && onHidden) onHidden();
}

}  // namespace zaridid
