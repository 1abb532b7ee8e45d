// Allocations.h — counting heap allocations, for tests that a frame allocates nothing.
//
//   testing_support::AllocationCount before;
//   Frames(60);
//   EXPECT_EQ(before.Since(), 0u);
//
// Allocations.cpp replaces the global operator new of the test program; it counts the
// calls made on the calling thread and otherwise allocates as the standard one does.
#pragma once

#include <cstdint>

namespace testing_support {

uint64_t AllocationsOnThisThread() noexcept;

class AllocationCount {
public:
    AllocationCount() : start_(AllocationsOnThisThread()) {}
    uint64_t Since() const { return AllocationsOnThisThread() - start_; }

private:
    uint64_t start_;
};

}  // namespace testing_support
