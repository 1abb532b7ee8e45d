// TopPanel.h — the strip at the top of the main screen: soft money (with the progress to the
// next income tick), hard money, experience, the planet level and the mission progress.
//
//   TopPanel& top = TopPanel::Build(gameWindow);     // "TopPanel"
//   top.Init();                                      // once the UI is initialised
//
// Children: SoftMoney (Caption: the coins; Income: "+3/sec", what each payment brings;
// Bar: the time to the next payment, under the numbers), HardMoney/Text, Experience/Text,
// Level (Label: the level; Caption "Level"; Next: the missions finished of those the next
// level needs, as a bar and "2/4"; opens the map), Missions/Text, Missions/Indicator_<i>
// (one dot per mission of the level: lime when finished, amber when complete and waiting
// to be claimed, dim while in progress; the Missions panel opens the map too), Settings
// (opens the settings popup). Each counter writes its
// text only when the shown value changes; amounts are read from the displayed balances, so
// rewards in flight count up when they land. Gems won fly from where the player tapped to
// the gem counter, which keeps its old amount until the gem lands and then pulses; gems
// spent (or set by force) show at once. Tapping the gem or the experience counter (its "+",
// HardMoney/GoToStore) opens the store at that group.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/GameTypes.h"
#include "game/numbers/BigInt.h"

namespace zaridid {

class UIGoToStoreButton;

class TopPanel : public engine::Component {
public:
    static TopPanel& Build(engine::GameObject& parent);

    engine::GameObject* ExperienceTarget() const;
    engine::GameObject* SoftTarget() const;
    // Shows or hides the go-to-store button of MoneyHard or MoneyExperience (the tutorial).
    void SetGoToStoreButtonActive(ProductType type, bool active);
    // The caption beside the coins: "+3/sec", what the next payment brings ("" for none).
    static std::string IncomeText(int64_t perPayment);

protected:
    void Update(float dt) override;

    void OnDestroy() override;

private:
    void Write(engine::Text* text, std::string& shown, const std::string& value);
    // Follows the registry's player data: a new one gets the money handler.
    void Follow(class PlayerData* player);
    void OnHardMoneyChanged(const struct MoneyData& change);
    void HardMoneyLanded();

    class PlayerData* followed_ = nullptr;
    engine::EventToken moneyToken_ = 0;
    // Gems in flight; the counter holds its amount while any is.
    int hardFlights_ = 0;
    // What the counters show, to make their texts only when it changes.
    BigInt shownHardValue_{-1}, shownExperienceValue_{-1};
    int shownLevelNumber_ = -1, shownFinished_ = -1, shownRewarding_ = -1;
    static constexpr int kIndicators = 8;
    std::array<engine::Image*, kIndicators> indicators_{};

    engine::Handle<engine::Text> soft_, hard_, experience_, level_, missions_, income_, next_;
    engine::Handle<engine::Image> softFill_, nextFill_;
    int64_t shownIncome_ = -1;
    std::string shownIncomeText_, shownNext_;
    std::vector<engine::Handle<UIGoToStoreButton>> goToStore_;
    engine::Handle<engine::Button> settings_, levelButton_;
    std::string shownSoft_, shownHard_, shownExperience_, shownLevel_, shownMissions_, scratch_;
};

}  // namespace zaridid
