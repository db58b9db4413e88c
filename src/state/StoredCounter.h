// Stored counters (launches, spins, matches played) stop at the largest integer instead of wrapping round.
#pragma once

#include <climits>

namespace StoredCounter {

constexpr int next(int n) { return n < INT_MAX ? n + 1 : n; }

}  // namespace StoredCounter
