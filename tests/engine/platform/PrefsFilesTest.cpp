#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <sys/stat.h>

#include "engine/core/Log.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/Files.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Resources.h"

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

// A pipe, a folder or a socket where a file should be is never read or written as one, and
// never holds the game: a pipe with no writer would block a plain open() for ever.
TEST(FilesTest, OnlyRegularFilesAreReadAndAPipeNeverBlocks) {
    TempDir dir;
    const std::string pipe = dir.path + "/save", folder = dir.path + "/prefs.json";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    fs::create_directory(folder);
    for (const std::string& path : {pipe, folder}) {
        SCOPED_TRACE(path);
        EXPECT_TRUE(Files::Exists(path));
        EXPECT_FALSE(Files::IsRegularFile(path));
        EXPECT_FALSE(Files::ReadText(path));
    }
    // Writing into the pipe fails at once; the atomic write replaces it with a file.
    std::string error;
    EXPECT_FALSE(Files::WriteDurable(pipe, "x", &error));
    EXPECT_NE(error.find("open"), std::string::npos) << error;
    ASSERT_EQ(::mkfifo((dir.path + "/log.temp").c_str(), 0600), 0);
    EXPECT_FALSE(Files::WriteAtomic(dir.path + "/log", "line")) << "its temp is a pipe";
    EXPECT_TRUE(Files::WriteAtomic(pipe, "good"));
    EXPECT_EQ(*Files::ReadText(pipe), "good");
    // The log file too: a pipe there leaves the log silent and the game running.
    ASSERT_EQ(::mkfifo((dir.path + "/log.txt").c_str(), 0600), 0);
    FileLogSink sink(dir.path + "/log.txt");
    sink.Write(LogLevel::Info, "not blocked");
}

// The log never grows past its limit: the full file becomes "log.txt.1" (one old file kept)
// and a new one starts, also when the game starts with a full one.
TEST(LogFileTest, AFullLogIsRotatedKeepingOneOldFile) {
    TempDir dir;
    const std::string path = dir.path + "/log.txt";
    {
        FileLogSink sink(path, 200);
        for (int i = 0; i < 30; ++i) sink.Write(LogLevel::Info, "line " + std::to_string(i) + " of the first run");
    }
    EXPECT_LT(fs::file_size(path), 200u);
    EXPECT_LT(fs::file_size(path + ".1"), 250u);
    EXPECT_NE(Files::ReadText(path)->find("line 29"), std::string::npos) << "the newest lines are in the log";
    EXPECT_FALSE(fs::exists(path + ".2"));
    // A start with a log already at the limit begins a new one.
    ASSERT_TRUE(Files::WriteAtomic(path, std::string(300, 'x')));
    FileLogSink sink(path, 200);
    sink.Write(LogLevel::Info, "fresh");
    EXPECT_EQ(*Files::ReadText(path), "[info] fresh\n");
    EXPECT_EQ(fs::file_size(path + ".1"), 300u);
}

// A folder named like a resource (with or without its extension) is no resource.
TEST(ResourcesTest, AFolderWhereAResourceShouldBeIsNotFound) {
    TempDir dir;
    const std::string root = Resources::Root();
    Resources::SetRoot(dir.path);
    fs::create_directories(dir.path + "/Sprites/icon.svg");
    fs::create_directories(dir.path + "/Sprites/bare");
    ASSERT_TRUE(Files::WriteAtomic(dir.path + "/Sprites/ok.svg", "<svg/>"));
    EXPECT_FALSE(Resources::FindFile("Sprites/icon", {".svg", ".png"}));
    EXPECT_FALSE(Resources::FindFile("Sprites/bare", {".svg"}));
    EXPECT_EQ(Resources::FindFile("Sprites/ok", {".svg"}), dir.path + "/Sprites/ok.svg");
    Resources::SetRoot(root);
}

// A preferences file that cannot be written is reported once, and the frame loop's save
// waits before it tries again instead of writing (and logging) every frame.
TEST(PrefsTest, AFailingWriteIsLoggedOnceAndTheFrameLoopWaitsBeforeTryingAgain) {
    TempDir dir;
    const std::string file = dir.path + "/prefs.json";
    ScopedLogCapture log;
    Prefs::Open(file);
    Prefs::SetInt("MUSIC", 0);
    fs::create_directory(file + ".temp");  // the write's temp cannot be made
    for (int frame = 0; frame < 600; ++frame) EXPECT_FALSE(Prefs::SaveIfDue());
    int errors = 0;
    for (const auto& e : log->entries) errors += e.text.find("preferences not saved") != std::string::npos;
    EXPECT_EQ(errors, 1);
    EXPECT_TRUE(Prefs::Dirty()) << "nothing is lost: the change waits";
    fs::remove(file + ".temp");
    EXPECT_FALSE(Prefs::SaveIfDue()) << "within the wait after a failure";
    EXPECT_TRUE(Prefs::Save()) << "an explicit save (the quit) tries at once";
    EXPECT_TRUE(log->Contains("preferences saved again"));
    Prefs::Close();
    Prefs::Open(file);
    EXPECT_EQ(Prefs::GetInt("MUSIC", 1), 0);
    Prefs::Close();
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
