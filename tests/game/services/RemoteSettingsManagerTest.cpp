/*
 * Runs the remote settings manager once for each state its settings file can be in: absent, good,
 * damaged in several ways, or not a regular file. Each case puts the file in place, creates the
 * manager, checks that the defaults hold at first, then changes scene and runs frames until the
 * answer has arrived. The log lines and the resulting values are compared with the case. Values
 * and errors are checked together because a bad config must leave the earlier values whole, except
 * where only the rank timeouts are malformed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/services/RemoteSettingsManager.h"
#include "tests/game/save/SaveTestSupport.h"
#include "tests/support/EngineFixture.h"

using namespace zaridid;
using engine::LogLevel;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// What sits at "remote_settings.json" in the data folder.
struct FileAtPath {
    // None is the default, so a case written with {} has no file at all.
    enum Kind { None, Text, Directory, Pipe } kind = None;
    std::string text;
};
FileAtPath Text(std::string text) { return {FileAtPath::Text, std::move(text)}; }
// Settings whose "ads_config_android" holds `config`.
FileAtPath AdsConfig(const std::string& config) {
    // The config goes in as a text, not as an object: dump escapes its quotes, giving JSON inside
    // a JSON string. A broken config can therefore sit in a settings file that parses well.
    return Text(nlohmann::json({{RemoteSettingsManager::ADS_CONFIG_KEY, config}}).dump());
}

struct Values {
    std::string groupName;
    int defaultTimeout;
    int timeoutBetweenRewardedAds;
    std::vector<int> parsedTimeouts;
};
// Cases that must change nothing expect exactly these values, and the good file's case shows that
// the member it lacks, timeoutBetweenRewardedAds, stays at 30.
const Values kDefaults{"default", 90, 30, {}};

struct Case {
    const char* name;
    FileAtPath file;
    const char* completion;  // what follows "***** GOT NEW REMOTE SETTINGS ****** "
    bool update;             // "***** UPDATE REMOTE SETTINGS ******" follows it
    // Compared as a part of the logged line, so the text around it is free to differ.
    std::string error;       // in the one error line logged; empty: none
    Values after;
};
// GoogleTest finds this by argument type and prints the case's name instead of the bytes of the
// struct.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// The completion texts separate three outcomes: 404 for no file, 400 for a file that cannot be
// used, and 200 for settings that were read. An unusable ads config still ends in 200 and an
// update, because the file around it was good.
const Case kCases[] = {
    {"NoFileKeepsTheDefaults", {}, "false false 404", false, "", kDefaults},
    // A member it lacks keeps its default; 0 is a value (interstitials off), not "absent".
    {"AGoodFileReplacesTheValues",
     AdsConfig(R"({"groupName":"group_b","defaultTimeout":0,"timeoutByCreatureRank":" 5, 60,10 ,120","x":1})"),
     "true true 200", true, "", {"group_b", 0, 30, {5, 60, 10, 120}}},
    {"AFileThatIsNotJsonIsLogged", Text(R"({"ads_config_android": )"), "false false 400", false,
     "malformed JSON", kDefaults},
    {"AFileWithAValueThatIsNotATextIsLogged", Text(R"({"ads_config_android":{"groupName":"b"}})"),
     "false false 400", false, "the value of \"ads_config_android\" is an object, not a text", kDefaults},
    {"ADirectoryAtThePathIsLogged", {FileAtPath::Directory, ""}, "false false 400", false,
     "it is not a regular file", kDefaults},
    // Opening a pipe would wait for a writer: this case hangs when the check is missing.
    {"APipeAtThePathIsLoggedAndNotOpened", {FileAtPath::Pipe, ""}, "false false 400", false,
     "it is not a regular file", kDefaults},
    {"SettingsWithoutAnAdsConfigKeepTheValues", Text(R"({"other":"1"})"), "true true 200", true,
     "Json ads config is empty", kDefaults},
    {"AnEmptyAdsConfigKeepsTheValues", AdsConfig(""), "true true 200", true, "Json ads config is empty", kDefaults},
    // The good member before the bad one must not apply either.
    {"AMemberOfTheWrongTypeKeepsAllTheValues", AdsConfig(R"({"groupName":"group_c","defaultTimeout":"60"})"),
     "true true 200", true,
     "Cannot parse remote ads settings: ads_config_android: defaultTimeout: expected an integer, got a text",
     kDefaults},
    {"AnAdsConfigThatIsNotJsonKeepsTheValues", AdsConfig(R"({"groupName":)"), "true true 200", true,
     "Cannot parse remote ads settings: ads_config_android: malformed JSON", kDefaults},
    {"MalformedRankTimeoutsLeaveTheOtherNewValuesInForce",
     AdsConfig(R"({"groupName":"group_d","defaultTimeout":60,"timeoutByCreatureRank":"5,60,,120"})"),
     "true true 200", true,
     "Cannot parse remote ads settings: timeoutByCreatureRank: \"\" in \"5,60,,120\" is not an integer",
     {"group_d", 60, 30, {}}},
};

class RemoteSettingsManagerTest : public testing_support::EngineTest, public testing::WithParamInterface<Case> {
protected:
    void Put(const FileAtPath& file) {
        std::string path = folder_.Path(LocalRemoteSettings::FILE_NAME);
        switch (file.kind) {
            case FileAtPath::None: break;
            case FileAtPath::Text: folder_.Put(LocalRemoteSettings::FILE_NAME, file.text); break;
            case FileAtPath::Directory: std::filesystem::create_directory(path); break;
            // ASSERT_EQ returns from the function it stands in, which is why Put returns void. A
            // failure here ends Put and marks the test failed, but the test body goes on.
            case FileAtPath::Pipe: ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); break;
        }
    }
    std::vector<std::string> Lines(LogLevel level) {
        std::vector<std::string> out;
        for (const auto& e : log_->entries)
            if (e.level == level) out.push_back(e.text);
        return out;
    }
    // Matches the whole line, so a line with other words after the same beginning is not counted.
    int Count(const std::string& line) {
        int n = 0;
        for (const auto& e : log_->entries) n += e.text == line;
        return n;
    }

    // A member is built before SetUp and destroyed after TearDown, so the folder is there for the
    // whole life of the engine.
    save_test::TempDataFolder folder_;
};

TEST_P(RemoteSettingsManagerTest, TheAdsConfigOfTheFileReplacesTheValuesOnlyWhenItParses) {
    const Case& c = GetParam();
    // The file has to be there before the manager is created, since the manager may look for it
    // from then on.
    Put(c.file);

    ActiveScene().CreateObject("RemoteSettingsManager").AddComponent<RemoteSettingsManager>();
    // A reference, not a copy: the checks at the end read through it, so they also need the
    // manager to update this same object in place.
    const RemoteConfigs& now = RemoteSettingsManager::RemoteConfigs();
    EXPECT_EQ(now.groupName, "default");
    EXPECT_EQ(Count("Remote settings updated default"), 1);
    EXPECT_FALSE(log_->Contains("GOT NEW REMOTE SETTINGS")) << "the service answered before the first frame";

    // The manager's scene goes before its first frame: the answer only arrives if it survived.
    engine::SceneManager::Register("Next", [](engine::Scene&) {});
    engine_->Scenes().LoadSceneAsync("Next");
    Frames(3);

    EXPECT_EQ(Count(std::string("***** GOT NEW REMOTE SETTINGS ****** ") + c.completion), 1);
    EXPECT_EQ(Count("***** UPDATE REMOTE SETTINGS ******"), c.update ? 1 : 0);
    if (c.error.empty()) {
        EXPECT_THAT(Lines(LogLevel::Error), IsEmpty());
    } else {
        // ElementsAre with one matcher demands exactly one error line, so a second error fails the
        // case even if the expected one is there.
        EXPECT_THAT(Lines(LogLevel::Error), ElementsAre(HasSubstr(c.error)));
    }
    EXPECT_EQ(now.groupName, c.after.groupName);
    EXPECT_EQ(now.defaultTimeout, c.after.defaultTimeout);
    EXPECT_EQ(now.timeoutBetweenRewardedAds, c.after.timeoutBetweenRewardedAds);
    // The good file's " 5, 60,10 ,120" must give 5, 60, 10, 120: spaces are dropped and the order
    // is kept, not sorted.
    EXPECT_EQ(now.parsedTimeouts, c.after.parsedTimeouts);
}

// The case names become part of the test names, so they must be unique and made of letters, digits
// and underscores only.
INSTANTIATE_TEST_SUITE_P(RemoteSettings, RemoteSettingsManagerTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
