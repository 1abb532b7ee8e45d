// The desktop entry point: parse the command line and run the game.
#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameApp.h"

// Errors are checked before help, so a bad argument next to --help still exits with 2. Help goes
// to stdout and returns before RunGame, so asking for it creates no data folder.
int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    auto parsed = zaridid::ParseCommandLine(args);
    if (!parsed.ok) {
        std::fputs(parsed.error.c_str(), stderr);
        std::fputs(zaridid::Usage(), stderr);
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(zaridid::Usage(), stdout);
        std::fputs("\n", stdout);
        std::fputs(zaridid::Help(), stdout);
        return 0;
    }
    return zaridid::RunGame(parsed.options);
}
