#include "engine/core/Clock.h"

#include <chrono>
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
    return int64_t(local.tm_gmtoff) * Clock::TICKS_IN_SECOND;
}

ScaledClock::ScaledClock(const IClock& base, double factor)
    : base_(base), factor_(factor), start_(base.UtcNowTicks()) {}

int64_t ScaledClock::UtcNowTicks() const {
    int64_t elapsed = base_.UtcNowTicks() - start_;
    return start_ + int64_t(double(elapsed) * factor_);
}

}  // namespace engine
