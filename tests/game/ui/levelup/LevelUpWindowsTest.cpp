// The level-up windows driven as a player would: the next-level offer greyed until the
// missions allow it, the level-up itself, the rank window's cards, the chest handed out and
// the level-up ended once, and the tutorial's lock. With ZARIDID_UI_SHOTS naming a folder,
// both windows are also drawn over the game screen into levelup-<name>.png.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIDriver.h"
#include "game/config/CardsData.h"
#include "game/config/ChestsData.h"
#include "game/model/PlanetSave.h"
#include "game/rules/missions/MissionRules.h"
#include "game/ui/UICore.h"
#include "game/ui/levelup/UINextLevelWindow.h"
#include "game/ui/levelup/UIRankLevelUpWindow.h"
#include "game/ui/rewards/UIRewardDetails.h"
#include "game/ui/rewards/UIRewardPopup.h"
#include "game/ui/social/UIRateUs.h"
#include "tests/support/EconomyUiFixture.h"
#include "tests/support/GameFixture.h"

using namespace zaridid;
using engine::GameObject;
using engine::UIDriver::Click;
using engine::UIDriver::IsInteractable;
using engine::UIDriver::IsShown;
using engine::UIDriver::TextOf;
using testing_support::MakeGoal;
using testing_support::MakeMission;

namespace {

// Used as the chest's id in the data and as the level reward's id, which must agree for the
// windows to find the chest.
constexpr int kLevelChest = 6;
constexpr int kChestGems = 25;

// Level 1 has two missions, level 2 two more; two finished missions open the next level.
// The level's chest pays 25 gems. Level 2 opens a Rare and a Common card, level 3 five of
// mixed rarity (card 3 the first Common, 13 the first Rare, after the Epic 12), level 4 none.
class LevelUpWindowsTest : public testing_support::EconomyUiTest {
protected:
    // The order matters: the data is installed before the game that is started from it, and the
    // windows are built before UICore is initialised, so that its fields can take them up. SetUI
    // then makes this core the one that other code reaches.
    void SetUp() override {
        EconomyUiTest::SetUp();
        InstallGameData(testing_support::MakeGameData([](GameData& d) {
            using P = ProductType;
            using G = GoalType;
            d.Gameplay.minMissionsPerLevelCount = 2;
            d.Gameplay.nextLevelRewardChestid = kLevelChest;
            // Reaching level 2 therefore asks for a rating, which the tests have to expect or
            // hide.
            d.Gameplay.showRateUsOnLevels = {2};
            d.Missions.missions = {MakeMission(1, 1, 1, {MakeGoal(P::Manufacture, 101, G::Own, 2)}),
                                   MakeMission(2, 1, 2, {MakeGoal(P::StageResource, 1, G::Collect, 10)}),
                                   MakeMission(21, 2, 1, {MakeGoal(P::Manufacture, 101, G::Own, 5)}),
                                   MakeMission(22, 2, 2, {MakeGoal(P::StageResource, 1, G::Collect, 50)})};
            ChestData chest;
            chest.id = kLevelChest;
            chest.name = "chest_6";
            // A single reward, so the popup has one entry to step through and the gems rise by
            // exactly 25 for each chest.
            chest.rewards = {std::make_shared<Reward>(RewardType::MoneyHard, BigInt(kChestGems))};
            d.Chests.chests = {chest};
            // Returns a reference, so the assignments below change the game data itself. An
            // unknown id throws and stops the setup instead of leaving a card quietly unchanged.
            auto card = [&](int id) -> CardData& {
                for (CardData& c : d.Cards.cards)
                    if (c.id == id) return c;
                throw std::out_of_range("no card " + std::to_string(id));
            };
            card(10).openOnLevel = 2;  // Rare
            card(11).openOnLevel = 2;
            for (int id : {3, 12, 13, 14, 15}) card(id).openOnLevel = 3;
            card(12).rarity = Rarity::Epic;
            card(13).rarity = Rarity::Rare;
            card(15).rarity = Rarity::Rare;
        }));
        NewGame();
        // Activates the first mission of level 1, as a level that is under way has it.
        MissionRules::UpdateLevelMissions(planet());

        next_ = &UINextLevelWindow::Build(*ui_);
        rank_ = &UIRankLevelUpWindow::Build(*ui_);
        details_ = &UIRewardDetails::Build(*ui_);
        rewards_ = &UIRewardPopup::Build(*ui_);
        rate_ = &UIRateUs::Build(*ui_);
        core_ = &ui_->AddComponent<UICore>();
        core_->PreInit(&dispatcher_);
        core_->Init();
        Core::SetUI(core_);
        Frames(1);
    }
    // LevelUpEnded is shared by all planets and outlives this fixture. A listener left on it would
    // still hold the fixture's pointer and be called in a later test.
    void TearDown() override {
        PlanetSave::LevelUpEnded.Remove(endedToken_);
        EconomyUiTest::TearDown();
    }

