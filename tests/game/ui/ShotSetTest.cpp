// The game's screenshot set, for people to look at: the real game started in English,
// Japanese and Thai, drawn by the software renderer at phone size. With ZARIDID_UI_SHOTS
// naming a folder each language writes <lang>-<n>-<what>.png there:
//   1 new-game         the main screen early in a new game
//   2 all-stages       a late game: every stage open, big numbers
//   3 scrolled-list    the first stage's cell list scrolled part way down
//   4 upgrades         the "Upgrade" tab
//   5 money-box        the welcome-back box after an absence
//   6 not-enough-money the "not enough gems" window
// Only cheap checks that each picture shows what it is meant to; no pixel is compared.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/audio/null/NullAudio.h"
#include "engine/core/Clock.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/Resources.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIDriver.h"
#include "game/config/GameData.h"
#include "game/startup/Core.h"
#include "game/ui/GameManager.h"
#include "game/runner/Scenes.h"
#include "game/startup/ScenesLoader.h"
#include "game/rules/economy/OfflineIncome.h"
#include "game/services/Localization.h"
#include "game/model/PlayerData.h"
#include "game/services/SocialSdk.h"
#include "game/ui/UICore.h"
#include "game/ui/UIGame.h"
#include "game/ui/main/StageTabs.h"
#include "game/ui/main/TabBar.h"
#include "game/ui/moneybox/UIMoneyBox.h"
#include "game/ui/popups/UINotEnoughMoney.h"
#include "tests/support/GameFixture.h"

using namespace zaridid;
namespace UI = engine::UIDriver;

namespace {

class ShotSetTest : public testing_support::ShotsTest {
protected:
    // Starts the real game in a language, on the software renderer.
    void Start(const std::string& lang) {
        StartIn(lang);
        if (HasFatalFailure() || IsSkipped()) return;
        PastTheFirstOffer();  // the timed offer of a new session, declined
        player_ = player();
        planet_ = planet();
    }
    void Shoot(int n, const std::string& what) { ShotsTest::Shoot(std::to_string(n) + "-" + what); }
    const GameData& Config() { return *Core::GameData(); }

    // A player some weeks in: every stage open, every manufacture owned in numbers, stage
    // amounts in the hundreds of trillions and beyond.
    void LateGame() {
        int level = 1;
        for (const ManufactureData& m : Config().Manufactures.manufactures) level = std::max(level, m.unlockAtLevel);
        planet_->currentLevel = level + 3;
        BigInt amount = BigInt::Parse("487000000000000");
        for (auto& stage : planet_->stageResources) {
            stage->UnlockStageResource();
            stage->SetValue(amount);
            amount = amount * BigInt(1734);
        }
        int k = 0;
        for (auto& m : *planet_->manufactures) {
            m->isLocked = false;
            m->SetValue(BigInt(int64_t(3 + (9173 * (k + 7)) % 2400)));
            // Collected up to the count, but one of each stage still has a level waiting.
            int reached = m->GetReachedExperienceLevel();
            m->experienceLevel = m->maximumReachedLevel = (k % 6 == 2) ? std::max(1, reached - 1) : reached;
            ++k;
        }
        BigInt soft = BigInt::Parse("93400000000000000000");
        player_->SetMoneySoft(soft);
        player_->SetTempMoneySoft(soft);
        player_->SetMoneyHard(BigInt(12480), true);
        player_->SetMoneyExperience(BigInt(48750));
        player_->SetTempMoneyExperience(BigInt(48750));
        Frames(5);
    }

    UIGameMiddlePanelController& Page() { return *Core::UI()->gameplayWindow.Get(); }
    TabBar& Tabs() { return *Core::UI()->game->GetTabBar(); }

    void ShootAll(const std::string& lang, Localization::PseudoLanguage expected) {
        Start(lang);
        if (HasFatalFailure()) return;
        ASSERT_NE(Core::Localizator(), nullptr);
        ASSERT_EQ(Core::Localizator()->CurrentLang(), expected) << "the game started in " << lang;

        // 1. Early in a new game: one tap on the first factory, its first output delivered.
        UI::Click("UI/Game/Main/Stages/Stage1/List/Content/Cell_1/Produce");
        Frames(60);
        EXPECT_TRUE(Shown("UI/Game/Main/Stages/Stage1/List/Content/Cell_1"));
        Shoot(1, "new-game");

        // 2. Late: every tab open, big numbers.
        LateGame();
        Page().SelectStage(3);
        Frames(30);
        for (int id = 1; id <= 5; ++id) {
            ASSERT_NE(Page().GetTab(id), nullptr) << id;
            EXPECT_FALSE(Page().GetTab(id)->Locked()) << "stage " << id;
        }
        EXPECT_FALSE(Shown("UI/Game/Main/LockPanel"));
        Shoot(2, "all-stages");

        // 3. The first stage's list part way down.
        Page().SelectStage(1);
        Frames(5);
        engine::GameObject* list = UI::Find("UI/Game/Main/Stages/Stage1/List");
        ASSERT_NE(list, nullptr);
        auto* scroll = list->GetComponent<engine::ScrollRect>();
        ASSERT_NE(scroll, nullptr);
        scroll->SetNormalizedPosition({0, 0.55f});
        Frames(5);
        EXPECT_GT(scroll->NormalizedPosition().y, 0.3f) << "the list is long enough to scroll";
        Shoot(3, "scrolled-list");
        scroll->SetNormalizedPosition({0, 0});

        // 4. The soft upgrades, with every stage open.
        ASSERT_TRUE(Tabs().Select("Upgrade"));
        Frames(5);
        EXPECT_TRUE(Shown("UI/Game/UpgradesPage/SoftUpgrades/List/Content/Cell5"));
        Shoot(4, "upgrades");
        ASSERT_TRUE(Tabs().Select("Main"));

        // 5. Back after three hours: the money box.
        UIMoneyBox* box = Core::UI()->moneyBox.Get();
        ASSERT_NE(box, nullptr);
        OfflineIncomeOffer offer;
        offer.show = true;
        offer.seconds = 3 * 3600 + 17;
        offer.amount = BigInt::Parse("2716000000000000000");
        ASSERT_TRUE(box->Open(offer));
        Shoot(5, "money-box");
        EXPECT_TRUE(Shown("UI/MoneyBox"));
        box->onClickTake();
        Frames(30);

        // 6. Not enough gems, with a handful left, as a store screen opens it.
        player_->SetMoneyHard(BigInt(15), true);
        UINotEnoughMoney* w = Core::UI()->notEnoughHardMoney.Get();
        ASSERT_NE(w, nullptr);
        w->Show();
        EXPECT_TRUE(w->Active());
        Shoot(6, "not-enough-money");
    }

    PlayerData* player_ = nullptr;
    PlanetSave* planet_ = nullptr;
};

}  // namespace

using Lang = Localization::PseudoLanguage;
TEST_F(ShotSetTest, English) { ShootAll("en", Lang::English); }
TEST_F(ShotSetTest, Japanese) { ShootAll("ja", Lang::Japanese); }
TEST_F(ShotSetTest, Thai) { ShootAll("th", Lang::Thai); }
