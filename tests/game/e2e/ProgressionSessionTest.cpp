// From a new game to planet level 3 through the screen only: a bot plays stage 1 as a player
// would (produce, buy, open cells, collect experience, buy exchange levels), watches the
// mission dots of the top panel, claims every mission from its map panel through the reward
// windows, levels up through the next-level and rank windows, opens stage 2 once level 3
// allows it, and taps a free bubble on the map. It quits and comes back twice on the way.
// Nothing is set by hand: every change is a tap, and every tap that hands something out is
// checked against what the rules make of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIDriver.h"
#include "game/config/GameData.h"
#include "game/model/PlayerData.h"
#include "game/numbers/NUtils.h"
#include "game/rules/economy/ManufacturePurchase.h"
#include "game/rules/economy/StageUnlock.h"
#include "game/rules/missions/MissionRules.h"
#include "game/ui/Palette.h"
#include "game/ui/UICore.h"
#include "game/ui/map/UIMap.h"
#include "game/ui/rewards/UIRewardPopup.h"
#include "tests/game/save/SaveTestSupport.h"
#include "tests/support/GameFixture.h"
#include "tests/support/ListScroll.h"

using namespace zaridid;
namespace UI = engine::UIDriver;

namespace {

constexpr float kDt = 0.25f;
const std::string kMap = "UI/Game/MapPage/Map";

std::string CellPath(int k) { return "UI/Game/Main/Stages/Stage1/List/Content/Cell_" + std::to_string(k); }

// What a hand-out can change.
struct Balances {
    BigInt soft, hard, xp;
    std::map<int, int> cards;
};

// What the save of a planet's progress holds, compared across a quit.
struct Progress {
    int level = 0;
    std::set<int> finished;
    std::vector<std::string> activeIds;
    std::vector<BigInt> activeValues;
    BigInt hard, xp;
    std::map<int, int> cards;
    bool stage2Locked = true;
    bool operator==(const Progress&) const = default;
};

class ProgressionSessionTest : public testing_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        if (!HasGameData()) GTEST_SKIP() << "no game data";
        folder_ = std::make_unique<save_test::TempDataFolder>();
        seed_ = 11;
        // A 20:9 phone: the open cells of stage 1 fit on the screen with little scrolling.
        renderer_ = &tallPhone_;
        StartGame();
    }
    void TearDown() override {
        StopGame();
        folder_.reset();
        GameTest::TearDown();
    }

    PlanetSave& planet() { return *GameTest::planet(); }
    const GameData& config() { return *Core::GameData(); }
    int Level() { return planet().currentLevel; }

    Balances Take() {
        Balances b{player()->MoneySoft(), player()->MoneyHard(), player()->MoneyExperience(), {}};
        for (const auto& c : planet().cards) b.cards[c->id] = c->Value();
        return b;
    }
    Progress Saved() {
        Progress p;
        p.level = Level();
        p.finished = planet().missions.finishedMissions;
        for (const auto& m : planet().missions.activeMissions) {
            p.activeIds.push_back(m->missionSaveId);
            p.activeValues.push_back(m->Value());
        }
        const Balances b = Take();
        p.hard = b.hard;
        p.xp = b.xp;
        p.cards = b.cards;
        p.stage2Locked = planet().GetStageResources(2)->isLocked;
        return p;
    }
    std::vector<int> ActiveIds() {
        std::vector<int> ids;
        for (const auto& m : planet().missions.activeMissions) ids.push_back(m->missionId);
        return ids;
    }
    // The missions the rules make active: the level's unfinished ones by order, as many as
    // the level allows.
    std::vector<int> ExpectedActive() {
        std::vector<const MissionData*> open;
        for (const MissionData& m : config().Missions.missions)
            if (m.level == Level() && !planet().missions.finishedMissions.count(m.id)) open.push_back(&m);
        std::stable_sort(open.begin(), open.end(), [](auto* a, auto* b) { return a->order < b->order; });
        std::vector<int> ids;
        for (const MissionData* m : open)
            if (int(ids.size()) < MissionRules::MaxActiveMissions(Level())) ids.push_back(m->id);
        return ids;
    }

    // The popup lists what the tap handed out, and the balances grew by exactly that.
    void ExpectGrantedAsShown(const Balances& before, const std::string& what) {
        ASSERT_TRUE(Shown("UI/RewardPopup")) << what;
        const std::vector<Reward>& got = Core::UI()->rewardPopup->Rewards();
        ASSERT_FALSE(got.empty()) << what;
        Balances expect = before;
        for (const Reward& r : got) {
            switch (r.GetRewardType()) {
                case RewardType::MoneySoft: expect.soft += r.Count(); break;
                case RewardType::MoneyHard: expect.hard += r.Count(); break;
                case RewardType::MoneyExperience:
                case RewardType::MoneyExperienceRandom: expect.xp += r.Count(); break;
                case RewardType::CardById:
                case RewardType::CardsRangeByRarity: expect.cards[r.id] += int32_t(r.Count()); break;
                default: ADD_FAILURE() << what << ": a reward of kind " << int(r.GetRewardType()) << " shown";
            }
        }
        const Balances after = Take();
        EXPECT_EQ(after.soft, expect.soft) << what;
        EXPECT_EQ(after.hard, expect.hard) << what;
        EXPECT_EQ(after.xp, expect.xp) << what;
        EXPECT_EQ(after.cards, expect.cards) << what;
    }

    // ---- the windows that hand things out ----

    // The claim of mission panel `panel`: the details window, then its Take.
    void Claim(int panel) {
        const MissionSave& m = *planet().missions.activeMissions.at(size_t(panel - 1));
        const int id = m.missionId;
        const MissionData* data = nullptr;
        for (const MissionData& d : config().Missions.missions)
            if (d.id == id) data = &d;
        ASSERT_NE(data, nullptr);
        ASSERT_TRUE(TapAsPlayer(kMap + "/Missions/Panel_" + std::to_string(panel) + "/Claim"));
        Frames(30);
        ASSERT_TRUE(Shown("UI/RewardDetails")) << "mission " << id;
        const Balances before = Take();
        ASSERT_TRUE(TapAsPlayer("UI/RewardDetails/Frame/Content/Take")) << "mission " << id;
        ExpectGrantedAsShown(before, "mission " + std::to_string(id));
        // Every fixed reward of the mission is among what was handed out.
        const std::vector<Reward>& got = Core::UI()->rewardPopup->Rewards();
        for (const auto& r : data->rewards) {
            if (r->GetRewardType() == RewardType::CardsRangeByRarity || r->GetRewardType() == RewardType::MoneyExperienceRandom)
                continue;
            const bool listed = std::any_of(got.begin(), got.end(), [&](const Reward& g) {
                return g.GetRewardType() == r->GetRewardType() && g.id == r->GetId() && g.Count() == r->Count();
            });
            EXPECT_TRUE(listed) << "mission " << id << " reward of kind " << int(r->GetRewardType());
        }
        EXPECT_TRUE(planet().missions.finishedMissions.count(id)) << id;
        EXPECT_EQ(ActiveIds(), ExpectedActive()) << "after claiming " << id;
        claimed_.push_back(id);
        std::printf("[progression] %7.0f s  level %d  mission %d claimed\n", played_, Level(), id);
    }

    void NextLevel() {
        const int level = Level();
        const Balances before = Take();
        ASSERT_TRUE(TapAsPlayer("UI/NextLevel/Frame/Content/NextLevel"));
        EXPECT_EQ(Level(), level + 1);
        // A level keeps experience, gems and cards and starts its economy afresh.
        const Balances after = Take();
        EXPECT_EQ(after.xp, before.xp);
        EXPECT_EQ(after.hard, before.hard);
        EXPECT_EQ(after.cards, before.cards);
        for (const auto& m : *planet().manufactures)
            EXPECT_EQ(m->Value(), config().Manufactures.GetManufactureById(m->ID())->defaultCount) << m->ID();
        EXPECT_TRUE(planet().missions.finishedMissions.empty());
        levelingUp_ = true;
        std::printf("[progression] %7.0f s  level %d reached, soft %s, xp %s\n", played_, Level(),
                    NUtils::FormatMoney(before.soft).c_str(), NUtils::FormatMoney(before.xp).c_str());
        Frames(30);
        EXPECT_TRUE(Shown("UI/RankLevelUp"));
    }

    void RankContinue() {
        const Balances before = Take();
        ASSERT_TRUE(TapAsPlayer("UI/RankLevelUp/Frame/Content/Continue"));
        ExpectGrantedAsShown(before, "the level's chest");
        chestsOpened_++;
        levelUpEnding_ = true;
    }

    // Answers the window on top, if any; true when there was one.
    bool AnswerWindow() {
        // An advertisement between rewards: its close comes with the end of its countdown.
        if (Shown("UI/AdWindow")) {
            if (TapAsPlayer("UI/AdWindow/Close")) ++interstitials_;
            return true;
        }
        // A timed offer: the player declines it (its close button comes a moment after it).
        if (Shown("UI/EventOffer")) return TapAsPlayer("UI/EventOffer/Frame/Offer/Close"), true;
        // The planet's first interstitial is offered as a choice: the player takes the ad.
        if (Shown("UI/FirstInterstitial")) return TapAsPlayer("UI/FirstInterstitial/Frame/Content/Watch"), true;
        if (Shown("UI/RewardPopup")) {
            if (Shown("UI/RewardPopup/One")) TapAsPlayer("UI/RewardPopup/One/Continue");
            else TapAsPlayer("UI/RewardPopup/All/Take");
            return true;
        }
        if (Shown("UI/RankLevelUp")) return RankContinue(), true;
        if (Shown("UI/NextLevel")) return NextLevel(), true;
        if (Shown("UI/RewardDetails")) {
            ADD_FAILURE() << "the details window left open";
            return TapAsPlayer("UI/RewardDetails/Frame/Close"), true;
        }
        if (Shown("UI/MoneyBox")) return TapAsPlayer("UI/MoneyBox/Frame/Content/Take"), true;
        // The rating request after a level-up: four stars, and on with the game.
        if (Shown("UI/RateUs")) {
            TapAsPlayer("UI/RateUs/Frame/Content/Stars/Star3");
            return TapAsPlayer("UI/RateUs/Frame/Content/OkButton"), true;
        }
        return false;
    }

    // ---- what the player looks at ----

    engine::Color Dot(int i) {
        return UI::Find("UI/Game/TopPanel/Missions/Indicator_" + std::to_string(i))->GetComponent<engine::Image>()->color;
    }
    // An amber dot: a mission waits to be claimed; every dot lime: the level is done.
    bool MapHasSomething() {
        const int total = config().Missions.CountForLevel(Level());
        const int finished = int(planet().missions.finishedMissions.size());
        return finished == total || (finished < total && Dot(finished + 1) == Palette::Get("accent_amber"));
    }
    void VisitMap() {
        ASSERT_TRUE(TapAsPlayer("UI/Game/TopPanel/Missions"));
        Frames(20);
        for (int panel = 1; panel <= 3; ++panel)
            if (Shown(kMap + "/Missions/Panel_" + std::to_string(panel) + "/Claim")) {
                Claim(panel);
                return;  // the popup comes first
            }
        if (TapAsPlayer(kMap + "/NextLevel/Button")) Frames(30);
        else ASSERT_TRUE(TapAsPlayer("UI/Game/TabBar/Main"));
    }

    // An Own goal of an active mission on what the cell's price spends: the amount is kept
    // once half of it is there.
    bool Keeps(const ManufactureData& d) {
        for (const auto& m : planet().missions.activeMissions) {
            const MissionGoalData& g = m->goalsData.front();
            if (m->isCompleted || g.goalType != GoalType::Own) continue;
            for (const InGamePrice& p : d.price) {
                if (g.goalItemType == ProductType::Manufacture && p.type == ProductType::Manufacture &&
                    p.resourceId == g.itemId && planet().GetManufacture(g.itemId)->Value() * 2 >= g.value)
                    return true;
                if (g.goalItemType == ProductType::StageResource && p.type == ProductType::StageResource &&
                    p.resourceId == g.itemId && planet().GetStageResources(g.itemId)->Value() * 2 >= g.value)
                    return true;
            }
        }
        // What stage 2's lock panel asks for, once half of it is there.
        if (stage2Price_ && planet().GetStageResources(2)->isLocked && Level() >= 3)
            for (const InGamePrice& p : d.price)
                if (p.type == stage2Price_->type && p.resourceId == stage2Price_->resourceId &&
                    planet().GetStageResources(1)->Value() * 2 >= stage2Price_->value)
                    return true;
        return false;
    }

    // Scrolls stage 1's list as a finger would, until the object is in view: a drag that
    // stops before it lifts, so the list does not glide on.
    bool Reach(const std::string& path) {
        return testing_support::ScrollIntoView(path, "UI/Game/Main/Stages/Stage1/List", &scrolls_);
    }

    // One look at stage 1: the highest cells first, as their price takes units of the lower.
    // A cell the player cannot afford yet is saved for: the cells below it buy only with what
    // is left over its price.
    void PlayStage1() {
        const auto& ids = config().StageResources.GetStageResourceById(1)->manufactures;
        BigInt keepStage, keepSoft;
        for (int k = int(ids.size()); k >= 1; --k) {
            const std::string cell = CellPath(k);
            const ManufactureData& d = *config().Manufactures.GetManufactureById(ids[size_t(k - 1)]);
            const ManufactureSave& m = *planet().GetManufacture(d.id);
            BigInt stagePrice, softPrice;
            for (const InGamePrice& p : d.price) {
                if (p.type == ProductType::StageResource && p.resourceId == 1) stagePrice = p.value;
                if (p.type == ProductType::MoneySoft) softPrice = p.value;
            }
            const auto leftOver = [&] {
                return planet().GetStageResources(1)->Value() >= stagePrice + keepStage &&
                       player()->MoneySoft() >= softPrice + keepSoft;
            };
            // A locked cell opens by itself once its price is held; an open one is scrolled
            // to only when there is something to do there.
            const bool buy = !m.isLocked && !Keeps(d) && leftOver();
            const bool work = Shown(cell + "/CollectXp") || (Shown(cell + "/Produce") && ManufacturePurchase::CanStartProduction(m));
            if (m.isLocked || (!buy && !work)) {
                SaveFor(m, d, stagePrice, softPrice, keepStage, keepSoft);
                continue;
            }
            if (!Reach(cell + "/Buy")) continue;
            if (TapAsPlayer(cell + "/CollectXp")) ++taps_;
            bool bought = false;
            for (int i = 0; i < 20 && !m.isLocked && !Keeps(d) && leftOver() && TapAsPlayer(cell + "/Buy"); ++i) {
                ++taps_;
                bought = true;
            }
            if (TapAsPlayer(cell + "/Produce")) ++taps_;
            if (!bought) SaveFor(m, d, stagePrice, softPrice, keepStage, keepSoft);
        }
    }
    // The first open cell the player could not buy is saved for.
    void SaveFor(const ManufactureSave& m, const ManufactureData& d, const BigInt& stagePrice, const BigInt& softPrice,
                 BigInt& keepStage, BigInt& keepSoft) {
        if (m.isLocked || !keepStage.IsZero() || !keepSoft.IsZero() || Keeps(d)) return;
        keepStage = stagePrice;
        keepSoft = softPrice;
    }
    // An exchange level of stage 1 when it is affordable and nothing keeps the resource.
    void BuyExchange() {
        const StageResourceSave& s = *planet().GetStageResources(1);
        if (s.Value() < config().StageResources.GetStageResourceById(1)->GetGoal(s.currentGoalIndex)) return;
        if (Keeps(*config().Manufactures.GetManufactureById(1))) return;
        ASSERT_TRUE(TapAsPlayer("UI/Game/TabBar/Upgrade"));
        Frames(10);
        if (TapAsPlayer("UI/Game/UpgradesPage/SoftUpgrades/List/Content/Cell1/Buy")) ++exchanges_;
        ASSERT_TRUE(TapAsPlayer("UI/Game/TabBar/Main"));
        Frames(10);
    }
    // Stage 2's tab: its lock panel, then its Open; the stage's own list takes the panel's
    // place and the stage 1 amount it asked for stays.
    void OpenStage2() {
        ASSERT_TRUE(TapAsPlayer("UI/Game/Main/StageTabs/Stage2"));
        Frames(10);
        ASSERT_TRUE(Shown("UI/Game/Main/LockPanel"));
        const BigInt stage1 = planet().GetStageResources(1)->Value();
        if (TapAsPlayer("UI/Game/Main/LockPanel/Open")) {
            std::printf("[progression] %7.0f s  level %d  stage 2 opened\n", played_, Level());
            EXPECT_EQ(planet().GetStageResources(1)->Value(), stage1) << "opening a stage spends nothing";
            Frames(30);
            EXPECT_FALSE(Shown("UI/Game/Main/LockPanel"));
            EXPECT_TRUE(Shown("UI/Game/Main/Stages/Stage2/List"));
        }
        ASSERT_TRUE(TapAsPlayer("UI/Game/Main/StageTabs/Stage1"));
        Frames(10);
    }

    // Twice a second a look: a window to answer, else the map when its dots say so, else
    // the production screen. Returns when `done` holds or fails after `limit` seconds.
    void PlayUntil(const std::function<bool()>& done, double limit, const char* what) {
        const double end = played_ + limit;
        for (int frame = 0; !done(); ++frame) {
            ASSERT_LT(played_, end) << what << " not reached; level " << Level() << ", missions " << ::testing::PrintToString(ActiveIds());
            if (frame % 2 == 0) {
                if (levelUpEnding_ && !Shown("UI/RewardPopup")) {
                    // The popup closed: the level-up ended and the new level's missions run.
                    levelUpEnding_ = false;
                    levelingUp_ = false;
                    EXPECT_EQ(ActiveIds(), ExpectedActive()) << "level " << Level();
                }
                if (!AnswerWindow()) {
                    if (MapHasSomething()) {
                        VisitMap();
                    } else {
                        if (!Shown("UI/Game/Main")) {
                            ASSERT_TRUE(TapAsPlayer("UI/Game/TabBar/Main"));
                        }
                        PlayStage1();
                        if (frame % 60 == 0) BuyExchange();
                        if (frame % 20 == 0 && Level() >= 3 && planet().GetStageResources(2)->isLocked &&
                            planet().GetStageResources(1)->Value() >= stage2Price_->value)
                            OpenStage2();
                    }
                }
                if (HasFatalFailure()) return;
            }
            Frame(kDt);
        }
    }

    // A quit and a new launch at once: the planet's progress comes back as it was.
    void QuitAndReload() {
        const Progress before = Saved();
        StopGame();
        StartGame();
        if (HasFatalFailure()) return;
        EXPECT_EQ(Saved(), before) << "the planet's progress after a quit";
        EXPECT_EQ(ActiveIds(), ExpectedActive());
    }

    std::unique_ptr<save_test::TempDataFolder> folder_;
    engine::NullRenderer tallPhone_{1080, 2400};
    // A copy: the configuration goes with the run at every quit.
    std::optional<InGamePrice> stage2Price_;
    std::vector<int> claimed_;
    int chestsOpened_ = 0, taps_ = 0, scrolls_ = 0, interstitials_ = 0, exchanges_ = 0;
    // From the next-level tap until the chest popup closes; the chest handed out.
    bool levelingUp_ = false, levelUpEnding_ = false;
};