    // The level's missions done, as their claims leave them.
    void FinishLevelMissions() {
        // On level 1 this leaves missions 1 and 2 finished, which meets the minimum of 2. Finished
        // ids are entered directly, so no mission reward is paid and the gem counts stay
        // predictable.
        planet().missions.DefaultStart();
        for (const MissionData& m : data_->Missions.missions)
            if (m.level == planet().currentLevel) planet().missions.finishedMissions.insert(m.id);
    }
    // A missing path is recorded as a failure, and the window's own object is returned so that the
    // test can go on without a null reference.
    GameObject& At(UIBase& w, const std::string& path) {
        GameObject* obj = w.gameObject().Find(path);
        EXPECT_NE(obj, nullptr) << path;
        return obj ? *obj : w.gameObject();
    }
    // A tap once the show clip has ended, so the button is where it stays.
    void Press(UIBase& w, const std::string& path) {
        Frames(40);
        Click(At(w, path));
    }
    // The key is only noted by OnBack; the frame after it gives the windows the chance to act on
    // it.
    void Back() {
        engine::Input::Get().OnBack();
        Frames(1);
    }
    std::vector<int> ActiveMissions() {
        std::vector<int> ids;
        for (const auto& m : planet().missions.activeMissions) ids.push_back(m->missionId);
        return ids;
    }
    // Every end of a level-up, of this planet and of any.
    void CountEnds() {
        // Two counts of the same event: the planet's own listener keeps the levels in order, the
        // shared one only counts. Call this once per test, because a second call would double both
        // and lose the first token, leaving a listener behind.
        planet().OnLevelUpEnd.Add([this](int level) { ends_.push_back(level); });
        endedToken_ = PlanetSave::LevelUpEnded.Add([this](int) { ++allEnds_; });
    }
    // The next-level window opened with the missions done, and Next level pressed.
    void LevelUpToTwo() {
        // Expects a planet on level 1. The assertions here leave only this helper, so a caller
        // goes on even after one of them fails.
        FinishLevelMissions();
        next_->Show();
        Press(*next_, "Frame/Content/NextLevel");
        ASSERT_EQ(planet().currentLevel, 2);
        ASSERT_TRUE(rank_->Active());
    }

    // UICore gets its address in SetUp, so it is a member and lasts as long as the test does.
    UIDispatcher dispatcher_;
    UICore* core_ = nullptr;
    // Plain pointers to what SetUp builds in the UI; the fixture does not delete them.
    UINextLevelWindow* next_ = nullptr;
    UIRankLevelUpWindow* rank_ = nullptr;
    UIRewardDetails* details_ = nullptr;
    UIRewardPopup* rewards_ = nullptr;
    UIRateUs* rate_ = nullptr;
    // Filled only after CountEnds. Until then empty lists and zero counts say nothing about
    // whether a level-up ended.
    std::vector<int> ends_;
    int allEnds_ = 0;
    engine::EventToken endedToken_ = 0;
};

// Paths are relative to a window's own object, as At and Press take them.
constexpr const char* kNextLevel = "Frame/Content/NextLevel";
constexpr const char* kCancel = "Frame/Content/Cancel";
constexpr const char* kClose = "Frame/Close";
constexpr const char* kContinue = "Frame/Content/Continue";

}  // namespace

