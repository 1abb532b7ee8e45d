/*
 * Stores a manufacture's count, times its production cycle and derives experience levels from the
 * count's digits. Count changes made through SetValue, including the one in Reset, are reported on
 * the hub that missions listen to. The time queries compare the stored stamps with the device
 * clock, so they mean something only while IsProducing() holds.
 */
#include "game/model/ManufactureSave.h"

#include <algorithm>
#include <limits>

#include "engine/core/Clock.h"

namespace zaridid {

using engine::Clock;

void ManufactureSave::SetValue(const BigInt& value) {
    BigInt change = value - _value;
    _value = value;
    OnProductValueChanged.Invoke(ProductType::Manufacture, id, change);
}

void ManufactureSave::StartProductCreation(int64_t timePerProductInTicks) {
    StartProductCreation(timePerProductInTicks, Clock::UtcNowTicks());
}

void ManufactureSave::StartProductCreation(int64_t timePerProductInTicks, int64_t now) {
    productCreationStartTime = now;
    // A cycle too long for the clock ends at its last tick instead of wrapping into the past.
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    // Comparing with the room left keeps the test itself from overflowing, provided `now` is not
    // negative. With 10 ticks left before the limit, a cycle of 11 ends at the limit.
    productCreationEndTime = timePerProductInTicks > kMax - now ? kMax : now + timePerProductInTicks;
}

int64_t ManufactureSave::TimeSinceLastIncomeInTicks() const {
    return Clock::UtcNowTicks() - productCreationStartTime;
}

float ManufactureSave::TimeSinceLastIncomeInSeconds() const {
    return float(TimeSinceLastIncomeInTicks() / Clock::TICKS_IN_SECOND);
}

float ManufactureSave::ProgressToNextIncome(int64_t timePerProductInTicks) const {
    if (timePerProductInTicks <= 0) return 1.0f;
    // The result is not clamped: for a cycle of 100 ticks, 25 elapsed give 0.25 and 150 elapsed
    // give 1.5.
    int64_t left = timePerProductInTicks + productCreationStartTime - Clock::UtcNowTicks();
    return 1.0f - float(double(left) / double(timePerProductInTicks));
}

float ManufactureSave::TimeLeftInSeconds() const {
    return float((productCreationEndTime - Clock::UtcNowTicks()) / Clock::TICKS_IN_SECOND);
}

int ManufactureSave::GetReachedExperienceLevel() const {
    // Counting powers of ten up from maximumReachedLevel ends at the digit count.
    if (_value.Sign() <= 0) return maximumReachedLevel;
    return std::max(maximumReachedLevel, _value.NumeberOfDigits());
}

void ManufactureSave::UpdateMaximumReachedLevel(int reachedLevel) {
    if (experienceLevel < reachedLevel && maximumReachedLevel < reachedLevel) maximumReachedLevel = reachedLevel;
}

float ManufactureSave::ProgressToClosestExperienceLevel() const {
    // A negative level would turn into a huge exponent in the unsigned cast. A count of 25 with
    // maximumReachedLevel 1 is measured against 10^2, giving 0.25.
    int reached = std::max(0, GetReachedExperienceLevel());
    return BigInt::GetPercentageOfPowerOfTen(_value, uint32_t(reached), 4);
}

void ManufactureSave::Reset() {
    isLocked = true;
    SetValue(BigInt(0));
    StopProductCreation();
    experienceLevel = 1;
    maximumReachedLevel = 1;
}

void ManufactureSave::AfterRead() {
    if (!valueStr.empty()) _value = BigInt::Parse(valueStr);
}

}  // namespace zaridid
