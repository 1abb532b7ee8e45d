// The developer panel in a full run on the game's own data: absent in normal play, F1 shows
// and hides it over a game that stays playable, its buttons change the right balances (gems
// on disk at once), its clock speeds never send the time back, and its overlay tells the
// real frame time. With ZARIDID_UI_SHOTS naming a folder it is drawn there as devpanel.png.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/audio/null/NullAudio.h"
#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/platform/Resources.h"
#include "engine/render/null/NullRenderer.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIDriver.h"
#include "game/config/GameData.h"
#include "game/startup/Core.h"
#include "game/ui/GameManager.h"
#include "game/runner/Scenes.h"
#include "game/startup/ScenesLoader.h"
#include "game/rules/economy/StageUnlock.h"
#include "game/model/CardSave.h"
#include "game/model/PlanetSave.h"
#include "game/model/PlayerData.h"
#include "game/config/CardsData.h"
#include "game/config/ChestsData.h"
#include "game/rules/cards/InventoryRules.h"
#include "game/services/Localization.h"
#include "game/services/SocialSdk.h"
#include "game/ui/UICore.h"
#include "game/ui/Widgets.h"
#include "game/ui/dev/UIDeveloperPanel.h"
#include "game/ui/main/StageTabs.h"
#include "tests/game/save/SaveTestSupport.h"
#include "tests/support/GameFixture.h"

using namespace zaridid;
namespace UI = engine::UIDriver;

namespace {
constexpr const char* kPanel = "UI/DeveloperPanel";
constexpr const char* kSheet = "UI/DeveloperPanel/Sheet/";
constexpr int64_t kSecond = engine::Clock::TICKS_IN_SECOND;

class DeveloperPanelTest : public testing_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        if (!HasGameData()) GTEST_SKIP() << "no game data";
        GameManager::developerMode = false;
        folder_ = std::make_unique<save_test::TempDataFolder>();
        StartGame();
        if (HasFatalFailure()) return;
        player_ = player();
        planet_ = planet();
    }
    void TearDown() override {
        StopGame();
        engine::Time::SetTimeScale(1);
        GameManager::developerMode = false;
        folder_.reset();
        GameTest::TearDown();
    }
    void PressF1() {
        engine::Input::Get().OnDebugKey();
        Frame(1.0f / 60);
    }
    void OpenPanel() {
        PressF1();
        ASSERT_NE(UI::Find(kPanel), nullptr);
        ASSERT_TRUE(UI::IsShown(*UI::Find(kPanel)));
    }
    // A tap on a panel button and the frame that routes it; the device clock stands still
    // meanwhile, so neither income nor production moves a balance under the test.
    void Press(const std::string& button) {
        std::string path = kSheet + button;
        ASSERT_NE(UI::Find(path), nullptr) << path;
        ASSERT_TRUE(UI::IsReachable(*UI::Find(path))) << path;
        UI::Click(path);
    }
    std::string Overlay() { return std::string(UI::TextOf(*UI::Find(std::string(kSheet) + "Overlay"))); }
    UIGameMiddlePanelController& Page() { return *Core::UI()->gameplayWindow.Get(); }

    std::unique_ptr<save_test::TempDataFolder> folder_;
    PlayerData* player_ = nullptr;
    PlanetSave* planet_ = nullptr;
};
}  // namespace

TEST_F(DeveloperPanelTest, AbsentInNormalPlayF1ShowsAndHidesItOverAPlayableGame) {
    Frames(60);
    EXPECT_EQ(UI::Find(kPanel), nullptr) << "nothing of the panel is built in normal play";

    OpenPanel();
    EXPECT_TRUE(GameManager::developerMode);
    Frames(30);
    EXPECT_NE(Overlay().find(" ms"), std::string::npos) << Overlay();
    // The game around the sheet still takes taps.
    for (const char* path : {"UI/Game/TopPanel/Settings", "UI/Game/TabBar/Main",
                             "UI/Game/Main/Stages/Stage1/List/Content/Cell_1/Produce"}) {
        ASSERT_NE(UI::Find(path), nullptr) << path;
        EXPECT_TRUE(UI::IsReachable(*UI::Find(path))) << path << " is covered by the panel";
    }
    // The keyboard shortcuts still work beside it.
    BigInt xp = player_->MoneyExperience();
    engine::Input::Get().OnKeyUp('e');
    Frame(1.0f / 60);
    EXPECT_EQ(player_->MoneyExperience(), xp + BigInt(100));

    PressF1();
    EXPECT_FALSE(GameManager::developerMode);
    EXPECT_FALSE(UI::IsShown(*UI::Find(kPanel)));
    EXPECT_FALSE(UI::IsReachable(*UI::Find(std::string(kSheet) + "AddSoft")));

    // Switched on from code (as a test or a tool does) it follows on the next frame.
    GameManager::developerMode = true;
    Frame(1.0f / 60);
    EXPECT_TRUE(UI::IsShown(*UI::Find(kPanel)));
}

