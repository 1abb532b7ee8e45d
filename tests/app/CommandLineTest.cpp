/*
 * Calls the parser directly, without starting the game. Each case passes the arguments without a
 * program name and reads back ok, then the options or the error. Where options are checked, ok is
 * asserted first, since they mean nothing after a failed parse.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

using zaridid::ParseCommandLine;

TEST(CommandLineTest, ReadsEveryFlag) {
    auto r = ParseCommandLine({"--headless", "--seconds", "600", "--data-dir", "/tmp/d", "--screenshot", "s.png",
                               "--size", "1080x1920", "--lang", "zh-t", "--fast-clock", "60"});
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_TRUE(r.options.headless);
    EXPECT_DOUBLE_EQ(*r.options.seconds, 600);
    EXPECT_EQ(r.options.dataDir, "/tmp/d");
    EXPECT_EQ(r.options.screenshot, "s.png");
    EXPECT_EQ(r.options.width, 1080);
    EXPECT_EQ(r.options.height, 1920);
    EXPECT_EQ(r.options.lang, "zh-t");
    EXPECT_DOUBLE_EQ(r.options.fastClock, 60);
}

TEST(CommandLineTest, DefaultsToAPortraitWindow) {
    auto r = ParseCommandLine({});
    ASSERT_TRUE(r.ok);
    EXPECT_FALSE(r.options.headless);
    // Cross-multiplied to test 9:16 in whole numbers: 540 × 960 gives 8640 on both sides.
    EXPECT_EQ(r.options.width * 16, r.options.height * 9);
}

// Every language of the game is taken, by its own code or a system locale; any other is an
// error that lists the codes, and the help names every flag.
TEST(CommandLineTest, TakesTheGamesLanguagesAndNamesTheCodesForAnyOther) {
    for (const char* code : {"en", "ru", "es-eu", "es-la", "pt-br", "pt-eu", "fr", "de", "ja", "ko", "zh-s", "zh-t",
                             "it", "th", "de_DE.UTF-8", "zh_TW"}) {
        EXPECT_TRUE(ParseCommandLine({"--lang", code}).ok) << code;
    }
    const auto r = ParseCommandLine({"--lang", "xx"});
    ASSERT_FALSE(r.ok);
    EXPECT_NE(r.error.find("en ru es-eu es-la pt-br pt-eu fr de ja ko zh-s zh-t it th"), std::string::npos) << r.error;
    const std::string help = zaridid::Help();
    for (const char* flag : {"--data-dir", "--headless", "--seconds", "--screenshot", "--size", "--lang", "--fast-clock",
                             "--help"}) {
        EXPECT_NE(help.find(flag), std::string::npos) << flag;
    }
}

TEST(CommandLineTest, RejectsWhatItCannotRead) {
    // Several entries are nearly right. "540x960x" begins with a good size, so trailing text must
    // be refused; "nan" reads as a number but is not less than zero, so a plain check for
    // negatives would let it pass; "tr" is a real language code, only not one of the game's.
    const std::vector<std::vector<std::string>> bad = {
        {"--no-such-flag"}, {"--seconds"},          {"--seconds", "abc"},   {"--seconds", "-1"},
        {"--size", "540"},  {"--size", "10x10"},    {"--size", "540x960x"}, {"--fast-clock", "0"},
        {"--data-dir"},     {"--lang", ""},         {"--seconds", "nan"},   {"--size", "1e9x1"},
        {"--lang", "xx"},   {"--lang", "tr"}};
    for (auto& args : bad) {
        auto r = ParseCommandLine(args);
        EXPECT_FALSE(r.ok) << args[0] << (args.size() > 1 ? " " + args[1] : "");
        EXPECT_FALSE(r.error.empty());
    }
}