// UICore finds the windows by itself: its fields must hold the very objects that were built, not
// others of the same kind.
TEST_F(LevelUpWindowsTest, WindowsTakeTheirFieldsAndStartHidden) {
    EXPECT_EQ(core_->nextLevelPopup.Get(), next_);
    EXPECT_EQ(core_->rankLevelUpWindow.Get(), rank_);
    EXPECT_FALSE(next_->Active());
    EXPECT_FALSE(rank_->Active());
}

// The button is in view from the start but takes no press, and the same condition guards
// OnNextLevel, so neither a click nor a call from code can raise the level early.
TEST_F(LevelUpWindowsTest, NextLevelStaysGreyUntilTheMissionsAllowIt) {
    next_->Show();
    Frames(40);
    EXPECT_EQ(TextOf(At(*next_, "Frame/Content/Rank")), "levelup_popup_level 2") << "keys read as themselves here";
    EXPECT_EQ(At(*next_, "Frame/Content/Prize/Chest").GetComponent<engine::Image>()->sprite, "Sprites/Chests/chest_6");
    EXPECT_EQ(next_->Chest(), data_->Chests.GetChestById(kLevelChest));
    EXPECT_TRUE(IsShown(At(*next_, kNextLevel)));
    EXPECT_FALSE(IsInteractable(At(*next_, kNextLevel)));

    int pressed = 0;
    // The listener must stay silent for refused presses too, since whoever waits for it takes it
    // as a level-up.
    next_->OnNextLevelButtonClicked.Add([&] { ++pressed; });
    Click(At(*next_, kNextLevel));
    next_->OnNextLevel();  // nor from code (the tutorial)
    EXPECT_EQ(planet().currentLevel, 1);
    EXPECT_TRUE(next_->Active());
    EXPECT_FALSE(rank_->Active());
    EXPECT_EQ(pressed, 0);

    // One of two missions is not enough; the second lights the button while the window is open.
    planet().missions.finishedMissions.insert(1);
    // The mission set is changed directly and nothing tells the window, so it has to notice the
    // change by itself in the next frame.
    Frames(1);
    EXPECT_FALSE(IsInteractable(At(*next_, kNextLevel)));
    planet().missions.finishedMissions.insert(2);
    Frames(1);
    EXPECT_TRUE(IsInteractable(At(*next_, kNextLevel)));
}

TEST_F(LevelUpWindowsTest, NextLevelRaisesTheLevelAndOpensTheRankWindow) {
    CountEnds();
    player().SetMoneyHard(BigInt(40), true);
    // Values well away from a fresh level, so that the reset to 1 can be told from money and
    // manufactures that were never touched.
    planet().MoneySoft = BigInt(123456);
    Manufacture(101).SetValue(BigInt(9));
    int pressed = 0;
    next_->OnNextLevelButtonClicked.Add([&] {
        // Counted as well as checked, since a listener that is never called would pass the
        // expectation inside it unnoticed.
        ++pressed;
        EXPECT_TRUE(rank_->Active()) << "the rank window is up when the listeners hear of it";
    });
    FinishLevelMissions();
    next_->Show();
    Press(*next_, kNextLevel);

    EXPECT_FALSE(next_->Active());
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(planet().currentLevel, 2);
    EXPECT_EQ(planet().MoneySoft, BigInt(1)) << "the level's economy afresh";
    EXPECT_EQ(Manufacture(101).Value(), BigInt(1));
    // The chest is not paid yet: its 25 gems would make this 65. They come only with Continue in
    // the rank window.
    EXPECT_EQ(player().MoneyHard(), BigInt(40)) << "gems stay";
    // No mission of level 2 is active while the rank window is up; the first one follows the end
    // of the level-up.
    EXPECT_TRUE(ActiveMissions().empty());

    ASSERT_TRUE(rank_->Active());
    Frames(40);
    EXPECT_EQ(TextOf(At(*rank_, "Frame/Content/OldRank")), "1");
    EXPECT_EQ(TextOf(At(*rank_, "Frame/Content/NewRank")), "2");
    EXPECT_TRUE(ends_.empty()) << "the level-up is still being shown";
    EXPECT_FALSE(rate_->Active());
}

