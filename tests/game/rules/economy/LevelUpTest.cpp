/*
 * Checks what a level-up resets, keeps and announces, what a time rewind pays, and which newly
 * opened cards are shown. The save-based tests set balances on the fixture's planet and player,
 * call LevelUp and read the same objects back. A level-up takes two calls: Raise does the reset
 * and reports the new level, and End later reports that it is over. The rewind test starts a new
 * game for each row, while the card test needs no save.
 */
#include "game/rules/economy/LevelUp.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/config/CardsData.h"
#include "game/model/PlanetSave.h"
#include "tests/support/EconomyFixture.h"

using namespace zaridid;
using testing_support::MakeGoal;
using testing_support::MakeMission;

namespace {

constexpr int64_t T = PlayerTimers::kTicksInSecond;

class LevelUpTest : public testing_support::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        InstallGameData(testing_support::MakeGameData([](GameData& d) {
            d.Missions.missions = {MakeMission(1, 1, 1, {MakeGoal(ProductType::StageResource, 1, GoalType::Collect, 10)})};
        }));
        NewGame();
    }
    // Ids come out in stored order, which is what the shuffle changes, so a check on the set of
    // ids has to sort them first.
    std::vector<int> RegionOrder() {
        std::vector<int> ids;
        for (const auto& r : planet().regions) ids.push_back(r->id);
        return ids;
    }
};

