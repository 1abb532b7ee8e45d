// StageResourceSave.h — the saved state of one stage resource of a planet.
//
//   StageResourceSave& s = *planet.GetStageResources(1);
//   s.SetValue(s.Value() + 100);        // raises OnProductValueChanged (StageResource, 1, +100)
//   s.UpgradeExchange();                // currentGoalIndex + 1, raises OnExchangeUpgraded
//   s.UnlockStageResource();            // raises OnStageUnlocked once
//
// Field names are the save file's keys. `valueStr` mirrors the amount only around saving
// and loading (BeforeWrite / AfterRead); the amount itself is `_value`.
#pragma once

#include <string>

#include "game/model/MissionAction.h"
#include "game/model/IProduct.h"

namespace zaridid {

class StageResourceSave : public IProduct {
public:
    StageResourceSave() = default;
    explicit StageResourceSave(int resourceId) : id(resourceId) {}
    StageResourceSave(const StageResourceSave&) = delete;
    StageResourceSave& operator=(const StageResourceSave&) = delete;

    int ID() const override { return id; }
    const BigInt& Value() const override { return _value; }
    // Stores the amount, then reports new - old, also when it is 0 or negative.
    void SetValue(const BigInt& value) override;
    ProductType Type() const override { return ProductType::StageResource; }

    void UnlockStageResource();
    void UpgradeExchange();
    // Amount 0 (reported), exchange level 1; the lock stays as it is.
    void Reset();

    void BeforeWrite() { valueStr = _value.ToString(); }
    // Takes the amount from `valueStr` when it is not empty, without an event. A text that is
    // not a decimal integer throws engine::FormatError (the load fails as a whole).
    void AfterRead();

    // Saved.
    int id = 0;
    std::string valueStr;
    int currentGoalIndex = 1;
    bool isLocked = false;
    // Not saved: this stage's manufactures with experience ready to collect (the tick writes it).
    int manufactureExperienceSum = 0;
    BigInt _value;

    GoalHub OnProductValueChanged;
    GoalHub OnExchangeUpgraded;
    GoalHub OnStageUnlocked;
};

}  // namespace zaridid