TEST_F(DeveloperPanelTest, EachAddButtonChangesItsOwnBalanceOnly) {
    OpenPanel();
    enum Balance { Soft, Experience, Hard, Stage1, Stage2, kCount };
    auto read = [&](int b) -> BigInt {
        switch (b) {
            case Soft: return player_->MoneySoft();
            case Experience: return player_->MoneyExperience();
            case Hard: return player_->MoneyHard();
            case Stage1: return planet_->GetStageResources(1)->Value();
            default: return planet_->GetStageResources(2)->Value();
        }
    };
    auto write = [&](int b, const BigInt& v) {
        switch (b) {
            case Soft: player_->SetMoneySoft(v); break;
            case Experience: player_->SetMoneyExperience(v); break;
            case Hard: player_->SetMoneyHard(v, true); break;
            case Stage1: planet_->GetStageResources(1)->SetValue(v); break;
            default: planet_->GetStageResources(2)->SetValue(v); break;
        }
    };
    // Stage 2 open, so that its tab can be the one shown.
    const StageResourceData* stage2 = Core::GameData()->StageResources.GetStageResourceById(2);
    ASSERT_NE(stage2, nullptr);
    planet_->currentLevel =
        std::max(planet_->currentLevel, StageUnlock::FirstManufacture(*stage2, Core::GameData()->Manufactures)->unlockAtLevel);
    Frames(2);

    struct Case {
        const char* button;
        int shownStage;
        Balance balance;
        int64_t before, after;
    };
    const Case cases[] = {
        {"AddSoft", 1, Soft, 0, 1'000'000},                        // from nothing: +1M
        {"AddSoft", 1, Soft, 5'000, 5'000'000},                    // x1000
        {"AddSoft", 1, Soft, 3'000'000'000, 3'000'000'000'000},
        {"AddExperience", 1, Experience, 0, 1'000},
        {"AddExperience", 1, Experience, 700, 7'000},
        {"AddHard", 1, Hard, 0, 1'000},
        {"AddHard", 1, Hard, 42, 1'042},
        {"AddStage", 1, Stage1, 0, 1'000'000},
        {"AddStage", 1, Stage1, 2'500, 2'500'000},
        {"AddStage", 2, Stage2, 7, 1'000'007},                     // the shown stage, not stage 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " from " + std::to_string(c.before));
        Page().SelectStage(c.shownStage);
        ASSERT_EQ(Page().CurrenTabId(), c.shownStage);
        for (int b = 0; b < kCount; ++b) write(b, BigInt(100 + b));
        write(c.balance, BigInt(c.before));
        Frames(1);
        BigInt others[kCount];
        for (int b = 0; b < kCount; ++b) others[b] = read(b);

        Press(c.button);
        EXPECT_EQ(read(c.balance), BigInt(c.after));
        for (int b = 0; b < kCount; ++b) {
            if (b == c.balance) continue;
            EXPECT_EQ(read(b), others[b]) << "balance " << b << " moved too";
        }
    }
}

TEST_F(DeveloperPanelTest, GemsFromThePanelAreOnDiskBeforeTheNextFrame) {
    OpenPanel();
    player_->SetMoneyHard(BigInt(25), true);
    int saves = Core::UserDataManager()->SavesWritten();
    UI::Tap(*UI::Find(std::string(kSheet) + "AddHard"));
    engine_->Frame(1.0f / 60);
    EXPECT_EQ(player_->MoneyHard(), BigInt(1025));
    EXPECT_GT(Core::UserDataManager()->SavesWritten(), saves);
    EXPECT_NE(folder_->Get("save").find("\"MoneyHardStr\":\"1025\""), std::string::npos);
}

TEST_F(DeveloperPanelTest, TheCardAndChestGrantsChangeTheSaveLikeRewards) {
    OpenPanel();
    const GameData& data = *Core::GameData();
    ASSERT_GE(data.Cards.cards.size(), 2u);
    ASSERT_GE(data.Chests.chests.size(), 2u);
    auto caption = [](const char* button) {
        return std::string(UI::TextOf(*UI::Find(std::string(kSheet) + button + "/Label")));
    };
    UIDeveloperPanel& panel = *UIDeveloperPanel::Instance();
    EXPECT_EQ(caption("AddCard"), "+1 Puffy the Sporeling") << "the first card of the table";

    // The second card and the second chest, chosen as a developer would.
    Press("NextCard");
    Press("NextChest");
    // Ids only: the table goes with the run when the game stops below.
    const int card = data.Cards.cards[1].id;
    const int chest = data.Chests.chests[1].id;
    ASSERT_EQ(panel.ChosenCardId(), card);
    ASSERT_EQ(panel.ChosenChestId(), chest);
    EXPECT_EQ(caption("AddCard"), "+1 " + std::string(Core::Localizator()->Get(data.Cards.cards[1].name)));
    EXPECT_EQ(caption("AddChest"), "+1 " + std::string(Core::Localizator()->Get(data.Chests.chests[1].name)));
    for (auto& c : planet_->cards) {
        c->SetValue(0);
        c->isNew = false;
    }
    player_->PlayerInventory._consumables.clear();

    Press("AddCard");
    Press("AddCard");
    Press("AddChest");
    Press("AddChest");
    EXPECT_EQ(planet_->GetCardSaveById(card)->Value(), 2);
    EXPECT_TRUE(planet_->GetCardSaveById(card)->isNew) << "a first copy is news, as from a chest";
    for (auto& c : planet_->cards) {
        if (c->id != card) {
            EXPECT_EQ(c->Value(), 0) << "card " << c->id;
        }
    }
    ASSERT_EQ(player_->PlayerInventory._consumables.size(), 1u) << "one stack of the chosen chest";
    EXPECT_EQ(GetItemCount(player_->PlayerInventory, chest, RewardType::Chest), BigInt(2));

    // Stepping wraps round the table.
    for (size_t i = 0; i < data.Cards.cards.size(); ++i) panel.NextCard();
    EXPECT_EQ(panel.ChosenCardId(), card);

    // What the next launch reads back.
    StopGame();
    StartGame();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(planet()->GetCardSaveById(card)->Value(), 2);
    EXPECT_EQ(GetItemCount(player()->PlayerInventory, chest, RewardType::Chest), BigInt(2));
}

TEST(DeveloperClockTest, ASpeedChangeKeepsTheTimeAndScalesWhatFollows) {
    engine::ManualClock base(5'000 * kSecond);
    engine::ScaledClock clock(base, 1);
    int64_t last = clock.UtcNowTicks();
    EXPECT_EQ(last, base.UtcNowTicks());
    struct Step {
        double factor;
        double realSeconds;
    };
    // Up, further up, down, back to 1 and up again, with and without real time between.
    const Step steps[] = {{10, 1}, {1000, 0.5}, {100, 0}, {10, 2}, {1, 3}, {1000, 0.001}, {1, 0}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.factor);
        base.AdvanceSeconds(0.25);  // time runs at the old speed up to the change
        int64_t atChange = clock.UtcNowTicks();
        EXPECT_GE(atChange, last);
        ASSERT_TRUE(clock.SetFactor(s.factor));
        EXPECT_EQ(clock.UtcNowTicks(), atChange) << "the change itself moves the time neither way";
        EXPECT_EQ(clock.Factor(), s.factor);
        base.AdvanceSeconds(s.realSeconds);
        EXPECT_EQ(clock.UtcNowTicks() - atChange, std::llround(s.factor * s.realSeconds * double(kSecond)));
        last = clock.UtcNowTicks();
    }
    for (double bad : {0.0, -10.0, std::nan(""), std::numeric_limits<double>::infinity()}) {
        EXPECT_FALSE(clock.SetFactor(bad)) << bad;
        EXPECT_EQ(clock.Factor(), 1.0);
        EXPECT_EQ(clock.UtcNowTicks(), last);
    }
}

TEST_F(DeveloperPanelTest, ClockButtonsSpeedTheEconomyAndTheClockGoesBackWhenThePanelGoes) {
    OpenPanel();
    auto now = [] { return engine::Clock::UtcNowTicks(); };

    Press("Speed100");
    Frames(2);
    EXPECT_NE(Overlay().find("clock x100"), std::string::npos) << Overlay();
    auto* speed100 = UI::Find(std::string(kSheet) + "Speed100")->GetComponent<engine::Image>();
    EXPECT_EQ(speed100->sprite, Skin::ButtonAccent.path) << "the speed in force stands out";
    int64_t t0 = now();
    Frames(60);  // one real second (to a tick: the frames add up float steps)
    EXPECT_NEAR(double(now() - t0), double(100 * kSecond), 200);

    int64_t before = now();
    Press("Speed1");
    EXPECT_GE(now(), before) << "slowing down never sends the time back";
    t0 = now();
    Frames(60);
    EXPECT_NEAR(double(now() - t0), double(kSecond), 2);
    EXPECT_EQ(UI::Find(std::string(kSheet) + "Speed100")->GetComponent<engine::Image>()->sprite,
              Skin::ButtonSecondary.path);

    // A manual cycle of the first manufacture ends in a thousandth of its length.
    Press("Speed1000");
    const std::string cell = "UI/Game/Main/Stages/Stage1/List/Content/Cell_1/";
    const GameData& data = *Core::GameData();
    ManufactureSave& first =
        *planet_->GetManufacture(data.StageResources.GetStageResourceById(1)->manufactures.front());
    ASSERT_FALSE(first.IsProducing());
    ASSERT_NE(UI::Find(cell + "Produce"), nullptr);
    BigInt stock = planet_->GetStageResources(1)->Value();
    UI::Click(cell + "Produce");
    ASSERT_TRUE(first.IsProducing()) << "the tap started a cycle";
    double cycleSeconds = double(first.productCreationEndTime - first.productCreationStartTime) / double(kSecond);
    ASSERT_GT(cycleSeconds, 0.1);
    Frames(int(std::ceil(cycleSeconds / 1000 * 60)) + 2);
    EXPECT_GT(planet_->GetStageResources(1)->Value(), stock) << "the cycle delivered in " << cycleSeconds / 1000 << " s";

    engine_->Scenes().UnloadAll();
    EXPECT_EQ(&engine::Clock::Current(), &clock_) << "the panel's clock is not left in force once it is gone";
}

TEST_F(DeveloperPanelTest, AClockPutOverThePanelsKeepsWorkingThroughAChangeOfSpeed) {
    OpenPanel();
    Press("Speed10");
    // Something else installs its own clock over the panel's, then the developer taps again:
    // the panel makes a new clock over that one and the one below must stay readable.
    engine::ScaledClock over(engine::Clock::Current(), 2);
    engine::Clock::Install(&over);
    Press("Speed100");
    EXPECT_NE(&engine::Clock::Current(), &over);
    int64_t t0 = over.UtcNowTicks();
    Frames(60);
    EXPECT_NEAR(double(over.UtcNowTicks() - t0), double(2 * 10 * kSecond), 400) << "x2 over the first x10";
    EXPECT_NEAR(double(engine::Clock::UtcNowTicks() - t0), double(100 * 2 * 10 * kSecond), 40000);
    engine_->Scenes().UnloadAll();
    EXPECT_EQ(&engine::Clock::Current(), &over) << "the panel takes back only its own clock";
    engine::Clock::Install(&clock_);
}

TEST_F(DeveloperPanelTest, TheOverlayTellsTheRealFrameTime) {
    OpenPanel();
    Frames(120, 1.0f / 60);
    EXPECT_NE(Overlay().find("16.7 ms"), std::string::npos) << Overlay();
    EXPECT_NE(Overlay().find("60 fps"), std::string::npos) << Overlay();
    // A paused game still shows what its frames cost.
    engine::Time::SetTimeScale(0);
    Frames(180, 1.0f / 30);
    EXPECT_NE(Overlay().find("33.3 ms"), std::string::npos) << Overlay();
    EXPECT_NE(Overlay().find("30 fps"), std::string::npos) << Overlay();
    EXPECT_NEAR(UIDeveloperPanel::Instance()->FrameMilliseconds(), 1000.0f / 30, 0.1f);
}

// For people to look at: the panel open over the running game.
TEST_F(DeveloperPanelTest, ShotOfThePanelOverTheGame) {
    const std::string dir = ShotsFolder();
    if (dir.empty()) GTEST_SKIP() << "ZARIDID_UI_SHOTS is not set";
    engine::SdlRenderer* sdl = DrawIntoPixels();
    ASSERT_NE(sdl, nullptr);
    OpenPanel();
    Press("AddSoft");
    Press("Speed10");
    UI::Click("UI/Game/Main/Stages/Stage1/List/Content/Cell_1/Produce");
    Frames(40);
    EXPECT_TRUE(sdl->SavePng(dir + "/devpanel.png"));
}
