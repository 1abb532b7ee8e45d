// ManufactureSave.h — the saved state of one manufacture: how many the player owns, its
// production cycle and its experience levels.
//
//   ManufactureSave& m = *planet.GetManufacture(101);
//   m.SetValue(m.Value() + 1);                 // raises OnProductValueChanged (Manufacture, 101, +1)
//   m.StartProductCreation(cycleTicks);        // start = now, end = now + cycle
//   int ready = m.GetReachedExperienceLevel() - m.experienceLevel;   // levels to collect
//
// Times are device UTC ticks of 100 ns (engine::Clock); a production is stopped (both stamps
// 0) or running. The overloads taking `now` let one frame use one instant throughout.
// ManufacturesSave is the player's list of every manufacture save; the current planet's
// `manufactures` is the same list object.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/model/MissionAction.h"
#include "game/model/IProduct.h"

namespace zaridid {

class ManufactureSave : public IProduct {
public:
    ManufactureSave() = default;
    explicit ManufactureSave(int manufactureId) : id(manufactureId) {}
    ManufactureSave(const ManufactureSave&) = delete;
    ManufactureSave& operator=(const ManufactureSave&) = delete;

    int ID() const override { return id; }
    const BigInt& Value() const override { return _value; }
    // Stores the count, then reports new - old, also when it is 0 or negative.
    void SetValue(const BigInt& value) override;
    ProductType Type() const override { return ProductType::Manufacture; }

    bool IsProducing() const { return productCreationStartTime != 0; }
    void StartProductCreation(int64_t timePerProductInTicks);
    void StartProductCreation(int64_t timePerProductInTicks, int64_t now);
    void StopProductCreation() { productCreationStartTime = productCreationEndTime = 0; }

    int64_t TimeSinceLastIncomeInTicks() const;
    // Whole seconds, as a float.
    float TimeSinceLastIncomeInSeconds() const;
    // The running cycle's progress: 0 at its start, 1 at its end.
    float ProgressToNextIncome(int64_t timePerProductInTicks) const;
    // Whole seconds until the running cycle ends, as a float.
    float TimeLeftInSeconds() const;

    int GetCurrentExperienceLevel() const { return experienceLevel; }
    // The larger of maximumReachedLevel and the count's number of digits: a count of 9 has
    // reached level 1, 10..99 level 2, 100..999 level 3.
    int GetReachedExperienceLevel() const;
    // Raises maximumReachedLevel to reachedLevel when both it and experienceLevel are lower.
    void UpdateMaximumReachedLevel(int reachedLevel);
    // The count as a fraction of 10^reached level (0..1).
    float ProgressToClosestExperienceLevel() const;

    // Locked, count 0 (reported), no production, experience levels 1.
    void Reset();

    void BeforeWrite() { valueStr = _value.ToString(); }
    // Takes the count from `valueStr` when it is not empty, without an event; a bad text
    // throws engine::FormatError.
    void AfterRead();

    // Saved.
    int id = 0;
    std::string valueStr;
    bool isAuto = false;
    bool isLocked = false;
    int64_t productCreationStartTime = 0;
    int64_t productCreationEndTime = 0;
    int experienceLevel = 1;
    int maximumReachedLevel = 1;
    BigInt _value;

    GoalHub OnProductValueChanged;
};

// Products are listened to by address, so the lists hold them by pointer.
using ManufactureList = std::vector<std::unique_ptr<ManufactureSave>>;

struct ManufacturesSave {
    // Shared with the current planet: both names denote one list.
    std::shared_ptr<ManufactureList> manufactures = std::make_shared<ManufactureList>();
};

}  // namespace zaridid
