// libFuzzer entry for the store file's text (not part of the test binary); tests/tools/fuzz.sh builds and runs it.
// Whatever a file holds, the entries it keeps write out as a store that reads back whole: the same values, no
// problem reported.
#include <cstdlib>
#include <string_view>

#include "host/prefs_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace host::prefs_text;
  const Parsed first = parse({reinterpret_cast<const char*>(data), size});
  if (!first.notAStore.empty() && !first.values.empty()) std::abort();
  const Parsed again = parse(serialize(first.values));
  if (!again.notAStore.empty() || !again.problems.empty() || again.values != first.values) std::abort();
  return 0;
}
