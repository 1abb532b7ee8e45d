// Random.h — a seedable uniform generator (xoshiro128**), one shared and any number local.
//
//   Random::Shared().Seed(42);                       // deterministic runs and tests
//   float r = Random::Shared().Range(0.1f, 2.0f);    // [min, max]
//   int i = Random::Shared().Range(0, 10);           // [min, max)
//
// Same seed, same sequence on every platform: no std:: distributions are used.
#pragma once

#include <cstdint>

namespace engine {

class Random {
public:
    explicit Random(uint64_t seed = 0x5EED5EEDull) { Seed(seed); }
    static Random& Shared();

    void Seed(uint64_t seed);
    uint32_t NextU32();
    // [0, 1)
    float Value() { return float(NextU32() >> 8) * (1.0f / 16777216.0f); }
    // Inclusive of both ends for floats, as game engines do.
    float Range(float min, float max);
    // Exclusive of max; returns min when max <= min.
    int Range(int min, int max);

private:
    uint32_t s_[4];
};

}  // namespace engine
