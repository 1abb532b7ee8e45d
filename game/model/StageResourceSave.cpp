/*
 * Stores a new amount, lock state or exchange level before raising its event; loading replaces the
 * amount without one.
 */
#include "game/model/StageResourceSave.h"

namespace zaridid {

void StageResourceSave::SetValue(const BigInt& value) {
    // Must be computed before the store: going from 50 to 30 reports -20.
    BigInt change = value - _value;
    _value = value;
    OnProductValueChanged.Invoke(ProductType::StageResource, id, change);
}

void StageResourceSave::UnlockStageResource() {
    bool wasLocked = isLocked;
    isLocked = false;
    if (wasLocked) OnStageUnlocked.Invoke(ProductType::StageResource, id, BigInt(1));
}

void StageResourceSave::UpgradeExchange() {
    ++currentGoalIndex;
    OnExchangeUpgraded.Invoke(ProductType::Exchange, id, BigInt(1));
}

void StageResourceSave::Reset() {
    // Raises the amount event while currentGoalIndex still holds the old level.
    SetValue(BigInt(0));
    currentGoalIndex = 1;
}

void StageResourceSave::AfterRead() {
    if (!valueStr.empty()) _value = BigInt::Parse(valueStr);
}

}  // namespace zaridid
