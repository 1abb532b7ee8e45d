// Ten minutes of the real game, started as a player starts it, on the configuration fixtures:
// the economy produces and earns, and the quit logs the session summary.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/null/NullAudio.h"
#include "engine/core/Clock.h"
#include "engine/render/null/NullRenderer.h"
#include "game/config/GameData.h"
#include "game/core/Core.h"
#include "game/core/GameManager.h"
#include "game/core/ScenesLoader.h"
#include "game/core/Scenes.h"
#include "game/economy/NUtils.h"
#include "game/model/PlayerData.h"
#include "game/model/ProductionRules.h"
#include "game/services/SocialSdk.h"
#include "tests/game/config/ConfigTestSupport.h"
#include "tests/support/EngineFixture.h"

using namespace zaridid;

namespace {
class EconomyGameRunTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Core::ResetRegistry();
        SocialSdk::Reset();
        engine_->SetRenderer(&renderer_);
        engine_->SetAudio(&audio_);
        RegisterScenes();
        engine::Clock::Install(&clock_);
    }
    void TearDown() override {
        engine_->Scenes().UnloadAll();
        Core::ResetRegistry();
        engine::Clock::Install(nullptr);
        EngineTest::TearDown();
    }
    int Play(double seconds);
    // One frame of a headless run: the device clock follows game time.
    void Frame(float dt) {
        engine_->Frame(dt);
        played_ += dt;
        clock_.Set(start_ + std::llround(played_ * engine::Clock::TICKS_IN_SECOND));
    }
    engine::NullRenderer renderer_{540, 960};
    engine::NullAudioMixer audio_;
    int64_t start_ = engine::Clock::UNIX_EPOCH_TICKS + int64_t(1'900'000'000) * engine::Clock::TICKS_IN_SECOND;
    engine::ManualClock clock_{start_};
    double played_ = 0;
};
}  // namespace

// Plays `seconds` from the start-up on, tapping the first manufacture of stage 1 whenever it
// is free, as its cell allows; returns the taps.
int EconomyGameRunTest::Play(double seconds) {
    engine_->Scenes().LoadSceneAsync(ScenesLoader::First);
    for (int n = 0; n < 600 && !Core::Initialized(); ++n) Frame(1.0f / 60);
    if (!Core::Initialized()) {
        ADD_FAILURE() << "the game did not start: " << Core::StartupError();
        return 0;
    }
    EXPECT_TRUE(GameManager::IsGameLoaded);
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
