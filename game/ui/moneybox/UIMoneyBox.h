// UIMoneyBox.h — the welcome-back popup: the soft money earned while the player was away,
// taken as it is or doubled by watching a rewarded video.
//
//   UIMoneyBox& box = BuildMoneyBox(uiRoot, &rewardedVideo);
//   if (box.Check())                           // shown: the box pays the absence, not the tick
//       Core::Player()->Timers.lastIncomeTime = engine::Clock::UtcNowTicks();
//   box.onHide.Add([] { ... });
//
// Object paths below the root it is built under (stable: tests and the bot find them):
//   MoneyBox                                the window (this component, a popup)
//   MoneyBox/Frame/Title                    "moneybox_title"
//   MoneyBox/Frame/Close                    takes once and closes, like the back key
//   MoneyBox/Frame/Content/Away             "moneybox_away": how long the player was away
//   MoneyBox/Frame/Content/Description      "moneybox_desc"
//   MoneyBox/Frame/Content/Reward/Amount    the amount offered
//   MoneyBox/Frame/Content/Reward/Produced/Item_<i>  (Icon, Amount "+1.2K") what the cells made
//                                           meanwhile, one per stage resource that rose
//                                           (shown only; the box grants the coins)
//   MoneyBox/Frame/Content/Take             "ui_claim": adds the amount
//   MoneyBox/Frame/Content/TakeX2           "moneybox_take_x2": a video, then twice the amount
// The amount is paid exactly once whichever way the window closes: closing it (button,
// back key, another window hiding it) takes it once, and a video that ends after that pays
// nothing. While the video plays both buttons are off; a skipped or failed video keeps the
// box open with both buttons back on. What is paid flies to the coin counter as coins.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/config/GameTypes.h"
#include "game/rules/economy/OfflineIncome.h"
#include "game/ui/UIBase.h"

namespace zaridid {

class IRewardedVideo;
class RewardedAdsBtn;

class UIMoneyBox : public UIBase {
public:
    engine::Text* totalRewardField = nullptr;
    engine::Button* takeBtn = nullptr;
    engine::Button* takeX2Btn = nullptr;
    BigInt totalMoney;
    MoneyType moneyType = MoneyType::Soft;
    // The video behind the doubling (not owned); without one the doubling button is off.
    IRewardedVideo* rewardedVideo = nullptr;
    // The doubling button's cool-down after a rewarded video (set by the builder).
    RewardedAdsBtn* x2Cooldown_ = nullptr;
    // What production delivered during the absence, shown with the next offer.
    std::vector<DeliveredAmount> delivered;
    engine::Text* awayField = nullptr;
    static constexpr int kProducedSlots = 5;
    std::array<engine::GameObject*, kProducedSlots> producedSlots{};

    // "3 h 17 min" (days and hours only when there are any; "0 min" under a minute) in the
    // shown language's unit words.
    static std::string AwayDuration(int64_t seconds);

    // Decides from the player, the configuration and the game clock, fills and shows the
    // box; true when it was shown.
    bool Check();
    // Shows the box for an amount already computed; refused while an amount is on offer.
    bool Open(const OfflineIncomeOffer& offer);

    void onClickTake();
    void onClickTakeX2();
    void BackAction() override;
    void Hide() override;
    void BindTo(UICore& ui) override;

    bool WaitingForVideo() const { return waiting_; }
    const MoneyBoxClaim& Claim() const { return claim_; }

private:
    void SetButtons(bool on);
    void ShowProduced();
    // Coins fly from the box to the coin counter for what was paid (nothing for 0).
    void Paid(const BigInt& paid);

    MoneyBoxClaim claim_;
    bool waiting_ = false;
    // Counts the videos asked for, so an answer to an older one is ignored.
    int request_ = 0;
};

// Builds the box (hidden) under root.
UIMoneyBox& BuildMoneyBox(engine::GameObject& root, IRewardedVideo* rewardedVideo = nullptr);

}  // namespace zaridid
