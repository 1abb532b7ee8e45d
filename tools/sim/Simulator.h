// Simulator.h — a model player plays the game's own rules from a new game, without a window,
// and the simulator writes down when each planet level is reached.
//
//   GameData data;  data.Init();                         // the shipped balance files
//   sim::Options options;  options.days = 30;  options.seed = 1;
//   sim::Result r = sim::Simulator(data, options).Run();
//   for (const sim::LevelRow& row : r.levels) ...         // level 1 at 0 s, then every level-up
//
// Everything that changes the player goes through the game's rules: the economy tick, buying
// manufactures and exchange levels, the produce button, experience collection, stage opening,
// card upgrades, mission claims, the level-up and its chest. The simulator owns a ManualClock
// and installs it for the run (the previous clock comes back afterwards); the model player
// decides what to press and when, as described in tools/sim/README.md. Play time is
// simulated time: the clock jumps ahead while the player has nothing to do, so 30 days take
// seconds. The same data, options and seed give the same result.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/numbers/BigInt.h"

namespace zaridid {
class GameData;
}

namespace zaridid::sim {

// How the model player plays.
struct PlayerModel {
    // While something happens the player looks at the game once a second.
    double lookEverySec = 1.0;
    // A manual cycle that ended is tapped again this long after its end.
    double tapDelaySec = 1.0;
    // A batch of a manufacture is worth buying when it adds at least this share of the count
    // already owned (and always at least one unit).
    double minGain = 0.1;
    // An amount an active Own mission or a stage or cell unlock asks for is kept, not spent,
    // once the player holds this share of it.
    double keepFrom = 0.5;
    // A store chest priced in experience is bought while the experience held is at least
    // this many times its price (the rest stays for card upgrades); 0: never.
    double chestAt = 3.0;
    // The player keeps an eye on the map and taps its free bubble whenever one shows (the
    // rewarded one wants a video, which this player never watches).
    bool tapsFreeBubbles = true;
    // With nothing to do, the next look comes after this share of the time idle so far (at
    // least lookEverySec, at most maxIdleStepSec, never after a manual cycle waits for a tap).
    // It bounds how much a measured wait can overshoot the true one.
    double idleStepShare = 0.1;
    double maxIdleStepSec = 60.0;
};

struct Options {
    // Play time to simulate.
    double days = 30;
    // Stop once this level is reached (0: no limit but the time and the last level).
    int levels = 0;
    uint64_t seed = 1;
    PlayerModel player;
};

// The moment a planet level is reached.
struct LevelRow {
    int level = 0;
    // Play time since the new game.
    double reachedSec = 0;
    // Held when the level opened: the soft money the previous level ended with (the level-up
    // then restarts it at 1), the experience and the hard money before the level's chest.
    BigInt soft, experience, hard;
    // The longest stretch with nothing to buy, claim, open or level up: during the previous
    // level, and since the new game.
    double levelWaitSec = 0;
    double longestWaitSec = 0;
};

// Counts of what the player did, for the summary line.
struct Activity {
    int64_t looks = 0;
    int64_t taps = 0;
    int64_t purchases = 0;
    int64_t exchangeLevels = 0;
    int64_t stageOpens = 0;
    int64_t experienceCollected = 0;
    int64_t cardUpgrades = 0;
    int64_t chestsBought = 0;
    int64_t bubblesTapped = 0;
    int64_t missionsClaimed = 0;
};

// A timed note of something that happened in the run.
struct Event {
    double atSec = 0;
    int level = 0;
    std::string text;
};

struct Result {
    std::vector<LevelRow> levels;
    // Where the run stopped: play time, level, time in that level and its longest wait so far.
    double playedSec = 0;
    int level = 1;
    double levelSec = 0;
    double levelWaitSec = 0;
    double longestWaitSec = 0;
    BigInt soft, experience, hard;
    Activity activity;
    // Milestones: first purchase, stage and cell openings, missions claimed, level-ups.
    std::vector<Event> events;
    // Any amount of money, resource or manufacture seen below zero, or a rule that logged an
    // error; empty when the rules behaved.
    std::vector<std::string> faults;
};

class Simulator {
public:
    // `data` is a linked configuration (GameData::Init or Link) and outlives the simulator.
    Simulator(const GameData& data, Options options);
    Result Run();

private:
    const GameData& data_;
    Options options_;
};

// "h:mm:ss" of whole seconds (days fold into the hours).
std::string FormatPlayTime(double seconds);
// The table of a result as the command prints it: a header, one line per level, a summary.
std::string FormatTable(const Result& result, const Options& options);

}  // namespace zaridid::sim
