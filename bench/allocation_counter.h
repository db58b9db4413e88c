// Heap allocations made by the benchmark process, counted by its replaced operator new.
#pragma once

#include <cstdint>

namespace bench {

uint64_t allocationCount();

}  // namespace bench
