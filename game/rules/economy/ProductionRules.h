// ProductionRules.h — how cards, the ads booster and the configuration turn into production:
// the rules the economy tick and the time rewind share.
//
//   ManufactureDrive d = ProductionRules::Drive(data, save, planet);
//   if (d.automated) save.StartProductCreation(d.cycleTicks, now);
//   BigInt perSecond = ProductionRules::StageSoftIncome(stageData, stage, planet);
//   ProductionRules::TryUnlock(data, save, planet);        // nothing is spent
//
// Everything here is integer work on the saved state, with no clock of its own: callers pass
// the instant they work at. Multipliers saturate instead of overflowing and a cycle lasts at
// least one tick, so no card level can stop production or divide by zero.
#pragma once

#include <cstdint>

#include "game/numbers/BigInt.h"

namespace zaridid {

struct CardData;
struct GameplayData;
struct ManufactureData;
struct StageResourceData;
class ManufactureSave;
class PlanetSave;
class StageResourceSave;

struct ManufactureDrive {
    // Produces by itself (the Automatization card decides when one is configured).
    bool automated = false;
    // Divisor of the basic cycle time: the Automatization and AllIndustriesAutomatization cards.
    int64_t speed = 1;
    // Basic cycle time ÷ speed, at least one tick.
    int64_t cycleTicks = 1;
};

namespace ProductionRules {

int64_t SaturatingMul(int64_t a, int64_t b);

// The card's doubling multiplier on this planet; 1 when no card applies or it has no save.
int64_t X2(const CardData* card, const PlanetSave& planet);
// The card's tenfold multiplier on this planet; 1 when no card applies or it has no save.
BigInt X10(const CardData* card, const PlanetSave& planet);

ManufactureDrive Drive(const ManufactureData& data, const ManufactureSave& save, const PlanetSave& planet);
// What every delivered cycle of the stage's manufactures is multiplied by (IncreasedProductIncome).
int64_t StageProductMultiplier(const StageResourceData& data, const PlanetSave& planet);
// The stage's soft income per period: exchange cards × defaultUpgradeIncome × currentGoalIndex,
// exact and never negative; 0 for a locked stage.
BigInt StageSoftIncome(const StageResourceData& data, const StageResourceSave& save, const PlanetSave& planet);
// The divisor of a manufacture's purchase price (PriceDiscount × AllIndustriesDiscount).
BigInt PriceDiscount(const ManufactureData& data, const PlanetSave& planet);
// What delivered cycles are multiplied by while the ads booster is in force (at least 1),
// and 1 when it is not.
int64_t AdsBoostFactor(const PlanetSave& planet, const GameplayData& gameplay);

// Unlocks a locked manufacture once the planet level allows it and the first component of
// its unlockPrice is owned; a count of 0 becomes 1. Nothing is spent. A manufacture without
// an unlock price stays locked. Returns whether it unlocked.
bool TryUnlock(const ManufactureData& data, ManufactureSave& save, PlanetSave& planet);
// Records the reached experience level and returns 1 when a level can be collected, else 0.
int ExperienceReady(ManufactureSave& save);

}  // namespace ProductionRules

}  // namespace zaridid
