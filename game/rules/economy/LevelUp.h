// LevelUp.h — the two planet operations that change the economy in one step: the level-up
// and the time rewind.
//
//   LevelUp::Raise(planet);                       // level + 1, the level's economy afresh, OnLevelUp
//   ... the rank window, the level's chest ...
//   LevelUp::End(planet);                         // OnLevelUpEnd, then PlanetSave::LevelUpEnded
//   BigInt soft = LevelUp::RewindTime(planet, 3600, 1, now);   // an hour of production at once
//
// A level-up keeps experience, hard money, cards, card-store items, stage unlocks, the
// tutorial, the timestamps, the inventory and the timers; it resets manufactures and
// stage-resource amounts, shuffles the map's regions and restarts the missions (the next
// level's missions become active when the map schedules them). The rewind grants what the
// planet's production makes in the given seconds, counted per second (not per income
// period), with the same cards and booster as the tick. Both read the configuration, the
// random source and analytics from the planet's context.
#pragma once

#include <cstdint>
#include <vector>

#include "game/numbers/BigInt.h"

namespace engine {
class Random;
}

namespace zaridid {

class PlanetSave;
class StageResourceSave;
struct CardData;
struct CardsData;
struct StageResourceData;

namespace LevelUp {

// The highest level a planet reaches.
constexpr int kMaxLevel = 99;

// currentLevel + 1, the level-up analytics event, ResetOnNewLevel, then OnLevelUp with the
// new level.
void Raise(PlanetSave& planet);
// The level's economy afresh: soft money 1 and income 1; every manufacture reset (locked,
// none, no production, experience levels 1) and the first manufacture of stage 1 given one;
// every stage amount 0 at exchange level 1 (locks kept) and stage 1 given 100; ten free
// regions in a new order drawn from `rng`; no mission active or finished.
void ResetOnNewLevel(PlanetSave& planet, int level, engine::Random& rng);
// The level-up has been shown to its end: OnLevelUpEnd, then PlanetSave::LevelUpEnded.
void End(PlanetSave& planet);

// Grants the production of `seconds` at once and returns the soft money it paid (already
// added to the planet, exactly, times `multiplier`). `now` is the instant automated cycles
// restart from.
BigInt RewindTime(PlanetSave& planet, int64_t seconds, int64_t multiplier, int64_t now);
// The manufacture part of a rewind for one stage: automated ones deliver every whole cycle
// of `seconds` and restart now; a manual one that is producing delivers its cycle at once.
void RewindManufactures(PlanetSave& planet, const StageResourceData& data, StageResourceSave& save,
                        int64_t productMultiplier, int64_t seconds, int64_t now);

// The cards the rank window shows for `newLevel`: all that open on it when fewer than three,
// else the first Common and the first Rare (an Epic, then a Legendary, fills a missing one,
// and the first two cards when neither is there).
std::vector<const CardData*> OpenedCards(const CardsData& cards, int newLevel);

}  // namespace LevelUp

}  // namespace zaridid
