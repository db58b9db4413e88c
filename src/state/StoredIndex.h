// A stored number used to pick an element of a table: anything outside the table picks element 0.
#pragma once

#include <cstddef>
#include <string_view>

namespace StoredIndex {

// stored when 0 <= stored < count; otherwise 0 (with a warning naming what was picked).
int pick(int stored, size_t count, std::string_view what);

}  // namespace StoredIndex
