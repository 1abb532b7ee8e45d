// UIRewardDetails.h — what a chest, a mission or the level-up prize holds, before it is taken.
//
//   Core::UI()->rewardDetailsPopup->ShowMission(*mission);   // a mission's prize; Take claims it
//   Core::UI()->rewardDetailsPopup->ShowChest(chest);        // a chest's contents (level-up prize)
//   Core::UI()->rewardDetailsPopup->ShowChest(chest, chest.storePrice);   // the store sells it
//   InGamePrice video;  video.type = ProductType::Ads;                   // the free chest
//   Core::UI()->rewardDetailsPopup->ShowChest(chest, video);
//   details->OnGetRewardButtonClicked.Add([] { ... });   // the chest was handed out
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
// In purchase mode (ShowChest with a price) the Buy button replaces OK: a chest of this id held
// in the inventory opens first ("Use (2)", nothing paid), otherwise the price is paid once
// (its digits with the experience or gem icon; gems short: the click and the not-enough-money
// window, nothing spent); a gem price of 0 or less offers Take instead. An Ads price is the
// free chest: every frame the button reads "Watch ad" with the video icon while the free chest
// is ready and counts its cool-down down ("m:ss") while it is not; a press when ready starts a
// rewarded video ("free_chest") and only a video watched to the end restarts the cool-down and
// hands the chest out. Handing out shows the reward popup (which grants the list, the chest
// entries opened one level) with an interstitial allowed afterwards, raises
// OnGetRewardButtonClicked and closes. A video that pays after the window closed still hands
// the chest out: it was watched for it.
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
//   RewardDetails/Frame/Content/Buy              purchase mode: Icon, Label (price, "Use (n)", video)
//   RewardDetails/Frame/Content/Take             also purchase mode for a gem price of 0 or less
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/GameTypes.h"
#include "game/config/Reward.h"
#include "game/ui/UIBase.h"

namespace zaridid {

struct ChestData;
class IRewardedVideo;
class MissionSave;

class UIRewardDetails : public UIBase {
public:
    static UIRewardDetails& Build(engine::GameObject& root);

    // The list view ("Reward!" title until the caller sets one).
    void ShowRewards(const RewardList& rewards);
    void ShowChest(const ChestData& chest);
    // Purchase mode: the chest at `price` (its storePrice, or an Ads price for the free chest).
    void ShowChest(const ChestData& chest, const InGamePrice& price);
    void ShowMission(MissionSave& mission);

    // Mission mode: claims and hands over to the reward popup; purchase mode with a gem
    // price of 0 or less: hands the chest out.
    void OnTake();
    // Purchase mode: the chest's opening at the window's price.
    void OnBuy();
    // Where the tutorial's hand points: the centre of the button that takes the reward now
    // (Buy, Take or OK), in screen pixels; (0, 0) while none is shown.
    engine::Vec2 GetRewardButtonPoint() const;
    // The video of the free chest; unset, the ads loading window of Core::UI().
    IRewardedVideo* rewardedVideo = nullptr;
    // The rewards listed (after the chest entries were opened and the cards summed); a
    // template other than cards is listed with its kind and id, its cell reads its own text.
    const std::vector<Reward>& Listed() const { return listed_; }

    // A Take that claimed the mission, or a chest handed out in purchase mode.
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
    // Purchase mode: the Buy button's look, icon and text for the price.
    void SetupBuyButton();
    // An Ads price: the video icon while the free chest is ready, else its cool-down.
    void RefreshFreeChest();
    void SetBuyText(const std::string& text, const char* icon);
    IRewardedVideo* Video() const;
    // The reward popup hands `rewards` out; then the reward-taken event and the close.
    void HandOut(const RewardList& rewards);

    RewardList rewards_;                               // what a hand-out gives (chest entries opened)
    std::vector<Reward> listed_;
    std::vector<std::string> amounts_;                 // what each cell reads (a template keeps its own text)
    std::vector<std::pair<Rarity, int>> rarityCards_;  // whole guaranteed cards of each rarity above Common
    std::string missionSaveId_;
    bool missionComplete_ = false;
    // Purchase mode: the chest and its price (priced_ false outside it).
    bool priced_ = false;
    int chestId_ = 0;
    InGamePrice price_;
    int64_t shownCoolDown_ = -2;  // seconds left shown on the Buy button; -1 ready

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
    engine::Button* buy_ = nullptr;
    engine::Image* buyIcon_ = nullptr;
    engine::Text* buyLabel_ = nullptr;
    std::vector<Cell> cells_;
};

}  // namespace zaridid
