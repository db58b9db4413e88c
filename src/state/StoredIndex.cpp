/*
 * Checks a stored index against a table's size. Callers need a non-empty table, since count 0 also
 * yields 0.
 */
#include "state/StoredIndex.h"

#include "host/log.h"

int StoredIndex::pick(int stored, size_t count, std::string_view what) {
  if (stored >= 0 && static_cast<size_t>(stored) < count) return stored;
  host::Log::Warning(
      host::str("Stored ", what, " ", stored, " is outside 0..", static_cast<long long>(count) - 1, "; using 0"));
  return 0;
}
