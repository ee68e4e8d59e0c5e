#pragma once
// Counts calls of the global operator new, so a test can check that a path allocates nothing:
//
//     AllocCounter::Scope allocations;
//     DoWork();
//     EXPECT_EQ(allocations.Count(), 0u);
//
// The replacement operators live in AllocCounter.cpp, the one place in the test binary that
// defines them.
#include <cstddef>

namespace AllocCounter {

// Allocations made by the calling thread so far.
size_t ThreadTotal();

// Allocations made by the calling thread while the scope lives; other threads do not count.
class Scope {
public:
    Scope() : start_(ThreadTotal()) {}
    size_t Count() const { return ThreadTotal() - start_; }

private:
    size_t start_;
};

}  // namespace AllocCounter
