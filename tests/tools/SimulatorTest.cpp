// The pacing simulator (tools/sim): the model player gets through the first levels of the
// shipped data in bounded play time without any amount going below zero, a seed replays
// the same run, and a wait is measured as long as it really is although the clock jumps
// ahead while the player has nothing to do.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/platform/Resources.h"
#include "game/config/GameData.h"
#include "tests/support/EconomyFixture.h"
#include "tools/sim/Simulator.h"

using namespace zaridid;

namespace {

// The shipped balance files, read once from the source tree whatever root an earlier test
// left behind.
const GameData& ShippedData() {
    static const std::unique_ptr<GameData> data = [] {
        const std::string previous = engine::Resources::Root();
        engine::Resources::SetRoot(ZARIDID_DATA_DIR);
        auto d = std::make_unique<GameData>();
        d->Init();
        engine::Resources::SetRoot(previous);
        return d;
    }();
    return *data;
}

sim::Options FirstLevels(uint64_t seed) {
    sim::Options o;
    o.levels = 3;
    o.days = 2.0 / 24;  // two hours of play at most
    o.seed = seed;
    return o;
}

std::string Describe(const sim::Result& r, const sim::Options& o) { return sim::FormatTable(r, o); }

TEST(Simulator, PlaysTheShippedDataFromANewGameToLevelThree) {
    const sim::Options o = FirstLevels(1);
    const sim::Result r = sim::Simulator(ShippedData(), o).Run();

    EXPECT_TRUE(r.faults.empty()) << Describe(r, o);
    ASSERT_EQ(r.levels.size(), 3u) << "level 3 not reached in two hours of play\n" << Describe(r, o);
    EXPECT_EQ(r.level, 3);
    for (size_t i = 0; i < r.levels.size(); ++i) {
        const sim::LevelRow& row = r.levels[i];
        SCOPED_TRACE("row of level " + std::to_string(row.level));
        EXPECT_EQ(row.level, int(i) + 1);
        EXPECT_GE(row.soft.Sign(), 0);
        EXPECT_GE(row.experience.Sign(), 0);
        EXPECT_GE(row.hard.Sign(), 0);
        EXPECT_LE(row.levelWaitSec, row.longestWaitSec);
        if (i > 0) {
            EXPECT_GT(row.reachedSec, r.levels[i - 1].reachedSec);
            EXPECT_GE(row.longestWaitSec, r.levels[i - 1].longestWaitSec);
        }
    }
    EXPECT_DOUBLE_EQ(r.levels[0].reachedSec, 0);
    // The first level-up is meant to come after 10 to 40 minutes of play.
    EXPECT_GE(r.levels[1].reachedSec, 10 * 60.0) << Describe(r, o);
    EXPECT_LE(r.levels[1].reachedSec, 40 * 60.0) << Describe(r, o);
    // Level 1 is won by playing it: missions were claimed and things bought.
    EXPECT_GE(r.activity.missionsClaimed, 8);
    EXPECT_GT(r.activity.purchases, 0);
}

TEST(Simulator, TheSameSeedReplaysTheSameRun) {
    const sim::Result a = sim::Simulator(ShippedData(), FirstLevels(7)).Run();
    const sim::Result b = sim::Simulator(ShippedData(), FirstLevels(7)).Run();

    EXPECT_EQ(sim::FormatTable(a, FirstLevels(7)), sim::FormatTable(b, FirstLevels(7)));
    ASSERT_EQ(a.levels.size(), b.levels.size());
    for (size_t i = 0; i < a.levels.size(); ++i) {
        EXPECT_EQ(a.levels[i].reachedSec, b.levels[i].reachedSec);
        EXPECT_EQ(a.levels[i].soft, b.levels[i].soft);
        EXPECT_EQ(a.levels[i].experience, b.levels[i].experience);
        EXPECT_EQ(a.levels[i].hard, b.levels[i].hard);
    }
    ASSERT_EQ(a.events.size(), b.events.size());
    for (size_t i = 0; i < a.events.size(); ++i) {
        EXPECT_EQ(a.events[i].atSec, b.events[i].atSec);
        EXPECT_EQ(a.events[i].text, b.events[i].text);
    }
}

// One cell that costs 450 coins on an income of 3 a second, with a cycle too long to need a
// tap, and a mission nobody can finish: every purchase comes 150 s after the one before,
// and nothing else happens in between.
TEST(Simulator, MeasuresAWaitAsLongAsItIsWhileTheClockSkipsAhead) {
    auto data = testing_support::MakeGameData([](GameData& d) {
        using testing_support::MakeGoal;
        using testing_support::MakeMission;
        using testing_support::MakePrice;
        d.Gameplay.minMissionsPerLevelCount = 1;
        d.Missions.missions = {
            MakeMission(1, 1, 1, {MakeGoal(ProductType::StageResource, 1, GoalType::Own, 1'000'000'000'000)})};
        d.Manufactures.manufactures[0].price = {MakePrice(ProductType::MoneySoft, 0, 450)};
        d.Manufactures.manufactures[0].basicTime = 10'000;
        d.Manufactures.manufactures[1].unlockAtLevel = 99;  // the second cell never opens
    });
    sim::Options o;
    o.days = 700.0 / 86400;
    const sim::Result r = sim::Simulator(*data, o).Run();

    EXPECT_TRUE(r.faults.empty()) << Describe(r, o);
    EXPECT_EQ(r.activity.purchases, 4) << Describe(r, o);
    // The looks thin out while nothing happens, by at most a tenth of the wait so far.
    EXPECT_GE(r.longestWaitSec, 150.0) << Describe(r, o);
    EXPECT_LE(r.longestWaitSec, 150.0 * 1.1 + 2) << Describe(r, o);
    EXPECT_EQ(r.levels.size(), 1u);
}

}  // namespace
