/*
 * Supplies the time in 100-nanosecond ticks from whichever clock is installed, with the system
 * clock as the default. A scaled clock can stand on another clock and run faster or slower by
 * measuring the time elapsed since a pair of origins.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace engine {

namespace {
const IClock*& Installed() {
    static const IClock* clock = nullptr;
    return clock;
}
const SystemClock& System() {
    static SystemClock clock;
    return clock;
}
}  // namespace

int64_t Clock::UtcNowTicks() { return Current().UtcNowTicks(); }
int64_t Clock::LocalNowTicks() { return Current().UtcNowTicks() + Current().LocalOffsetTicks(); }
// Only the pointer is kept, so the clock must outlive its installation; null brings the system
// clock back.
void Clock::Install(const IClock* clock) { Installed() = clock; }
const IClock& Clock::Current() { return Installed() ? *Installed() : System(); }

int64_t SystemClock::UtcNowTicks() const {
    using namespace std::chrono;
    auto ns = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
    return Clock::UNIX_EPOCH_TICKS + ns / 100;
}

int64_t SystemClock::LocalOffsetTicks() const {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_gmtoff is in seconds east of UTC, so UTC+2 gives 7200 and zones to the west are negative.
    return int64_t(local.tm_gmtoff) * Clock::TICKS_IN_SECOND;
}

namespace {
bool ValidFactor(double factor) { return std::isfinite(factor) && factor > 0; }
}  // namespace

ScaledClock::ScaledClock(const IClock& base, double factor)
    : base_(base), factor_(ValidFactor(factor) ? factor : 1.0), baseStart_(base.UtcNowTicks()), scaledStart_(baseStart_) {}

int64_t ScaledClock::UtcNowTicks() const {
    int64_t elapsed = base_.UtcNowTicks() - baseStart_;
    return scaledStart_ + int64_t(double(elapsed) * factor_);
}

bool ScaledClock::SetFactor(double factor) {
    if (!ValidFactor(factor)) return false;
    // Both origins from one read of the base, so the instant of the change reads the same
    // at the old and the new speed.
    int64_t base = base_.UtcNowTicks();
    // Banks the time run at the old factor: 10 s at factor 2 adds 20 s, and 5 s more at factor 3
    // then reads 35 s in total.
    scaledStart_ += int64_t(double(base - baseStart_) * factor_);
    baseStart_ = base;
    factor_ = factor;
    return true;
}

}  // namespace engine
