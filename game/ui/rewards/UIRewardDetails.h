// UIRewardDetails.h — what a chest, a mission or the level-up prize holds, before it is taken.
//
//   Core::UI()->rewardDetailsPopup->ShowMission(*mission);   // a mission's prize; Take claims it
//   Core::UI()->rewardDetailsPopup->ShowChest(chest);        // a chest's contents (level-up prize)
//
// The list shown has every chest entry opened one level (ExpandChestEntries); card templates
// are summed into one card reward whose amount is the sum of their ceilings, with a label per
// rarity for the templates of value 1 or more. In mission mode the title is the mission's
// goal, a progress bar "{value} / {goal}" shows until the mission is complete, and then the
// Take button claims it (MissionRules::Claim: granted, finished, the next mission scheduled)
// and the reward popup walks through what was granted. A claim pays once: the window forgets
// the mission when it claims or hides, and it closes by itself when the mission is no longer
// active. The chest and list views close with an OK button.
//
// Object paths below the root it is built under:
//   RewardDetails                        the window
//   RewardDetails/Frame/Title            goal name or chest name
//   RewardDetails/Frame/Close
//   RewardDetails/Frame/Content/Description
//   RewardDetails/Frame/Content/Chest    the chest picture (chests only)
//   RewardDetails/Frame/Content/Table/Cell_<i>   Icon, Amount
//   RewardDetails/Frame/Content/Rarities/Rarity_<i>   "{cards} {rarity}" per rarity above Common
//   RewardDetails/Frame/Content/Progress         mission mode until complete
//   RewardDetails/Frame/Content/Take             mission mode once complete
//   RewardDetails/Frame/Content/Ok               the chest and list views
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/Reward.h"
#include "game/ui/UIBase.h"

namespace zaridid {

struct ChestData;
class MissionSave;

class UIRewardDetails : public UIBase {
public:
    static UIRewardDetails& Build(engine::GameObject& root);

    // The list view ("Reward!" title until the caller sets one).
    void ShowRewards(const RewardList& rewards);
    void ShowChest(const ChestData& chest);
    void ShowMission(MissionSave& mission);

    // Mission mode: claims and hands over to the reward popup.
    void OnTake();
    // The rewards listed (after the chest entries were opened and the cards summed); a
    // template other than cards is listed with its kind and id, its cell reads its own text.
    const std::vector<Reward>& Listed() const { return listed_; }

    // A Take that claimed the mission.
    engine::Event<> OnGetRewardButtonClicked;
    // The Close or the OK button was pressed (the back key closes without it).
    engine::Event<> OnCloseButtonClicked;

    void BindTo(UICore& ui) override;
    void Hide() override;

protected:
    void Update(float dt) override;

private:
    struct Cell {
        engine::GameObject* root = nullptr;
        engine::Image* icon = nullptr;
        engine::Text* amount = nullptr;
    };

    Cell& CellAt(size_t index);
    // Places the parts shown from the top down and fits the frame around them.
    void Layout();
    // The mission shown, while it is still active on the current planet.
    MissionSave* Mission() const;
    // Mission mode: the bar, or the Take button once the mission is complete.
    void RefreshMission();

    std::vector<Reward> listed_;
    std::vector<std::string> amounts_;                 // what each cell reads (a template keeps its own text)
    std::vector<std::pair<Rarity, int>> rarityCards_;  // whole guaranteed cards of each rarity above Common
    std::string missionSaveId_;
    bool missionComplete_ = false;

    engine::GameObject* frame_ = nullptr;
    engine::Text* title_ = nullptr;
    engine::Text* description_ = nullptr;
    engine::GameObject* chest_ = nullptr;
    engine::GameObject* chestGlow_ = nullptr;
    engine::Image* chestImage_ = nullptr;
    engine::GameObject* table_ = nullptr;
    engine::GameObject* rarities_ = nullptr;
    std::vector<engine::Text*> rarityLabels_;
    engine::GameObject* progress_ = nullptr;
    engine::Image* progressFill_ = nullptr;
    engine::Text* progressCaption_ = nullptr;
    engine::Button* take_ = nullptr;
    engine::Animator* takeAnim_ = nullptr;
    engine::Button* ok_ = nullptr;
    std::vector<Cell> cells_;
};

}  // namespace zaridid
