// zaridid_sim — plays the game's rules headless from a new game with the model player of
// tools/sim/README.md and prints, for every planet level, when it was reached.
//
//   zaridid_sim [--days D] [--levels N] [--seed S] [--min-gain G] [--data DIR] [--events]
//               [--no-bubbles] [--no-chests]
//
// --days: play time to simulate (default 30); --levels: stop once level N is reached;
// --seed: the random source of the rules (card draws, mission ids); --min-gain: the share
// of a manufacture's count a batch must add to be worth buying (default 0.1); --data: the
// folder holding Data/ (default the source tree's data/); --events: also list the
// milestones (first purchase, stage and cell openings, missions claimed, level-ups, long
// waits); --no-bubbles, --no-chests: the player leaves the map's free bubble, or the
// experience-priced store chest, alone.
// Exit status 0, 1 when the run saw a fault (an amount below zero, a rule logging an
// error), 2 for a bad command line or data that does not load.
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "engine/platform/Resources.h"
#include "game/config/GameData.h"
#include "tools/sim/Simulator.h"

namespace {

int Usage(const std::string& why) {
    if (!why.empty()) std::fprintf(stderr, "zaridid_sim: %s\n", why.c_str());
    std::fprintf(stderr,
                 "usage: zaridid_sim [--days D] [--levels N] [--seed S] [--min-gain G] [--data DIR] [--events]\n"
                 "                   [--no-bubbles] [--no-chests]\n");
    return 2;
}

bool ParseDouble(const char* s, double lo, double hi, double& out) {
    char* end = nullptr;
    errno = 0;
    double v = std::strtod(s, &end);
    if (!end || *end || errno || !std::isfinite(v) || v < lo || v > hi) return false;
    out = v;
    return true;
}

bool ParseUnsigned(const char* s, unsigned long long hi, unsigned long long& out) {
    if (!*s || *s == '-') return false;
    char* end = nullptr;
    errno = 0;
    unsigned long long v = std::strtoull(s, &end, 10);
    if (!end || *end || errno || v > hi) return false;
    out = v;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace zaridid;
    sim::Options options;
    std::string dataDir;
    bool events = false;
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (flag == "--events") {
            events = true;
            continue;
        }
        if (flag == "--no-bubbles") {
            options.player.tapsFreeBubbles = false;
            continue;
        }
        if (flag == "--no-chests") {
            options.player.chestAt = 0;
            continue;
        }
        if (i + 1 >= argc) return Usage(flag == "--help" || flag == "-h" ? "" : "missing value after " + flag);
        const char* value = argv[++i];
        unsigned long long u = 0;
        if (flag == "--days") {
            if (!ParseDouble(value, 0, 3650, options.days)) return Usage("--days takes 0 to 3650");
        } else if (flag == "--levels") {
            if (!ParseUnsigned(value, 1000, u)) return Usage("--levels takes a whole number");
            options.levels = int(u);
        } else if (flag == "--seed") {
            if (!ParseUnsigned(value, ~0ull, u)) return Usage("--seed takes a whole number");
            options.seed = u;
        } else if (flag == "--min-gain") {
            if (!ParseDouble(value, 0, 100, options.player.minGain)) return Usage("--min-gain takes 0 to 100");
        } else if (flag == "--data") {
            dataDir = value;
        } else {
            return Usage("unknown flag " + flag);
        }
    }

    if (!dataDir.empty()) engine::Resources::SetRoot(dataDir);
    GameData data;
    try {
        data.Init();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zaridid_sim: the balance data does not load: %s\n", e.what());
        return 2;
    }

    const sim::Result result = sim::Simulator(data, options).Run();
    std::fputs(sim::FormatTable(result, options).c_str(), stdout);
    if (events) {
        std::fputs("\nmilestones:\n", stdout);
        for (const sim::Event& e : result.events)
            std::printf("%10s  level %2d  %s\n", sim::FormatPlayTime(e.atSec).c_str(), e.level, e.text.c_str());
    }
    return result.faults.empty() ? 0 : 1;
}