// The window shows two cards at most. Level 2 opens exactly two, and both appear. Level 3 opens 3,
// 12, 13, 14 and 15, of which it shows 3 and 13, the first Common and the first Rare, passing over
// the Epic between them. Level 4 opens none.
TEST_F(LevelUpWindowsTest, RankWindowShowsTheCardsTheLevelOpens) {
    const ChestData* chest = data_->Chests.GetChestById(kLevelChest);
    struct Case {
        int level;
        std::vector<int> cards;
    };
    // In this order on one window: fewer cards after more must leave no stale cell.
    const Case cases[] = {{2, {10, 11}}, {3, {3, 13}}, {4, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level);
        // Shown directly with a level and a chest, so the planet's own level stays at 1
        // throughout.
        rank_->Show(c.level, chest);
        Frames(40);
        std::vector<int> ids;
        for (const CardData* card : rank_->OpenedCards()) ids.push_back(card->id);
        EXPECT_EQ(ids, c.cards);
        EXPECT_EQ(TextOf(At(*rank_, "Frame/Content/OldRank")), std::to_string(c.level - 1));
        EXPECT_EQ(TextOf(At(*rank_, "Frame/Content/NewRank")), std::to_string(c.level));
        EXPECT_EQ(IsShown(At(*rank_, "Frame/Content/NewCards")), !c.cards.empty());
        for (size_t i = 0; i < 2; ++i) {
            const std::string cell = "Frame/Content/Cards/Card_" + std::to_string(i);
            GameObject* obj = rank_->gameObject().Find(cell);
            // A cell beyond the cards may never have been made or may be left hidden from an
            // earlier round; either is fine as long as it is not seen.
            if (i >= c.cards.size()) {
                EXPECT_TRUE(!obj || !IsShown(*obj)) << cell;
                continue;
            }
            ASSERT_NE(obj, nullptr) << cell;
            EXPECT_TRUE(IsShown(*obj));
            const std::string id = std::to_string(c.cards[i]);
            // Picture and name both follow from the id: card 13 gives "Sprites/Cards/card_13" and
            // the key "card_13".
            EXPECT_EQ(obj->Find("Icon")->GetComponent<engine::Image>()->sprite, "Sprites/Cards/card_" + id);
            EXPECT_EQ(TextOf(*obj->Find("Name")), "card_" + id);
        }
        rank_->Hide();
    }
}

// The chest is paid when Continue is pressed, but the level-up ends only when the reward popup
// closes. Between the two the gems are already up and no end has been reported.
TEST_F(LevelUpWindowsTest, ContinueHandsOutTheChestAndEndsTheLevelUpOnce) {
    CountEnds();
    player().SetMoneyHard(BigInt(10), true);
    LevelUpToTwo();
    Press(*rank_, kContinue);
    EXPECT_FALSE(rank_->Active());

    // The reward popup has the chest, already granted; the level-up ends when it closes.
    ASSERT_TRUE(rewards_->Active());
    ASSERT_EQ(rewards_->Rewards().size(), 1u);
    EXPECT_EQ(rewards_->Rewards()[0].GetRewardType(), RewardType::MoneyHard);
    EXPECT_EQ(player().MoneyHard(), BigInt(10 + kChestGems));
    EXPECT_TRUE(ends_.empty());
    EXPECT_TRUE(ActiveMissions().empty());

    Frames(60);
    // Steps through the rewards until the index has passed the last one. The limit of 5 keeps a
    // popup that does not advance from holding the test forever.
    for (int i = 0; i < 5 && rewards_->Active() && rewards_->Index() < rewards_->Rewards().size(); ++i) {
        rewards_->OnContinue();
        Frames(60);
    }
    // Taking the rewards closes the popup, and that is what ends the level-up: both counts rise
    // and mission 21 becomes active.
    rewards_->OnTake();
    Frames(1);
    EXPECT_FALSE(rewards_->Active());
    EXPECT_EQ(ends_, std::vector<int>({2}));
    EXPECT_EQ(allEnds_, 1);
    EXPECT_EQ(ActiveMissions(), std::vector<int>({21})) << "the new level's first mission";
    EXPECT_FALSE(rate_->Active()) << "the rating request waits a second";
    // Just enough frames to pass the second that the request waits.
    Frames(61);
    EXPECT_TRUE(rate_->Active()) << "level 2 asks for a rating";

    // Nothing that follows ends it again or pays twice.
    rank_->OnContinue();
    rank_->Hide();
    // A late back key must not reach the closed window and end the level-up again.
    Back();
    Frames(1);
    EXPECT_EQ(allEnds_, 1);
    EXPECT_EQ(player().MoneyHard(), BigInt(10 + kChestGems));
}

