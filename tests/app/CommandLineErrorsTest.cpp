// The desktop binary as a user starts it: what it says and the status it exits with for a
// command line it cannot follow, with no display, and for --help.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>


namespace {

struct Outcome {
    int status = -1;
    std::string output;  // stdout and stderr
};

std::string Quoted(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// Starts the game with `args`; `env` is given to env(1) first ("-u NAME" unsets NAME).
Outcome Start(const std::vector<std::string>& args, const std::string& env = "") {
    std::string cmd = "env " + env + " SDL_AUDIODRIVER=dummy " + Quoted(ZARIDID_BINARY);
    for (const std::string& a : args) cmd += " " + Quoted(a);
    Outcome r;
    FILE* p = popen((cmd + " 2>&1").c_str(), "r");
    if (!p) return r;
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, p)) > 0;) r.output.append(buffer, n);
    const int raw = pclose(p);
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return r;
}

TEST(CommandLineErrorsTest, WhatCannotBeFollowedExitsTwoAndSaysWhy) {
    const std::string data = testing::TempDir() + "zaridid-cli-errors";
    const struct {
        std::vector<std::string> args;
        std::string env;
        std::string says;
    } cases[] = {
        {{"--no-such-flag"}, "", "unknown argument '--no-such-flag'"},
        {{"--lang", "xx"}, "", "use one of: en ru es-eu es-la pt-br pt-eu fr de ja ko zh-s zh-t it th"},
        {{"--lang"}, "", "--lang needs a locale code"},
        {{"--seconds", "soon"}, "", "--seconds needs a number of seconds"},
        {{"--size", "10x10"}, "", "--size needs WIDTHxHEIGHT"},
        {{"--fast-clock", "0"}, "", "--fast-clock needs a factor > 0"},
        {{"--data-dir"}, "", "--data-dir needs a folder"},
        // No display and no --headless: said, not a game running without a window.
        {{"--seconds", "1", "--data-dir", data}, "-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER",
         "use --headless on a machine without a display"},
    };
    for (const auto& c : cases) {
        const Outcome r = Start(c.args, c.env);
        const std::string what = c.args.front() + (c.args.size() > 1 ? " " + c.args[1] : "");
        EXPECT_EQ(r.status, 2) << what << "\n" << r.output;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << what << "\n" << r.output;
    }
}

TEST(CommandLineErrorsTest, HelpListsEveryFlagAndExitsZero) {
    const Outcome r = Start({"--help"});
    EXPECT_EQ(r.status, 0);
    for (const char* flag : {"--data-dir", "--headless", "--seconds", "--screenshot", "--size", "--lang", "--fast-clock",
                             "--verbose", "--help"}) {
        EXPECT_NE(r.output.find(flag), std::string::npos) << flag;
    }
}

// The default log holds what a user can act on; the internal traces need --verbose.
TEST(CommandLineErrorsTest, TheLogShowsInternalTracesOnlyWhenVerbose) {
    // New games, so every start-up step runs.
    const std::string data = testing::TempDir() + "zaridid-cli-log";
    std::filesystem::remove_all(data + "-plain");
    std::filesystem::remove_all(data + "-verbose");
    const Outcome plain = Start({"--headless", "--seconds", "1", "--data-dir", data + "-plain"});
    const Outcome verbose = Start({"--headless", "--seconds", "1", "--data-dir", data + "-verbose", "--verbose"});
    ASSERT_EQ(plain.status, 0) << plain.output;
    ASSERT_EQ(verbose.status, 0) << verbose.output;
    for (const char* line : {"starting, data folder", "Session summary", "quit after"}) {
        EXPECT_NE(plain.output.find(line), std::string::npos) << line << "\n" << plain.output;
    }
    for (const char* trace : {"[Core] ", "[analytics]", "money box check start"}) {
        EXPECT_EQ(plain.output.find(trace), std::string::npos) << trace << "\n" << plain.output;
        EXPECT_NE(verbose.output.find(trace), std::string::npos) << trace << "\n" << verbose.output;
    }
}

}  // namespace
