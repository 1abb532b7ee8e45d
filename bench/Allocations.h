// Allocations.h — counting heap allocations inside a benchmark's timed loop.
//
//   AllocationsInLoop allocs;
//   for (auto _ : state) { ... }
//   allocs.Report(state);                    // adds the "allocs/iter" counter
//
// Set-up repeated with the timing paused is left out with Exclude.
//
// BenchMain.cpp replaces the global operator new to count; nothing here allocates.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

namespace zaridid::bench {

uint64_t AllocationCount() noexcept;
void CountAllocation() noexcept;

class AllocationsInLoop {
public:
    AllocationsInLoop() : start_(AllocationCount()) {}
    // Leaves out what was allocated while the timing was paused (state set up again).
    void Exclude(uint64_t allocations) { start_ += allocations; }
    void Report(benchmark::State& state) const {
        state.counters["allocs/iter"] =
            benchmark::Counter(static_cast<double>(AllocationCount() - start_), benchmark::Counter::kAvgIterations);
    }

private:
    uint64_t start_;
};

}  // namespace zaridid::bench
