// StageUnlock.h — when a stage tab opens and what its lock panel asks for.
//
//   bool locked = StageUnlock::IsTabLocked(stageData, config.Manufactures, planet.currentLevel);
//   const InGamePrice* price = StageUnlock::UnlockPrice(stageData, config.Manufactures);
//   StageLockState s = StageUnlock::State(stageData, config.Manufactures, planet);
//   if (s.canOpen) StageUnlock::Open(stageData, config.Manufactures, planet);   // spends nothing
//
// A tab is locked by the planet level (the level of its first manufacture); the stage
// resource itself is locked until the player opens it from the lock panel, which needs the
// amount of the first manufacture's unlock price to be owned.
#pragma once

#include "game/numbers/BigInt.h"

namespace zaridid {

struct InGamePrice;
struct ManufactureData;
struct ManufacturesData;
struct StageResourceData;
class IProduct;
class PlanetSave;

struct StageLockState {
    // The stage resource save is still locked.
    bool locked = false;
    const InGamePrice* price = nullptr;
    // The product whose amount is tracked (a StageResource price only).
    const IProduct* tracked = nullptr;
    // GetPercentage(amount, price, 4); 0 without a tracked product.
    float progress = 0;
    // The open button is shown: tracked amount >= price.
    bool canOpen = false;
};

namespace StageUnlock {

// The stage's first manufacture; nothing for a stage without one (or an unknown id).
const ManufactureData* FirstManufacture(const StageResourceData& stage, const ManufacturesData& manufactures);
// Locked while the level is below the first manufacture's unlockAtLevel; a stage with no
// manufacture has nothing to show and stays locked.
bool IsTabLocked(const StageResourceData& stage, const ManufacturesData& manufactures, int planetLevel);
// A cell of the open stage is shown once the level reaches its manufacture's unlockAtLevel.
bool IsCellShown(const ManufactureData& manufacture, int planetLevel);
// The first component of the first manufacture's unlockPrice; nothing without one.
const InGamePrice* UnlockPrice(const StageResourceData& stage, const ManufacturesData& manufactures);
StageLockState State(const StageResourceData& stage, const ManufacturesData& manufactures, const PlanetSave& planet);
// Unlocks the stage resource when its lock panel would offer the button. Nothing is spent.
// Returns whether it unlocked.
bool Open(const StageResourceData& stage, const ManufacturesData& manufactures, PlanetSave& planet);

}  // namespace StageUnlock

}  // namespace zaridid
