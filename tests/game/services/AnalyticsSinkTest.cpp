/*
 * Runs FileAnalyticsSink against real files in a temporary folder and checks both what reaches the
 * file and what reaches the log. Each test reports events through one or more sinks, then reads
 * the file back as one JSON object per line, or counts the captured log entries. Together the
 * tests hold the sink to a rule: bad text or an unusable path costs at most the file line, while
 * Report doesn't throw and the event is still logged.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "game/services/AnalyticsSink.h"
#include "tests/game/services/AnalyticsTestSupport.h"

using namespace zaridid;
using analytics_test::ReadEvents;
using analytics_test::ReadLines;
using analytics_test::TempDir;
using nlohmann::json;

namespace {
// The fixed service and time 42 let a test compare a whole written line. Params default to an
// empty object, so an event without any is written with {} and not null.
AnalyticsEvent Event(std::string name, AnalyticsParams params = AnalyticsParams::object()) {
    return {"analytics", std::move(name), std::move(params), 42};
}

// Counts entries, not occurrences: each comparison adds 0 or 1, and the level must match exactly.
int CountContaining(const engine::MemoryLogSink& log, engine::LogLevel level, std::string_view text) {
    int n = 0;
    for (auto& e : log.entries) n += e.level == level && e.text.find(text) != std::string::npos;
    return n;
}
}  // namespace

TEST(AnalyticsSinkTest, OddTextSurvivesTheRoundTripOnOneLine) {
    const std::vector<std::string> texts = {
        "say \"hi\"",           "back\\slash",      "line1\nline2\r\nline3", "tab\tbell\x07nul-less\x01",
        "Привет, мир",          "日本語のテキスト", "🚀 über café",          "</script><b>{\"a\":1}</b>",
        "",
    };
    TempDir dir;
    FileAnalyticsSink sink(dir.path + "/analytics.jsonl");
    for (const std::string& t : texts) sink.Report(Event("social_link", {{"network", t}, {"source", t}}));

    std::vector<json> lines = ReadEvents(sink.Path());
    // Stops the test on a mismatch, because the loop below indexes lines by the position in texts.
    ASSERT_EQ(lines.size(), texts.size()) << "a text broke a line in two";
    for (size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(lines[i]["params"]["network"], texts[i]);
        EXPECT_EQ(lines[i]["params"]["source"], texts[i]);
    }
}

TEST(AnalyticsSinkTest, BrokenUtf8IsReplacedNotThrown) {
    TempDir dir;
    engine::ScopedLogCapture log;
    FileAnalyticsSink sink(dir.path + "/analytics.jsonl");
    EXPECT_NO_THROW(sink.Report(Event("offer", {{"offer_name", std::string("bad\xff\xfe name")}})));
    std::vector<json> lines = ReadEvents(sink.Path());
    ASSERT_EQ(lines.size(), 1u);
    // 0xFF and 0xFE can't occur in UTF-8, so each becomes its own U+FFFD (EF BF BD) and the text
    // around them stays.
    EXPECT_EQ(lines[0]["params"]["offer_name"], "bad\xEF\xBF\xBD\xEF\xBF\xBD name");
    EXPECT_TRUE(log->Contains("[analytics] offer"));
}

TEST(AnalyticsSinkTest, UnwritablePlacesAreReportedOnceAndEventsStillLogged) {
    TempDir dir;
    std::ofstream(dir.path + "/plain-file") << "x";
    std::filesystem::create_directory(dir.path + "/a-folder");
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"missing folder", dir.path + "/no/such/folder/analytics.jsonl"},
        {"parent is a file", dir.path + "/plain-file/analytics.jsonl"},
        {"path is a folder", dir.path + "/a-folder"},
    };
    for (auto& [what, path] : cases) {
        SCOPED_TRACE(what);
        // A new capture for each path keeps the counts below from including an earlier case's
        // entries.
        engine::ScopedLogCapture log;
        FileAnalyticsSink sink(path);
        for (int i = 0; i < 3; ++i) EXPECT_NO_THROW(sink.Report(Event("level_up", {{"level", i}})));
        EXPECT_EQ(CountContaining(*log, engine::LogLevel::Warning, "cannot write events to " + path), 1);
        EXPECT_EQ(CountContaining(*log, engine::LogLevel::Debug, "[analytics] level_up"), 3);
    }
    // The sink must not create missing parent folders itself.
    EXPECT_FALSE(engine::Files::Exists(dir.path + "/no"));
}

TEST(AnalyticsSinkTest, WritingResumesWhenTheFolderAppears) {
    TempDir dir;
    engine::ScopedLogCapture log;
    FileAnalyticsSink sink(dir.path + "/later/analytics.jsonl");
    sink.Report(Event("tutorial", {{"step", 100}}));
    // Step 100 was reported before the folder existed and is dropped, not queued, so the file
    // starts with step 200.
    std::filesystem::create_directory(dir.path + "/later");
    sink.Report(Event("tutorial", {{"step", 200}}));
    sink.Report(Event("tutorial", {{"step", 300}}));

    std::vector<json> lines = ReadEvents(sink.Path());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["params"]["step"], 200);
    EXPECT_EQ(lines[1]["params"]["step"], 300);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Info, "writing events to " + sink.Path() + " again"));
}

TEST(AnalyticsSinkTest, AppendsAfterWhatIsThereAndMendsATornLastLine) {
    TempDir dir;
    std::string path = dir.path + "/analytics.jsonl";
    // With no newline at the end, the first report has to start a new line, or its JSON would be
    // glued to the torn text. That gives five lines: the old one, the torn one and three events.
    std::ofstream(path) << "{\"event\":\"old\"}\n{\"event\":\"torn";  // a crash mid-line
    FileAnalyticsSink first(path);
    FileAnalyticsSink second(path);  // analytics and attribution share the file
    first.Report(Event("level_up", {{"level", 2}}));
    second.Report({"attribution", "ad_watched", AnalyticsParams::object(), 43});
    first.Report(Event("level_up", {{"level", 3}}));

    std::vector<std::string> lines = ReadLines(path);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "{\"event\":\"old\"}");
    EXPECT_EQ(lines[1], "{\"event\":\"torn");
    // Compared as text, so the order of the keys and the lack of spaces are part of the format.
    EXPECT_EQ(lines[2], R"({"time":42,"service":"analytics","event":"level_up","params":{"level":2}})");
    EXPECT_EQ(lines[3], R"({"time":43,"service":"attribution","event":"ad_watched","params":{}})");
    EXPECT_EQ(json::parse(lines[4])["params"]["level"], 3);
}
