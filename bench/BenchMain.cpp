// Entry point of the benchmark binary, and the heap-allocation counter the
// benchmarks report as "allocs/iter": every global operator new in the process
// goes through here, so a benchmark can tell whether its timed loop allocates.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace zaridid::bench {

namespace {
std::atomic<uint64_t> gAllocations{0};
}  // namespace

void CountAllocation() noexcept { gAllocations.fetch_add(1, std::memory_order_relaxed); }
uint64_t AllocationCount() noexcept { return gAllocations.load(std::memory_order_relaxed); }

}  // namespace zaridid::bench

void* operator new(std::size_t size) {
    zaridid::bench::CountAllocation();
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    zaridid::bench::CountAllocation();
    return std::malloc(size == 0 ? 1 : size);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }

BENCHMARK_MAIN();
