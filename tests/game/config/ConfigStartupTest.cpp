// The start-up with a configuration that cannot be loaded: it stops at the configuration
// step with the file and member logged, and asks the run loop to end.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/config/GameData.h"
#include "game/startup/Core.h"
#include "game/runner/GameRunner.h"
#include "game/config/OffersConfig.h"
#include "game/ui/UICore.h"
#include "tests/game/config/ConfigTestSupport.h"
#include "tests/support/RunnerFixture.h"

using namespace zaridid;
using config_test::FixtureData;

namespace {
class ConfigStartup : public testing_support::RunnerTest {
protected:
    // Runs frames until the game runs, the run loop is asked to stop, or the limit.
    void Run(int limit = 120) {
        run_->Start();
        run_->RunUntil(&Core::Initialized, limit);
    }
    bool Ran(const std::string& step) const {
        const auto& steps = Core::StartupSteps();
        return std::find(steps.begin(), steps.end(), step) != steps.end();
    }
};
}  // namespace

TEST_F(ConfigStartup, ABrokenFileStopsTheStartUpAtTheConfigurationStep) {
    struct Case {
        const char* resource;
        std::function<void(const FixtureData&)> breakIt;
        const char* logged;
    };
    const std::vector<Case> cases = {
        {"Data/Manufactures",
         [](const FixtureData& f) {
             f.Edit("Data/Manufactures", [](Json& j) { j["manufactures"][0]["price"][0]["valueStr"] = "ten"; });
         },
         "[Error] Data/Manufactures: manufactures[0].price[0].valueStr: Input string was not in the correct format"},
        {"Data/Cards", [](const FixtureData& f) { f.Remove("Data/Cards"); }, "[Error] Data/Cards: resource not found"},
        {"Configs/OffersConfig", [](const FixtureData& f) { f.Write("Configs/OffersConfig", "{"); },
         "[Error] Configs/OffersConfig: malformed JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.resource);
        // gtest calls SetUp once per test, so the loop restarts the fixture by hand to give each
        // case a start-up of its own. gtest's final TearDown pairs with the last SetUp here.
        TearDown();
        SetUp();
        // Must stay in scope to the end of the iteration: the broken copy is the resource root
        // only while this object lives.
        FixtureData files;
        c.breakIt(files);
        Run();
        EXPECT_TRUE(engine_->QuitRequested()) << "the run loop is told to end";
        EXPECT_NE(Core::StartupError().find(c.resource), std::string::npos) << Core::StartupError();
        EXPECT_TRUE(log_->Contains(engine::LogLevel::Error, c.logged));
        EXPECT_TRUE(Ran("GameSettings.Init"));
        // These steps come after the configuration step, so one of them in the list would mean
        // that the start-up went on past the error.
        for (const char* step : {"GameData.Init", "UserDataManager", "OffersManager", "loading Game"})
            EXPECT_FALSE(Ran(step)) << step;
        EXPECT_FALSE(Core::Initialized());
        EXPECT_FALSE(Core::GameData()->Inited()) << "no half configuration is left behind";
        EXPECT_EQ(Core::OffersConfig(), nullptr);
        // More frames change nothing: the start-up does not resume.
        size_t steps = Core::StartupSteps().size();
        Frames(30);
        EXPECT_EQ(Core::StartupSteps().size(), steps);
        EXPECT_FALSE(Core::ConnectionCompleted());
    }
}

TEST_F(ConfigStartup, AGoodConfigurationIsLoadedAtItsStep) {
    FixtureData files;
    // At most 40 frames, since only the configuration step matters here and the game need not be
    // fully up.
    Run(20);
    Frames(20);
    ASSERT_TRUE(Ran("GameData.Init")) << Core::StartupError();
    EXPECT_TRUE(Core::StartupError().empty());
    // ASSERT rather than EXPECT, because the pointer is dereferenced next.
    ASSERT_NE(Core::GameData(), nullptr);
    EXPECT_TRUE(Core::GameData()->Inited());
    EXPECT_NE(Core::GameData()->Manufactures.GetManufactureById(101), nullptr);
    ASSERT_NE(Core::OffersConfig(), nullptr);
    EXPECT_EQ(Core::OffersConfig()->Offers().size(), 2u);
}

// The settings file may be left out (the built-in settings serve), but one that is there and
// broken stops the start like any other configuration file.
TEST_F(ConfigStartup, ABrokenSettingsFileStopsTheStartUpAMissingOneDoesNot) {
    {
        FixtureData files;
        files.Write("Data/GameSettings", "{ \"Icons\": ");
        Run();
        EXPECT_TRUE(engine_->QuitRequested());
        EXPECT_NE(Core::StartupError().find("Data/GameSettings"), std::string::npos) << Core::StartupError();
        EXPECT_FALSE(Ran("GameSettings.Init"));
    }
    TearDown();
    SetUp();
    FixtureData files;
    Run();
    EXPECT_TRUE(Core::StartupError().empty()) << Core::StartupError();
    EXPECT_TRUE(Ran("GameSettings.Init"));
}