TEST_F(ProgressionSessionTest, FromANewGameToLevelThreeStageTwoAndAFreeBubble) {
    const InGamePrice* unlock =
        StageUnlock::UnlockPrice(*config().StageResources.GetStageResourceById(2), config().Manufactures);
    ASSERT_NE(unlock, nullptr);
    stage2Price_ = *unlock;
    ASSERT_EQ(Level(), 1);
    ASSERT_EQ(ActiveIds(), std::vector<int>({1})) << "the level's first mission runs from the start";

    PlayUntil([&] { return Level() == 2 && !levelingUp_; }, 3600, "level 2");
    if (HasFatalFailure()) return;
    EXPECT_EQ(claimed_, std::vector<int>({1, 2, 3, 4}));
    EXPECT_EQ(chestsOpened_, 1);
    QuitAndReload();
    if (HasFatalFailure()) return;

    PlayUntil([&] { return Level() == 3 && !levelingUp_; }, 3600, "level 3");
    if (HasFatalFailure()) return;
    EXPECT_EQ(claimed_, std::vector<int>({1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(chestsOpened_, 2);
    EXPECT_GE(exchanges_, 1);
    EXPECT_EQ(ActiveIds(), std::vector<int>({9}));

    // Stage 2 waits for what its lock panel asks of stage 1; opening it spends nothing.
    PlayUntil([&] { return !planet().GetStageResources(2)->isLocked; }, 3600, "stage 2 open");
    if (HasFatalFailure()) return;
    QuitAndReload();
    if (HasFatalFailure()) return;
    EXPECT_FALSE(planet().GetStageResources(2)->isLocked);

    // The map in view: a free bubble within its period, paid at once when tapped.
    ASSERT_TRUE(TapAsPlayer("UI/Game/TabBar/Map"));
    for (int i = 0; i < 800 && !Shown(kMap + "/Planet/BubbleFree"); ++i) Frame(kDt);
    ASSERT_TRUE(Shown(kMap + "/Planet/BubbleFree"));
    const MapBubbles::Bubble b = Core::UI()->map.Get()->Bubbles().free;
    ASSERT_GT(b.reward, BigInt(0));
    const Balances before = Take();
    ASSERT_TRUE(TapAsPlayer(kMap + "/Planet/BubbleFree"));
    const Balances after = Take();
    if (b.money == MoneyType::Soft) EXPECT_EQ(after.soft - before.soft, b.reward);
    else EXPECT_EQ(after.xp - before.xp, b.reward);
    Frames(5);
    EXPECT_FALSE(Shown(kMap + "/Planet/BubbleFree"));
    std::printf("[progression] %.0f s played, %d taps, %d scrolls, %d exchange levels, %d interstitials, stage 1 %s\n",
                played_, taps_, scrolls_, exchanges_, interstitials_,
                NUtils::FormatMoney(planet().GetStageResources(1)->Value()).c_str());
}

}  // namespace
