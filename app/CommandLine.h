// CommandLine.h — the flags of the desktop binary.
//
//   auto parsed = ParseCommandLine(argc, argv);
//   if (!parsed.ok) { fputs(parsed.error.c_str(), stderr); fputs(Usage(), stderr); return 2; }
//
// Parsing only: nothing here touches files or the screen.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zaridid {

struct Options {
    std::string dataDir;           // empty: $XDG_DATA_HOME/zaridid
    bool headless = false;
    std::optional<double> seconds;  // run this much game time, then quit
    std::string screenshot;         // PNG path written after the run
    int width = 540, height = 960;
    bool sizeGiven = false;
    std::string lang;               // locale code overriding the system language
    double fastClock = 1.0;
    bool help = false;
    bool verbose = false;           // the log shows internal traces too
};

struct ParseResult {
    bool ok = true;
    std::string error;
    Options options;
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
const char* Usage();
// Every flag with what it does, for --help.
const char* Help();
// $XDG_DATA_HOME/zaridid, or ~/.local/share/zaridid.
std::string DefaultDataDir();

}  // namespace zaridid
