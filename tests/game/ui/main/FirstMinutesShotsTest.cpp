// The first minutes of a new game, for people to look at: the real game in English and Thai
// on the software renderer. With ZARIDID_UI_SHOTS naming a folder each language writes
// <lang>-first-<what>.png there:
//   locked-cell     a new game: the second manufacture still locked
//   price-x1        a cell whose price has three parts, some of them short
//   price-x10       the same with x10 chosen and too little of everything
//   delivered       a moment after the first cycle delivers
//   stage-opened    a moment after stage 2 is opened
//   exchange-raised a moment after an exchange level is bought
//   locked-tab      a tap on a stage tab that opens at a later level
//   locked-upgrades the upgrade rows of stages not open yet (the list at its end)
// Only cheap checks that each picture shows what it is meant to; no pixel is compared.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIDriver.h"
#include "game/config/GameData.h"
#include "game/model/PlayerData.h"
#include "game/rules/economy/StageUnlock.h"
#include "game/startup/Core.h"
#include "game/ui/UICore.h"
#include "game/ui/UIGame.h"
#include "game/ui/main/StageTabs.h"
#include "game/ui/main/TabBar.h"
#include "tests/support/GameFixture.h"

using namespace zaridid;
namespace UI = engine::UIDriver;

namespace {

constexpr const char* kList = "UI/Game/Main/Stages/Stage1/List/Content/";

class FirstMinutesShotsTest : public testing_support::ShotsTest {
protected:
    void Start(const std::string& lang) {
        StartIn(lang);
        if (HasFatalFailure() || IsSkipped()) return;
        PastTheFirstOffer();
    }
    void Shot(const std::string& what, int settleFrames = 40) { Shoot("first-" + what, settleFrames); }
    const GameData& Config() { return *Core::GameData(); }
    UIGameMiddlePanelController& Page() { return *Core::UI()->gameplayWindow.Get(); }
    TabBar& Tabs() { return *Core::UI()->game->GetTabBar(); }

    void ShootAll(const std::string& lang) {
        Start(lang);
        if (HasFatalFailure()) return;
        PlanetSave& planet = *this->planet();
        PlayerData& player = *this->player();

        // A new game: the second manufacture waits for units of the first.
        ASSERT_TRUE(planet.GetManufacture(2)->isLocked);
        Shot("locked-cell");

        // The second manufacture costs stage 1, units of the first and coins.
        ManufactureSave& second = *planet.GetManufacture(2);
        second.isLocked = false;
        second.SetValue(BigInt(3));
        planet.GetManufacture(1)->SetValue(BigInt(4));
        planet.GetStageResources(1)->SetValue(BigInt(100));
        player.SetMoneySoft(BigInt(500));
        player.SetTempMoneySoft(BigInt(500));
        Frames(5);
        ASSERT_TRUE(Shown(std::string(kList) + "Cell_2/Buy"));
        Shot("price-x1");
        UI::Click("UI/Game/Main/Quantity");  // x10
        Shot("price-x10");
        while (UI::TextOf(*UI::Find("UI/Game/Main/Quantity")) != "x1") UI::Click("UI/Game/Main/Quantity");

        // The first cycle lands.
        UI::Click(std::string(kList) + "Cell_1/Produce");
        Frames(62);
        Shot("delivered", 4);

        // Stage 2 opened from its lock panel.
        const StageResourceData& stage2 = *Config().StageResources.GetStageResourceById(2);
        planet.currentLevel = std::max(planet.currentLevel,
                                       StageUnlock::FirstManufacture(stage2, Config().Manufactures)->unlockAtLevel);
        if (const InGamePrice* price = StageUnlock::UnlockPrice(stage2, Config().Manufactures))
            if (IProduct* held = planet.GetProduct(price->resourceId, price->type)) held->SetValue(price->value);
        Frames(2);
        Page().SelectStage(2);
        Frames(5);
        ASSERT_TRUE(Shown("UI/Game/Main/LockPanel/Open"));
        UI::Click("UI/Game/Main/LockPanel/Open");
        Shot("stage-opened", 12);

        // An exchange level bought.
        planet.GetStageResources(1)->SetValue(BigInt(6000));
        ASSERT_TRUE(Tabs().Select("Upgrade"));
        Frames(5);
        ASSERT_TRUE(Shown("UI/Game/UpgradesPage/SoftUpgrades/List/Content/Cell1/Buy"));
        UI::Click("UI/Game/UpgradesPage/SoftUpgrades/List/Content/Cell1/Buy");
        Shot("exchange-raised", 12);

        // The stages that are not open yet: their upgrade rows, and a tap on a later tab.
        Frames(60);
        if (auto* list = UI::Find("UI/Game/UpgradesPage/SoftUpgrades/List"))
            if (auto* scroll = list->GetComponent<engine::ScrollRect>()) scroll->SetNormalizedPosition({0, 1});
        Shot("locked-upgrades", 5);
        ASSERT_TRUE(Tabs().Select("Main"));
        Page().SelectStage(1);
        Frames(5);
        UI::Click("UI/Game/Main/StageTabs/Stage4");
        Shot("locked-tab", 10);
    }
};

TEST_F(FirstMinutesShotsTest, ShotsInEnglish) { ShootAll("en"); }
TEST_F(FirstMinutesShotsTest, ShotsInThai) { ShootAll("th"); }

}  // namespace
