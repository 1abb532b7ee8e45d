// Clock.h — every wall-clock read of the game goes through here.
//
//   int64_t now = Clock::UtcNowTicks();          // 100 ns ticks since 0001-01-01 UTC
//   ManualClock clock(ticks); Clock::Install(&clock); clock.Advance(Clock::TICKS_IN_SECOND);
//
// Ticks are the .NET convention the save file uses. Tests and the simulator install
// their own clock; the system clock is used otherwise. `--fast-clock X` wraps the system
// clock in a ScaledClock so a minute passes in a second; the developer panel wraps the
// clock in force and changes its speed while the game runs (ScaledClock::SetFactor).
#pragma once

#include <cstdint>

namespace engine {

class IClock {
public:
    virtual ~IClock() = default;
    virtual int64_t UtcNowTicks() const = 0;
    // Offset of local time from UTC, in ticks, at the current instant.
    virtual int64_t LocalOffsetTicks() const = 0;
};

class Clock {
public:
    static constexpr int64_t TICKS_IN_SECOND = 10'000'000;
    static constexpr int64_t TICKS_IN_MILLISECOND = 10'000;
    // 1970-01-01T00:00:00Z in ticks since 0001-01-01.
    static constexpr int64_t UNIX_EPOCH_TICKS = 621'355'968'000'000'000;

    static int64_t UtcNowTicks();
    static int64_t LocalNowTicks();
    static int64_t UnixSeconds() { return (UtcNowTicks() - UNIX_EPOCH_TICKS) / TICKS_IN_SECOND; }

    // nullptr restores the system clock. The clock is borrowed, not owned.
    static void Install(const IClock* clock);
    static const IClock& Current();
};

class SystemClock : public IClock {
public:
    int64_t UtcNowTicks() const override;
    int64_t LocalOffsetTicks() const override;
};

// A clock that only moves when told to.
class ManualClock : public IClock {
public:
    explicit ManualClock(int64_t utcTicks = Clock::UNIX_EPOCH_TICKS, int64_t localOffset = 0)
        : now_(utcTicks), offset_(localOffset) {}
    int64_t UtcNowTicks() const override { return now_; }
    int64_t LocalOffsetTicks() const override { return offset_; }
    void Set(int64_t ticks) { now_ = ticks; }
    void Advance(int64_t ticks) { now_ += ticks; }
    void AdvanceSeconds(double s) { now_ += int64_t(s * Clock::TICKS_IN_SECOND); }

private:
    int64_t now_, offset_;
};

// Runs `factor` times faster than its base from the moment it is made. The base is
// borrowed and must outlive it.
class ScaledClock : public IClock {
public:
    // A factor that is not finite and > 0 counts as 1.
    ScaledClock(const IClock& base, double factor);
    int64_t UtcNowTicks() const override;
    int64_t LocalOffsetTicks() const override { return base_.LocalOffsetTicks(); }

    // A new speed from this instant on. The time read now is kept, so a change never moves
    // the clock back (the saved stamps would otherwise lie ahead of it) and never jumps it
    // forward. A factor that is not finite and > 0 is refused: false, nothing changes.
    bool SetFactor(double factor);
    double Factor() const { return factor_; }
    const IClock& Base() const { return base_; }

private:
    const IClock& base_;
    double factor_;
    int64_t baseStart_;    // the base's time at the last change of speed
    int64_t scaledStart_;  // this clock's time then
};

}  // namespace engine