// With no popup to wait for, the rank window itself must pay the chest and end the level-up in the
// same step. Otherwise the reward would be lost and level 2 would stay without missions.
TEST_F(LevelUpWindowsTest, WithoutARewardPopupTheChestIsGrantedAndTheLevelUpEndsAtOnce) {
    // However the rank window goes, Continue or the back key.
    for (bool byBackKey : {false, true}) {
        SCOPED_TRACE(byBackKey ? "back key" : "continue");
        // Only the core's field is emptied; the popup object still exists, which is why the test
        // can check below that it stays closed.
        core_->rewardPopup.Clear();
        // The second round reuses the planet, so the level and both counts are put back. The
        // listeners from the first round are still attached, and adding them again would count
        // every end twice.
        if (byBackKey) {
            planet().currentLevel = 1;
            ends_.clear();
            allEnds_ = 0;
        } else {
            CountEnds();
        }
        // Read anew in each round, because the first one has already left its 25 gems with the
        // player.
        const BigInt gems = player().MoneyHard();
        LevelUpToTwo();
        Frames(40);
        if (byBackKey)
            Back();
        else
            Click(At(*rank_, kContinue));
        EXPECT_FALSE(rank_->Active());
        EXPECT_FALSE(rewards_->Active());
        EXPECT_EQ(player().MoneyHard(), gems + BigInt(kChestGems));
        EXPECT_EQ(ends_, std::vector<int>({2}));
        EXPECT_EQ(allEnds_, 1);
        EXPECT_EQ(ActiveMissions(), std::vector<int>({21}));
        // Hiding a window that has already gone must not end the level-up a second time.
        rank_->Hide();
        EXPECT_EQ(allEnds_, 1);
        Frames(61);  // the rating request comes a second later; out of the next round's way
        rate_->Hide();
    }
}

// The close event covers the close button and the back key but not Cancel, so closed goes 0, 1, 2
// over the three ways out. Once locked, none of the three hides the window.
TEST_F(LevelUpWindowsTest, CancelAndCloseHideUnlessTheTutorialLocksTheWindow) {
    int closed = 0;
    next_->OnCloseButtonClicked.Add([&] { ++closed; });

    next_->Show();
    Press(*next_, kCancel);
    EXPECT_FALSE(next_->Active());
    EXPECT_EQ(closed, 0) << "Cancel is not the close button";
    next_->Show();
    Press(*next_, kClose);
    EXPECT_FALSE(next_->Active());
    EXPECT_EQ(closed, 1);
    next_->Show();
    Frames(40);
    Back();
    EXPECT_FALSE(next_->Active());
    EXPECT_EQ(closed, 2);

    FinishLevelMissions();
    next_->Show();
    // Called after Show, since the lock applies to the showing in progress and is gone at the next
    // one.
    next_->LockCloseButton();
    Frames(40);
    EXPECT_FALSE(IsShown(At(*next_, kClose)));
    // Cancel is locked as well as Close, or the player could still leave the step by the other
    // button.
    Click(At(*next_, kCancel));
    Back();
    EXPECT_TRUE(next_->Active());
    EXPECT_EQ(closed, 2);
    Press(*next_, kNextLevel);
    EXPECT_EQ(planet().currentLevel, 2) << "the way forward stays open";

    // The lock was for that showing.
    rank_->OnContinue();
    // The rank window and its rewards are finished first, so the offer opens again with no
    // level-up in progress.
    rewards_->OnTake();
    next_->Show();
    Frames(40);
    EXPECT_TRUE(IsShown(At(*next_, kClose)));
    Click(At(*next_, kCancel));
    EXPECT_FALSE(next_->Active());
}

