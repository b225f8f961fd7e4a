#pragma once
// Counts heap allocations of the whole program, so benchmarks can report allocations per iteration.
#include <cstdint>

namespace ink::bench {
// Allocations made through operator new since the program started.
uint64_t allocationCount();
}  // namespace ink::bench