TEST_F(LevelUpTest, TheLevelStartsAfreshAndKeepsWhatTheLevelUpKeeps) {
    player().SetMoneyHard(BigInt(77), false);
    player().SetMoneyExperience(BigInt(500));
    player().SetMoneySoft(BigInt(123456));
    Manufacture(101).SetValue(BigInt(40));
    Manufacture(101).isLocked = false;
    Manufacture(101).StartProductCreation(3 * T, Now());
    Manufacture(101).experienceLevel = 4;
    Stage(1).SetValue(BigInt(9999));
    Stage(1).UpgradeExchange();
    Stage(2).UnlockStageResource();
    Stage(2).SetValue(BigInt(50));
    Card(10).SetValue(3);
    planet().missions.CreateMission(1, 0);
    planet().missions.finishedMissions = {9};
    int raised = 0, ended = 0, endedAll = 0;
    planet().OnLevelUp.Add([&](int level) { raised = level; });
    planet().OnLevelUpEnd.Add([&](int level) { ended = level; });
    // This event is static and the handler writes to a local by reference, so the token is kept to
    // remove the handler before the test returns. The checks in between are EXPECT, which carry on
    // after a failure and still reach the removal.
    auto token = PlanetSave::LevelUpEnded.Add([&](int level) { endedAll = level; });

    LevelUp::Raise(planet());
    EXPECT_EQ(planet().currentLevel, 2);
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(ended, 0) << "the end comes after the windows";
    EXPECT_EQ(player().MoneySoft(), BigInt(1));
    EXPECT_EQ(planet().currentSoftPerSecond, 1);
    EXPECT_EQ(Manufacture(101).Value(), BigInt(1)) << "the first manufacture of stage 1 gets one";
    EXPECT_TRUE(Manufacture(101).isLocked);
    EXPECT_FALSE(Manufacture(101).IsProducing());
    EXPECT_EQ(Manufacture(101).experienceLevel, 1);
    EXPECT_EQ(Manufacture(102).Value(), BigInt(0));
    EXPECT_EQ(Stage(1).Value(), BigInt(100));
    EXPECT_EQ(Stage(1).currentGoalIndex, 1);
    EXPECT_EQ(Stage(2).Value(), BigInt(0));
    EXPECT_FALSE(Stage(2).isLocked) << "stage unlocks stay";
    EXPECT_EQ(player().MoneyHard(), BigInt(77));
    EXPECT_EQ(player().MoneyExperience(), BigInt(500));
    EXPECT_EQ(Card(10).Value(), 3);
    EXPECT_TRUE(planet().missions.activeMissions.empty());
    EXPECT_TRUE(planet().missions.finishedMissions.empty());
    std::vector<int> ids = RegionOrder();
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, std::vector<int>({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    for (const auto& r : planet().regions) {
        EXPECT_TRUE(r->isFree);
        EXPECT_EQ(r->value, 0.0f);
        // The lookup by id must lead to the very object in the shuffled list, so anything still
        // tied to the old order fails here.
        EXPECT_EQ(planet().GetRegion(r->id), r.get());
    }

    LevelUp::End(planet());
    EXPECT_EQ(ended, 2);
    EXPECT_EQ(endedAll, 2);
    PlanetSave::LevelUpEnded.Remove(token);
}

TEST_F(LevelUpTest, EveryLevelUpShufflesTheRegionsAgain) {
    // A shuffle may repeat the previous order by chance, so a fixed seed keeps the inequality
    // below from depending on luck.
    Core::Context().random.Seed(11);
    LevelUp::Raise(planet());
    std::vector<int> first = RegionOrder();
    LevelUp::Raise(planet());
    EXPECT_NE(RegionOrder(), first);
    EXPECT_EQ(planet().currentLevel, 3);
}

// Coins are 3 a second times the goal index times the cards, so index 2 with two doubling cards
// over 100 s gives 3 × 2 × 4 × 100 = 2400. An automated day is 86400 / 1.5 = 57600 cycles of 50,
// or 2880000. A running manual cycle pays its 50 once, even for an hour.
TEST_F(LevelUpTest, TheRewindGrantsThoseSecondsOfProductionAtOnce) {
    struct Case {
        const char* name;
        int64_t seconds;
        bool automated, producing;
        int speedCard, productCard, exchange, allExchange;  // copies; 0 = none
        int64_t goalIndex;
        const char* soft;       // the rewind's soft money
        const char* stage1;     // stage 1 gained from 101 (5 per unit, 10 units)
    };
    const Case cases[] = {
        // 101 runs a 3 s cycle; its card at level 0 doubles the speed: 1.5 s, 2400 cycles an hour.
        {"automated, an hour", 3600, true, false, 0, 0, 0, 0, 1, "10800", "120000"},
        {"the product card doubles every delivery", 3600, true, false, 0, 1, 0, 0, 1, "10800", "240000"},
        {"a manual cycle just started is delivered at once", 3600, false, true, 0, 0, 0, 0, 1, "10800", "50"},
        {"a manual manufacture at rest delivers nothing", 3600, false, false, 0, 0, 0, 0, 1, "10800", "0"},
        {"both exchange cards multiply the stage's coins", 100, false, false, 0, 0, 1, 1, 2, "2400", "0"},
        // 3 × 2e9 × 1e10 s is past 64 bits; the coins stay exact.
        {"past 64 bits", 10'000'000'000, false, false, 0, 0, 0, 0, 2'000'000'000, "60000000000000000000", "0"},
        {"an automated day", 86400, true, false, 0, 0, 0, 0, 1, "259200", "2880000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewGame();
        ManufactureSave& m = Manufacture(101);
        m.SetValue(BigInt(10));
        m.isLocked = false;
        Card(1).SetValue(c.automated ? 1 : 0);
        Card(10).SetValue(c.productCard);
        Card(11).SetValue(c.exchange);
        Card(12).SetValue(c.allExchange);
        Stage(1).currentGoalIndex = int(std::min<int64_t>(c.goalIndex, 2'000'000'000));
        if (c.producing) m.StartProductCreation(3 * T, Now());
        // Balances are read before the clock moves, so the exact differences below also require
        // that the one-second step pays nothing by itself.
        const BigInt stage = Stage(1).Value(), soft = player().MoneySoft();
        Advance(1);

        BigInt paid = LevelUp::RewindTime(planet(), c.seconds, 1, Now());
        EXPECT_EQ(paid, BigInt::Parse(c.soft));
        EXPECT_EQ(player().MoneySoft() - soft, BigInt::Parse(c.soft));
        EXPECT_EQ(Stage(1).Value() - stage, BigInt::Parse(c.stage1));
        // An automated manufacture goes straight into a new cycle at the current time, while a
        // manual one is left idle even if its cycle was running.
        if (c.automated) {
            EXPECT_EQ(m.productCreationStartTime, Now()) << "the cycle in progress starts again";
        } else {
            EXPECT_FALSE(m.IsProducing());
        }
    }
}

TEST_F(LevelUpTest, TheRankWindowShowsTheCardsTheLevelOpens) {
    using R = Rarity;
    // Ids count up from 1 in the order of the rarities, all opening on level 5; card 99 opens on
    // level 6 and must not be shown.
    auto table = [](std::vector<R> rarities) {
        CardsData cards;
        int id = 1;
        for (R r : rarities) {
            CardData c;
            c.id = id++;
            c.rarity = r;
            c.openOnLevel = 5;
            cards.cards.push_back(c);
        }
        CardData other;
        other.id = 99;
        other.openOnLevel = 6;
        cards.cards.push_back(other);
        return cards;
    };
    struct Case {
        std::vector<R> rarities;
        std::vector<int> shown;
    };
    // At most two cards come back. Two are left in table order even with Epic before Common. Of
    // five, the first Common (2) and then the first Rare (1) are picked, ahead of the second
    // Common (4). With neither present, both Epics (1 and 3) are taken over the Legendary between
    // them.
    const Case cases[] = {
        {{}, {}},
        {{R::Epic, R::Common}, {1, 2}},
        {{R::Rare, R::Common, R::Epic, R::Common, R::Rare}, {2, 1}},
        {{R::Epic, R::Legendary, R::Epic}, {1, 3}},
        {{R::Common, R::Common, R::Common}, {1, 2}},
    };
    for (const Case& c : cases) {
        CardsData cards = table(c.rarities);
        std::vector<int> ids;
        for (const CardData* card : LevelUp::OpenedCards(cards, 5)) ids.push_back(card->id);
        EXPECT_EQ(ids, c.shown) << c.rarities.size() << " cards";
    }
}

}  // namespace