// Looking into the chest is only a preview: the details window lies on top, and closing the offer
// is not part of it.
TEST_F(LevelUpWindowsTest, RewardOpensTheLevelChestsContentsOverTheWindow) {
    next_->Show();
    Press(*next_, "Frame/Content/Reward");
    EXPECT_TRUE(details_->Active());
    EXPECT_TRUE(next_->Active()) << "the offer waits underneath";
    ASSERT_EQ(details_->Listed().size(), 1u);
    EXPECT_EQ(details_->Listed()[0].GetRewardType(), RewardType::MoneyHard);
    EXPECT_EQ(details_->Listed()[0].Count(), BigInt(kChestGems));
}

// ---- pictures ----

namespace {

// Uses the real game and its own data instead of the small set above, so the windows are drawn as
// the player gets them. The expectations hold with or without a folder for the pictures.
class LevelUpWindowsShotsTest : public testing_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The drawing target is made before the game starts. If this fails, SetUp ends here and
        // the test body does not run.
        ASSERT_NE(DrawIntoPixels(), nullptr);
        StartGame();
    }
    void Shoot(const char* name) { ShootIfAsked(std::string("levelup-") + name); }
    UICore& ui() { return *Core::UI(); }
    // Takes the chest's id from the game's own settings, so the pictures follow a change there.
    const ChestData* LevelChest() {
        const GameData* d = Core::GameData();
        return d->Chests.GetChestById(d->Gameplay.nextLevelRewardChestid);
    }
};

}  // namespace

TEST_F(LevelUpWindowsShotsTest, NextLevelGreyThenReady) {
    UINextLevelWindow* w = ui().nextLevelPopup.Get();
    ASSERT_NE(w, nullptr);
    w->Show();
    Shoot("next-level-locked");
    GameObject& next = *w->gameObject().Find("Frame/Content/NextLevel");
    EXPECT_FALSE(IsInteractable(next));
    // Twenty ids, 9000 to 9019, are entered directly without playing any mission. The test relies
    // on that many being enough for the level's minimum.
    for (int i = 0; i < 20; ++i) planet()->missions.finishedMissions.insert(9000 + i);
    Shoot("next-level-ready");
    EXPECT_TRUE(IsInteractable(next));
}

TEST_F(LevelUpWindowsShotsTest, RankWithCardsAndWithout) {
    UIRankLevelUpWindow* w = ui().rankLevelUpWindow.Get();
    ASSERT_NE(w, nullptr);
    w->Show(3, LevelChest());
    Frames(4);  // the sparks in full flight
    const std::string dir = ShotsFolder();
    // Saved directly at this frame, as the sparks are short-lived; without a folder the picture is
    // skipped and the test goes on.
    if (!dir.empty()) {
        EXPECT_TRUE(sdl_->SavePng(dir + "/levelup-rank-burst.png"));
    }
    Shoot("rank-cards");
    // At most two cards are shown in the real game too, and both must belong to the level passed
    // to Show, not to the planet's.
    EXPECT_EQ(w->OpenedCards().size(), 2u);
    for (const CardData* card : w->OpenedCards()) EXPECT_EQ(card->openOnLevel, 3);
    // Shown again without hiding first, so the cards of level 3 must give way to an empty list.
    w->Show(7, LevelChest());
    Shoot("rank-no-cards");
    EXPECT_TRUE(w->OpenedCards().empty());
}
