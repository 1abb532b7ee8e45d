/*
 * Decides from configuration and the planet's level when a stage's tab and cells appear, and from
 * its save whether the stage resource is still locked. The stage's first configured manufacture
 * drives the tab and the lock panel: its level gates the one and its first unlock price becomes
 * the goal of the other. State gathers lock, price and progress into one snapshot, and Open takes
 * a fresh one before it changes the save.
 */
#include "game/rules/economy/StageUnlock.h"

#include "game/config/ManufacturesData.h"
#include "game/config/StageResourcesData.h"
#include "game/model/PlanetSave.h"

namespace zaridid::StageUnlock {

const ManufactureData* FirstManufacture(const StageResourceData& stage, const ManufacturesData& manufactures) {
    return stage.manufactures.empty() ? nullptr : manufactures.GetManufactureById(stage.manufactures.front());
}

bool IsTabLocked(const StageResourceData& stage, const ManufacturesData& manufactures, int planetLevel) {
    const ManufactureData* first = FirstManufacture(stage, manufactures);
    // The boundary is inclusive: with unlockAtLevel 5, level 4 is locked and level 5 is open.
    return !first || planetLevel < first->unlockAtLevel;
}

bool IsCellShown(const ManufactureData& manufacture, int planetLevel) { return planetLevel >= manufacture.unlockAtLevel; }

const InGamePrice* UnlockPrice(const StageResourceData& stage, const ManufacturesData& manufactures) {
    const ManufactureData* first = FirstManufacture(stage, manufactures);
    return first && !first->unlockPrice.empty() ? &first->unlockPrice.front() : nullptr;
}

StageLockState State(const StageResourceData& stage, const ManufacturesData& manufactures, const PlanetSave& planet) {
    StageLockState s;
    const StageResourceSave* save = planet.GetStageResources(stage.id);
    // A stage without a save reads as not locked, so Open refuses it like one already opened.
    s.locked = save && save->isLocked;
    s.price = UnlockPrice(stage, manufactures);
    // Another price type returns with the price set, but tracked null and canOpen false.
    if (!s.price || s.price->type != ProductType::StageResource) return s;
    s.tracked = planet.GetProduct(s.price->resourceId, s.price->type);
    if (!s.tracked) return s;
    // A price of 0 or less counts as fully reached and never gets to the percentage.
    s.progress = s.price->value <= BigInt(0) ? 1.0f : BigInt::GetPercentage(s.tracked->Value(), s.price->value, 4);
    s.canOpen = s.tracked->Value() >= s.price->value;
    return s;
}

bool Open(const StageResourceData& stage, const ManufacturesData& manufactures, PlanetSave& planet) {
    StageLockState s = State(stage, manufactures, planet);
    StageResourceSave* save = planet.GetStageResources(stage.id);
    // The panel only offers the button once the amount is there; a second press (or a stale
    // tap after a level-up) must not unlock a stage that is not earned.
    if (!save || !s.locked || !s.canOpen) return false;
    save->UnlockStageResource();
    return true;
}

}  // namespace zaridid::StageUnlock
