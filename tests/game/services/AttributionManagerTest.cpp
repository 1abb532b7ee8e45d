/*
 * Checks when the attribution component sends its second-day event and what form tracked values
 * take. Each simulated run sets a hand-driven clock, lets a fresh component live for one frame and
 * destroys it, so Prefs is what carries the first launch time and the sent mark from one run to
 * the next. The fixture's sink outlives those runs and collects their events, which is why the
 * loops empty both Prefs and the sink before each case. The last test sets no sink and reads the
 * event from the file in the data folder instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Prefs.h"
#include "game/services/AttributionManager.h"
#include "tests/game/services/AnalyticsTestSupport.h"
#include "tests/support/EngineFixture.h"

using namespace zaridid;
using nlohmann::json;

namespace {
// A fixed start time, so that the stored text and the hour offsets added to it are the same on
// every run.
constexpr int64_t kFirst = engine::Clock::UNIX_EPOCH_TICKS + 1'700'000'000LL * engine::Clock::TICKS_IN_SECOND;
constexpr int64_t kHour = 3600 * engine::Clock::TICKS_IN_SECOND;

class AttributionManagerTest : public testing_support::EngineTest {
protected:
    // The base fixture goes up first and comes down last; the clock is a global pointer to a
    // member of this fixture, so TearDown has to take it out before the fixture is destroyed.
    void SetUp() override {
        EngineTest::SetUp();
        engine::Clock::Install(&clock_);
    }
    void TearDown() override {
        engine::DataFolder::Set("");
        engine::Clock::Install(nullptr);
        EngineTest::TearDown();
    }
    // One run of the app at `at`: the component starts, then goes away with the run.
    void Launch(int64_t at) {
        clock_.Set(at);
        auto& attribution = ActiveScene().CreateObject("AttributionManager").AddComponent<AttributionManager>();
        attribution.SetSink(sink_);
        // The component needs a frame to do its start-up work, and the second Frames call lets the
        // destruction finish, so two runs never overlap.
        Frames(1);
        engine_->Destroy(&attribution.gameObject());
        Frames(1);
    }
    // Counts over everything since the sink was last emptied, so a repeated send in a later launch
    // shows as 2.
    int SecondDayEvents() const {
        int n = 0;
        for (auto& e : sink_->events) n += e.name == "session_start_d2";
        return n;
    }

    engine::ManualClock clock_{kFirst};
    std::shared_ptr<MemoryAnalyticsSink> sink_ = std::make_shared<MemoryAnalyticsSink>();
};
}  // namespace

TEST_F(AttributionManagerTest, SecondDaySessionIsSentOnceInsideTheWindow) {
    struct Case {
        const char* name;
        std::vector<int64_t> launches;  // after the first launch
        int sentAt;                     // index into launches, -1 for never
    };
    // Both ends of the window count: 24 and 48 hours after the first launch send the event, and
    // one tick past 48 hours does not.
    const std::vector<Case> cases = {
        {"23 hours is too early", {23 * kHour}, -1},
        {"30 hours, then never again", {23 * kHour, 30 * kHour, 40 * kHour, 47 * kHour}, 1},
        {"exactly 24 hours", {24 * kHour}, 0},
        {"exactly 48 hours", {48 * kHour}, 0},
        {"past 48 hours is too late", {48 * kHour + 1, 30 * 24 * kHour}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Prefs::DeleteAll();
        sink_->events.clear();
        Launch(kFirst);
        EXPECT_EQ(engine::Prefs::GetString(AttributionManager::FIRST_LAUNCH_KEY), std::to_string(kFirst));
        EXPECT_EQ(SecondDayEvents(), 0) << "the first launch only records itself";

        for (size_t i = 0; i < c.launches.size(); ++i) {
            Launch(kFirst + c.launches[i]);
            // The expected count goes from 0 to 1 at launch sentAt and stays there: with sentAt 1,
            // launches 0 to 3 expect 0, 1, 1, 1.
            EXPECT_EQ(SecondDayEvents(), int(i) >= c.sentAt && c.sentAt >= 0 ? 1 : 0) << "after launch " << i;
        }
        EXPECT_EQ(engine::Prefs::GetString(AttributionManager::FIRST_LAUNCH_KEY), std::to_string(kFirst))
            << "later launches keep the first launch time";
        EXPECT_EQ(engine::Prefs::HasKey(AttributionManager::SECOND_DAY_SENT_KEY), c.sentAt >= 0);
        if (c.sentAt >= 0) {
            EXPECT_EQ(engine::Prefs::GetString(AttributionManager::SECOND_DAY_SENT_KEY), "1");
        }
    }
}

TEST_F(AttributionManagerTest, DamagedFirstLaunchTimeStartsTheCountAgain) {
    // Besides texts that are no number at all, this covers trailing letters, a negative, zero, a
    // value too large for 64 bits and a leading space; each must read as 0, the same as no time
    // stored.
    for (const char* stored : {"", "abc", "12x", "-5", "0", "99999999999999999999999", " 638000000000000000"}) {
        SCOPED_TRACE(stored);
        engine::Prefs::DeleteAll();
        sink_->events.clear();
        engine::Prefs::SetString(AttributionManager::FIRST_LAUNCH_KEY, stored);
        EXPECT_EQ(AttributionManager::FirstLaunchTicks(), 0);

        Launch(kFirst + 30 * kHour);
        EXPECT_EQ(SecondDayEvents(), 0);
        EXPECT_EQ(AttributionManager::FirstLaunchTicks(), kFirst + 30 * kHour);
        // 60 hours after kFirst would be past the window, but it is only 30 hours after the
        // rewritten time, so the event is due.
        Launch(kFirst + 60 * kHour);
        EXPECT_EQ(SecondDayEvents(), 1) << "the day is counted from the rewritten time";
    }
}

TEST_F(AttributionManagerTest, TrackedValuesAreSentAsTexts) {
    auto& attribution = ActiveScene().CreateObject("AttributionManager").AddComponent<AttributionManager>();
    attribution.SetSink(sink_);
    attribution.TrackEvent({{"level", 3}, {"name", "Zeta \"7\""}, {"rate", 0.5}}, "custom_event");
    attribution.TrackAdWatched();
    attribution.TrackSecondSession();

    // No frame has run, so the three events come from the three calls alone; the assertion also
    // keeps the indexing below in range.
    ASSERT_EQ(sink_->events.size(), 3u);
    EXPECT_EQ(sink_->events[0].service, "attribution");
    EXPECT_EQ(sink_->events[0].name, "custom_event");
    EXPECT_EQ(json(sink_->events[0].parameters), json({{"level", "3"}, {"name", "Zeta \"7\""}, {"rate", "0.5"}}));
    EXPECT_TRUE(log_->Contains("TrackEvent custom_event with 3 values"));
    EXPECT_EQ(sink_->events[1].name, "ad_watched");
    EXPECT_TRUE(sink_->events[1].parameters.empty());
    EXPECT_TRUE(log_->Contains("TrackEvent ad_watched with 0 values"));
    EXPECT_EQ(sink_->events[2].name, "session_start_d2");
}

TEST_F(AttributionManagerTest, StaysAcrossSceneLoadsAndWritesToTheSharedFile) {
    analytics_test::TempDir dir;
    engine::DataFolder::Set(dir.path);
    engine::SceneManager::Register("Other", [](engine::Scene&) {});
    ActiveScene().CreateObject("AttributionManager").AddComponent<AttributionManager>();
    // The load replaces the scene the object was created in, so finding the component afterwards
    // shows that it outlived its scene.
    engine_->Scenes().LoadSceneAsync("Other");
    Frames(2);

    auto* attribution = engine_->Scenes().FindObjectOfType<AttributionManager>(true);
    ASSERT_NE(attribution, nullptr);
    attribution->TrackAdWatched();
    auto lines = analytics_test::ReadEvents(dir.path + "/analytics.jsonl");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["service"], "attribution");
    EXPECT_EQ(lines[0]["event"], "ad_watched");
}
