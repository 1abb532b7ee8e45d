// Ten minutes of the real game, started as a player starts it, on the configuration fixtures:
// the economy produces and earns, and the quit logs the session summary.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Clock.h"
#include "game/config/GameData.h"
#include "game/startup/Core.h"
#include "game/ui/GameManager.h"
#include "game/numbers/NUtils.h"
#include "game/model/PlayerData.h"
#include "game/rules/economy/ProductionRules.h"
#include "tests/game/config/ConfigTestSupport.h"
#include "tests/support/GameFixture.h"

using namespace zaridid;

namespace {
class EconomyGameRunTest : public testing_support::GameTest {
protected:
    int Play(double seconds);
};
}  // namespace

// Plays `seconds` from the start-up on, tapping the first manufacture of stage 1 whenever it
// is free, as its cell allows; returns the taps.
int EconomyGameRunTest::Play(double seconds) {
    StartGame();
    if (HasFatalFailure() || IsSkipped()) return 0;
    PlanetSave& planet = *Core::Player()->PlanetsSave.CurrentPlanet();
    const GameData& config = *Core::GameData();
    int firstId = config.StageResources.GetStageResourceById(1)->manufactures.front();
    const ManufactureData& data = *config.Manufactures.GetManufactureById(firstId);
    ManufactureSave& first = *planet.GetManufacture(firstId);
    int taps = 0;
    while (played_ < seconds) {
        if (!first.isLocked && !first.IsProducing()) {
            first.StartProductCreation(ProductionRules::Drive(data, first, planet).cycleTicks);
            ++taps;
        }
        Frame(1.0f / 60);
    }
    engine_->onQuit.Raise();
    return taps;
}

TEST_F(EconomyGameRunTest, TenMinutesOfPlayProduceEarnAndEndWithASummary) {
    config_test::FixtureData files;
    files.Edit("Data/Manufactures", [](Json& j) {
        j["manufactures"][0]["unlockPrice"] = Json::parse(R"([{"resourceId": 1, "type": 2, "valueStr": "100"}])");
    });
    int taps = Play(600);
    PlayerData& player = *Core::Player();
    PlanetSave& planet = *player.PlanetsSave.CurrentPlanet();
    EXPECT_GT(taps, 300) << "a 1.5 s cycle, tapped again as soon as it ends";
    // Stage 1 starts at 250 and gains 2 per unit (3 units) per delivered cycle; the last
    // cycle may still be running.
    BigInt gained = planet.GetStageResources(1)->Value() - BigInt(250);
    EXPECT_TRUE(gained == BigInt(6) * BigInt(taps) || gained == BigInt(6) * BigInt(taps - 1)) << gained;
    // 4 per 2.5 s period over the run, paid on whole seconds and rounded up.
    EXPECT_GE(player.MoneySoft(), BigInt(4 * 600 / 3));
    EXPECT_LE(player.MoneySoft(), BigInt(4 * 600));
    EXPECT_EQ(planet.currentSoftPerSecond, 4);
    EXPECT_TRUE(log_->Contains(engine::LogLevel::Info, "Session summary: 9m 5"));
    EXPECT_TRUE(log_->Contains("coins " + NUtils::FormatMoney(player.MoneySoft())));
}

TEST_F(EconomyGameRunTest, TenMinutesOnTheGamesOwnData) {
    if (!engine::Resources::FindFile("Data/Manufactures", {".json"})) GTEST_SKIP() << "no game data yet";
    int taps = Play(600);
    PlayerData& player = *Core::Player();
    PlanetSave& planet = *player.PlanetsSave.CurrentPlanet();
    EXPECT_GT(taps, 0);
    EXPECT_GT(planet.GetStageResources(1)->Value(), BigInt(0)) << "produced";
    EXPECT_GT(player.MoneySoft(), BigInt(0)) << "earned";
    EXPECT_TRUE(log_->Contains(engine::LogLevel::Info, "Session summary: "));
}
