/*
 * Checks that analytics events leave AnalyticsManager with the right name, parameters, number
 * types and time. An event sent through a manager in the test scene gets the group name added as
 * ab_group and goes to its sink: by default a file of JSON lines in the data folder, or a memory
 * sink the test puts in its place. A second, social sink mirrors the events while SocialSdk is
 * initialised. The clock, the data folder and SocialSdk are shared by the whole process, so the
 * fixture resets them around each test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/platform/DataFolder.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/SocialSdk.h"
#include "tests/game/services/AnalyticsTestSupport.h"
#include "tests/support/EngineFixture.h"

using namespace zaridid;
using analytics_test::ReadEvents;
using analytics_test::TempDir;
using nlohmann::json;

namespace {
// A fixed time in engine ticks, 1.7 billion seconds after the Unix epoch, so the expected time of
// an event can be worked out exactly.
constexpr int64_t kNow = engine::Clock::UNIX_EPOCH_TICKS + 1'700'000'000LL * engine::Clock::TICKS_IN_SECOND;

class AnalyticsManagerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Clock::Install(&clock_);
        SocialSdk::Reset();
    }
    // The clock is uninstalled because clock_ dies with the fixture, and the empty folder path
    // lets the next test start without a data folder.
    void TearDown() override {
        engine::DataFolder::Set("");
        SocialSdk::Reset();
        engine::Clock::Install(nullptr);
        EngineTest::TearDown();
    }
    AnalyticsManager& MakeManager() { return ActiveScene().CreateObject("AnalyticsManager").AddComponent<AnalyticsManager>(); }

    engine::ManualClock clock_{kNow};
};

// Integers and floats are different things to the analytics service.
std::string Kind(const json& v) {
    if (v.is_string()) return "string";
    // True for signed and unsigned alike, so a parsed 1800 and the literal 1800 are both "int".
    if (v.is_number_integer()) return "int";
    if (v.is_number_float()) return "float";
    return v.type_name();
}

struct CatalogueRow {
    const char* event;
    std::function<void(AnalyticsManager&)> send;
    json params;  // without "ab_group"
};

const std::vector<CatalogueRow>& Catalogue() {
    static const std::vector<CatalogueRow> rows = {
        {"tutorial", [](AnalyticsManager& a) { a.SendTutorialEvent(1800); }, {{"step", 1800}}},
        {"level_up", [](AnalyticsManager& a) { a.SendEventLevelUp(7); }, {{"level", 7}}},
        {"planet_unlock", [](AnalyticsManager& a) { a.SendPlanetUnlockEvent(3); }, {{"planet_id", 3}}},
        {"welcome_back_show", [](AnalyticsManager& a) { a.SendWelcomeBackShow(); }, json::object()},
        {"video_ads_loaded", [](AnalyticsManager& a) { a.SendVideoAdsLoaded("inter_unit_1", 0.3f); },
         {{"placement", "inter_unit_1"}, {"sec", 0.3}}},
        {"video_ads_watch",
         [](AnalyticsManager& a) { a.SendVideoAdsEvent(AdsPlacement::ads_window_booster, AdsResult::watched, "x4"); },
         {{"placement", "ads_window_booster"}, {"result", "watched"}, {"object_id", "x4"}}},
        {"video_ads_cancel", [](AnalyticsManager& a) { a.SendVideoAdsCancel(""); }, {{"objectId", ""}}},
        {"instertial_ads_not_ready", [](AnalyticsManager& a) { a.SendInstertialNotReady(4); },
         {{"timesPerSession", 4}}},
        {"offer",
         [](AnalyticsManager& a) { a.SendOfferEvent("starter_pack", 4.99f, "MoneySoft_1000//MoneyHard_50", 0, 0, "show"); },
         {{"offer_name", "starter_pack"},
          {"offer_price", 4.99},
          {"offer_content", "MoneySoft_1000//MoneyHard_50"},
          {"offer_duration", 0},
          {"offer_purchase_time", 0},
          {"offer_action", "show"}}},
        {"social_link", [](AnalyticsManager& a) { a.SendSocialLink("instagram", "unknown"); },
         {{"network", "instagram"}, {"source", "unknown"}}},
        {"instagram_map_button", [](AnalyticsManager& a) { a.SendInstagramMapButton(); }, json::object()},
        {"crosspromo", [](AnalyticsManager& a) { a.SendCrossPromoAction("open"); }, {{"action", "open"}}},
    };
    return rows;
}
}  // namespace

TEST_F(AnalyticsManagerTest, EveryCatalogueEventIsWrittenAsOneLineWithItsParameters) {
    TempDir dir;
    engine::DataFolder::Set(dir.path + "/");
    AnalyticsManager& analytics = MakeManager();
    analytics.SetGroupNameSource([] { return std::string("group_b"); });

    for (const CatalogueRow& row : Catalogue()) {
        // The clock steps before the send, so line i is stamped i + 1 seconds after kNow: the
        // first 1 s, the twelfth 12 s.
        clock_.AdvanceSeconds(1);
        row.send(analytics);
        EXPECT_TRUE(log_->Contains(std::string("[analytics] ") + row.event)) << row.event;
    }

    std::vector<json> lines = ReadEvents(dir.path + "/analytics.jsonl");
    // Stops here on a wrong count, as the loop below indexes the catalogue by line.
    ASSERT_EQ(lines.size(), Catalogue().size());
    for (size_t i = 0; i < lines.size(); ++i) {
        const CatalogueRow& row = Catalogue()[i];
        const json& line = lines[i];
        SCOPED_TRACE(row.event);
        EXPECT_EQ(line["event"], row.event);
        EXPECT_EQ(line["service"], "analytics");
        EXPECT_EQ(line["time"], kNow + int64_t(i + 1) * engine::Clock::TICKS_IN_SECOND);

        json expected = row.params;
        expected["ab_group"] = "group_b";
        const json& params = line["params"];
        EXPECT_EQ(params, expected);
        // The comparison above takes 7 and 7.0 as equal; this loop tells them apart by kind.
        for (auto it = expected.begin(); it != expected.end(); ++it)
            EXPECT_EQ(Kind(params[it.key()]), Kind(it.value())) << it.key();
    }
}

TEST_F(AnalyticsManagerTest, EveryPlacementAndResultIsSentByName) {
    auto sink = std::make_shared<MemoryAnalyticsSink>();
    AnalyticsManager& analytics = MakeManager();
    analytics.SetSink(sink);
    const std::vector<std::pair<AdsPlacement, std::string>> placements = {
        {AdsPlacement::periodic, "periodic"},         {AdsPlacement::money_box, "money_box"},
        {AdsPlacement::free_chest, "free_chest"},     {AdsPlacement::ads_window_booster, "ads_window_booster"},
        {AdsPlacement::map_bubble, "map_bubble"},     {AdsPlacement::free_card, "free_card"},
    };
    // The name doubles as the object id. Canceled is the result checked here; the catalogue covers
    // watched.
    for (auto& [placement, name] : placements) analytics.SendVideoAdsEvent(placement, AdsResult::canceled, name);
    ASSERT_EQ(sink->events.size(), placements.size());
    for (size_t i = 0; i < placements.size(); ++i) {
        EXPECT_EQ(sink->events[i].parameters["placement"], placements[i].second);
        EXPECT_EQ(sink->events[i].parameters["result"], "canceled");
    }
}

TEST_F(AnalyticsManagerTest, AbGroupGoesToTheAnalyticsServiceAndTheMirrorFollowsIt) {
    auto sink = std::make_shared<MemoryAnalyticsSink>();
    auto social = std::make_shared<MemoryAnalyticsSink>();
    AnalyticsManager& analytics = MakeManager();
    analytics.SetSink(sink);
    analytics.SetSocialLog(social);
    std::string group = "control";
    // Captured by reference, so the assignment below changes what the source returns. The second
    // event carrying test_a shows that the name is asked for again at a later send and not kept
    // from the first.
    analytics.SetGroupNameSource([&group] { return group; });
    SocialSdk::Init(nullptr);

    analytics.SendEventLevelUp(2);
    group = "test_a";  // the remote settings arrived later
    analytics.SendEventLevelUp(3);
    ASSERT_EQ(sink->events.size(), 2u);
    EXPECT_EQ(sink->events[0].parameters["ab_group"], "control");
    EXPECT_EQ(sink->events[1].parameters["ab_group"], "test_a");
    ASSERT_EQ(social->events.size(), 2u);
    EXPECT_EQ(social->events[1].name, "level_up");
    EXPECT_EQ(social->events[1].parameters, sink->events[1].parameters);

    // Without the analytics service the mirror gets the map as the caller made it.
    analytics.SetSink(nullptr);
    // The group name is added on the way to the analytics sink. With that sink gone the mirror
    // still gets the event, its third, but without ab_group.
    analytics.SendPlanetUnlockEvent(5);
    ASSERT_EQ(social->events.size(), 3u);
    EXPECT_EQ(json(social->events[2].parameters), json({{"planet_id", 5}}));

    // The mirror is used only while the social network is initialised.
    SocialSdk::Reset();
    analytics.SetSink(sink);
    analytics.SendTutorialEvent(100);
    // The mirror stays at 3. The main sink missed the planet event, so it goes from 2 to 3 with
    // this one.
    EXPECT_EQ(social->events.size(), 3u);
    EXPECT_EQ(sink->events.size(), 3u);
}

TEST_F(AnalyticsManagerTest, WithoutGroupSourceTheGroupIsEmptyButPresent) {
    auto sink = std::make_shared<MemoryAnalyticsSink>();
    AnalyticsManager& analytics = MakeManager();
    analytics.SetSink(sink);
    analytics.SendWelcomeBackShow();
    ASSERT_EQ(sink->events.size(), 1u);
    EXPECT_EQ(json(sink->events[0].parameters), json({{"ab_group", ""}}));
}

TEST_F(AnalyticsManagerTest, WithoutDataFolderEventsGoToTheLogOnly) {
    AnalyticsManager& analytics = MakeManager();
    // No sink was set, so this is the manager's own default.
    auto* file = dynamic_cast<FileAnalyticsSink*>(analytics.Sink());
    ASSERT_NE(file, nullptr);
    EXPECT_TRUE(file->Path().empty());
    analytics.SendCrossPromoAction("banner");
    // ab_group comes after action although it sorts before it: it is appended to the caller's
    // parameters and their order is kept.
    EXPECT_TRUE(log_->Contains("[analytics] crosspromo {\"action\":\"banner\",\"ab_group\":\"\"}"));
    // Having no folder is a normal state for the file sink, not a failed write.
    EXPECT_FALSE(log_->Contains(engine::LogLevel::Warning, "cannot write"));
}
