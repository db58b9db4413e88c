// libFuzzer entry for the list stream reader (not part of the test binary). tests/tools/fuzz.sh builds it
// with clang and runs it for a few seconds in the test command. By hand:
//   clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -Isrc \
//     tests/tools/nrbf_fuzz.cpp src/host/serialization/nrbf_reader.cpp src/host/serialization/nrbf_writer.cpp \
//     src/host/text_escape.cpp -o build/nrbf_fuzz && build/nrbf_fuzz -max_total_time=60
#include <cstdlib>

#include "host/serialization/nrbf.h"
#include "state/SaveFileRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace host::nrbf;
  const RecordClass& recordClass = SaveFileRecords::tournamentClass();
  const ReadResult r = readList({data, size}, recordClass);
  if (r.ok) {
    // What reads back must write and read back the same.
    const auto again = writeList(recordClass, r.items, {r.libraryName, r.capacity, r.version});
    if (!again.ok()) std::abort();
    const ReadResult r2 = readList(again.bytes, recordClass);
    if (!r2.ok || r2.items != r.items) std::abort();
  }
  return 0;
}
