// GameContext.h — what the player's state and the rules read from outside it: the
// configuration, the game clock, the text table, the random source, analytics, and the
// way to write the save at once.
//
//   GameContext ctx;  ctx.data = &gameData;  ctx.random.Seed(7);   // a test's own context
//   PlayerData player(&ctx);                                       // planets reach it too
//   std::string name = player.Context().Text("cards");             // the key without a table
//
// The start-up owns the one context of a run (Core::Context()) and fills it as the services
// come up; a part that is not there yet reads as null and the code that needs it does
// without, as it does before the start-up reached it. The clock, the text table and
// analytics are scene objects, held by handle, so a destroyed one reads as null.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Random.h"

namespace zaridid {

class GameData;
class TimeManager;
class Localization;
class AnalyticsManager;

struct GameContext {
    const GameData* data = nullptr;
    engine::Handle<TimeManager> clock;
    engine::Handle<Localization> text;
    engine::Handle<AnalyticsManager> analytics;
    // Every draw of the rules (mission ids, rewards, cards) comes from here: seeded in tests
    // and deterministic runs, from the device otherwise.
    engine::Random random;
    // Writes the save now; unset, nothing is written.
    std::function<void()> saveNow;

    const TimeManager* Clock() const;
    // The text of `key` in the player's language; the key itself without a table.
    std::string Text(const std::string& key) const;
    AnalyticsManager* Analytics() const;
    void SaveNow() const {
        if (saveNow) saveNow();
    }

    // A context with nothing in it, for state made without one.
    static GameContext& Empty();
};

}  // namespace zaridid
