/*
 * Checks the file, preferences and locale helpers, using real files in throwaway folders under
 * /tmp. The file tests cover whole replacement, a blocked write and the read limit. The
 * preferences tests open the store on a file, then close and reopen it or hand it broken JSON.
 * Prefs is reached through static calls, so its state is shared by the process, and each test that
 * opens it closes it again.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/Files.h"
#include "engine/platform/Prefs.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {
// mkdtemp rewrites the XXXXXX in place, so the template has to be a writable array, not a string
// literal. The destructor removes the folder with its contents, so tests need no cleanup of their
// own.
struct TempDir {
    TempDir() {
        char tmpl[] = "/tmp/zaridid-test-XXXXXX";
        path = mkdtemp(tmpl);
    }
    ~TempDir() { fs::remove_all(path); }
    std::string path;
};
}  // namespace

TEST(FilesTest, WriteAtomicReplacesWholeAndLeavesNoTemp) {
    TempDir dir;
    std::string file = dir.path + "/save";
    ASSERT_TRUE(Files::WriteAtomic(file, "first"));
    ASSERT_TRUE(Files::WriteAtomic(file, "second, longer"));
    EXPECT_EQ(*Files::ReadText(file), "second, longer");
    EXPECT_FALSE(Files::Exists(file + ".temp"));
}

TEST(FilesTest, FailedWriteKeepsTheOldFileAndSaysWhy) {
    TempDir dir;
    std::string file = dir.path + "/save";
    ASSERT_TRUE(Files::WriteAtomic(file, "good"));
    // A folder where the temp file should go makes the write fail.
    fs::create_directory(file + ".temp");
    std::string error;
    EXPECT_FALSE(Files::WriteAtomic(file, "bad", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(*Files::ReadText(file), "good");
}

TEST(FilesTest, ReadTextRefusesFilesOverTheLimit) {
    TempDir dir;
    std::string file = dir.path + "/big";
    ASSERT_TRUE(Files::WriteAtomic(file, std::string(1000, 'x')));
    // The limit is inclusive: 1000 bytes are refused at 999 and read at 1000. A missing file gives
    // an empty result too.
    EXPECT_FALSE(Files::ReadText(file, 999));
    EXPECT_TRUE(Files::ReadText(file, 1000));
    EXPECT_FALSE(Files::ReadText(dir.path + "/missing"));
}

TEST(PrefsTest, ValuesSurviveReopenAndTypesDoNotMix) {
    TempDir dir;
    std::string file = dir.path + "/prefs.json";
    Prefs::Open(file);
    EXPECT_EQ(Prefs::GetInt("FPS60", 1), 1);
    Prefs::SetInt("FPS60", 0);
    Prefs::SetFloat("volume", 0.25f);
    Prefs::SetString("name", "zed");
    EXPECT_TRUE(Prefs::Dirty());
    Prefs::Close();
    Prefs::Open(file);
    EXPECT_EQ(Prefs::GetInt("FPS60", 1), 0);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("volume"), 0.25f);
    EXPECT_EQ(Prefs::GetString("name"), "zed");
    // A key stored with another type behaves like an absent one, so the caller's default of 7
    // comes back.
    EXPECT_EQ(Prefs::GetInt("name", 7), 7) << "a string is not an int";
    Prefs::DeleteKey("name");
    EXPECT_FALSE(Prefs::HasKey("name"));
    Prefs::Close();
}

TEST(PrefsTest, DamagedFileIsKeptAsideAndTheStoreStartsEmpty) {
    TempDir dir;
    std::string file = dir.path + "/prefs.json";
    // The closing brace is missing, so this is not valid JSON. FPS60 must then read as the default
    // 1, not as the 0 in the text.
    ASSERT_TRUE(Files::WriteAtomic(file, "{\"FPS60\": 0"));
    ScopedLogCapture log;
    Prefs::Open(file);
    EXPECT_EQ(Prefs::GetInt("FPS60", 1), 1);
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "damaged"));
    bool keptAside = false;
    // rfind with position 0 can match only at the start of the name, which makes this a prefix
    // test.
    for (auto& e : fs::directory_iterator(dir.path))
        keptAside |= e.path().filename().string().rfind("prefs.json.corrupt-", 0) == 0;
    EXPECT_TRUE(keptAside);
    Prefs::Close();
}

// Region, encoding and short suffixes are mixed here; the region decides only between the two
// Chinese scripts. The C locale counts as English, an unlisted language as "Unknown".
TEST(DeviceInfoTest, LocaleCodesMapToSystemLanguages) {
    struct Case {
        const char* code;
        const char* language;
    } cases[] = {{"de_DE.UTF-8", "German"},          {"pt_BR.UTF-8", "Portuguese"},
                 {"es-la", "Spanish"},               {"zh_TW.UTF-8", "Chinese (Traditional)"},
                 {"zh-t", "Chinese (Traditional)"},  {"zh_CN.UTF-8", "Chinese (Simplified)"},
                 {"zh-s", "Chinese (Simplified)"},   {"th", "Thai"},
                 {"C.UTF-8", "English"},             {"tr_TR", "Turkish"},
                 {"xx_YY", "Unknown"}};
    for (auto& c : cases) EXPECT_EQ(DeviceInfo::LanguageFromLocale(c.code), c.language) << c.code;
}
