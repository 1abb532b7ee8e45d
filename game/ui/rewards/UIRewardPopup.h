// UIRewardPopup.h — where rewards are handed out: granted all at once, then shown one by one,
// then all together.
//
//   Core::UI()->rewardPopup->Show(chest.rewards, /*interstitial*/ true, [] { ... });   // grants first
//   Core::UI()->rewardPopup->ShowGranted(got, true, {});   // rewards a rule has already granted
//
// Show expands and grants the list (GrantRewards) before anything is drawn, so closing the
// popup at any step loses nothing. The one-reward panel shows each concrete reward large with
// its name and description; Continue moves on once the reward's show animation has ended
// (a press during it does nothing); after the last one the all-rewards panel lists them all
// and its Take button closes the popup, runs the completion action and, when allowed, lets
// the periodic interstitial check run (PeriodicAds::Trigger). The cells come in one after
// another, then the Take button.
//
// However the popup closes (Take, Continue on the all-rewards panel, the back key, a caller's
// Hide) the completion action runs exactly once, so a level-up waiting on it always ends. A
// hand-out with nothing in it shows nothing and runs its action at once; a new hand-out
// while one is on screen ends that one first (its rewards are already the player's).
//
// Object paths below the root it is built under:
//   RewardPopup                              the window
//   RewardPopup/One                          the one-reward panel: Icon, Amount, Name, Description
//   RewardPopup/One/Continue                 next reward
//   RewardPopup/All                          the all-rewards panel: Cells/Cell_<i> (Icon, Amount)
//   RewardPopup/All/Take                     closes, then the completion action
#pragma once

#include <functional>
#include <vector>

#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/Reward.h"
#include "game/ui/UIBase.h"

namespace zaridid {

class UIRewardPopup : public UIBase {
public:
    static UIRewardPopup& Build(engine::GameObject& root);

    void Show(const RewardList& rewards, bool shouldShowInterstitial, std::function<void()> compliteAction);
    void ShowGranted(std::vector<Reward> granted, bool shouldShowInterstitial, std::function<void()> compliteAction);

    // The rewards of the current hand-out and the one shown (== size on the all-rewards panel).
    const std::vector<Reward>& Rewards() const { return rewards_; }
    size_t Index() const { return index_; }
    void OnContinue();
    void OnTake();

    void BindTo(UICore& ui) override;
    void BackAction() override;

private:
    // The window shows with what it is given, never bare.
    using UIBase::Show;
    struct Cell {
        engine::GameObject* root = nullptr;
        engine::Image* icon = nullptr;
        engine::Text* amount = nullptr;
        engine::Animator* anim = nullptr;
    };

    void Update(float dt) override;
    // Reward index_ on the one-reward panel, its show animation started.
    void ShowOne();
    // The all-rewards panel, its cells hidden until Update brings them in.
    void ShowAll();
    Cell& CellAt(size_t index);
    // The show animation of the one-reward panel still plays.
    bool PanelAnimating() const;
    // Runs the completion action once, if there is one.
    void RunCompletion();

    std::vector<Reward> rewards_;
    size_t index_ = 0;
    bool interstitial_ = true;
    std::function<void()> complete_;

    // One-reward panel.
    engine::GameObject* one_ = nullptr;
    engine::Image* glow_ = nullptr;
    engine::Image* icon_ = nullptr;
    engine::Image* cardFrame_ = nullptr;
    engine::Text* counter_ = nullptr;
    engine::Text* amount_ = nullptr;
    engine::Text* name_ = nullptr;
    engine::Text* description_ = nullptr;
    engine::Button* continue_ = nullptr;
    std::vector<engine::Animator*> showAnims_;  // what plays when a reward comes in
    // All-rewards panel.
    engine::GameObject* all_ = nullptr;
    engine::GameObject* cells_ = nullptr;
    engine::Button* take_ = nullptr;
    engine::Animator* takeAnim_ = nullptr;
    std::vector<Cell> cellList_;
    float revealClock_ = 0;
    size_t revealed_ = 0;
    bool revealing_ = false;
};

}  // namespace zaridid
