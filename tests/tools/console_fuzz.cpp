// libFuzzer entry for the console's input (not part of the test binary); tests/tools/fuzz.sh builds and runs it.
// Bytes split into the same lines however they arrive, none over the limit, and each line is a command, an
// error with a printable message, or nothing (blank or comment).
#include <cstdlib>
#include <string_view>
#include <vector>

#include "app/commands.h"
#include "app/line_source.h"
#include "host/text_escape.h"

namespace app {
bool interrupted() { return false; }
}  // namespace app

namespace {
std::vector<app::InputLine> lines(std::string_view bytes, size_t cut) {
  app::LineSplitter s;
  s.feed(bytes.substr(0, cut));
  s.feed(bytes.substr(cut));
  s.finish();
  std::vector<app::InputLine> out;
  while (auto l = s.take()) out.push_back(*l);
  return out;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto whole = lines(bytes, size);
  const auto split = lines(bytes, size ? data[0] % (size + 1) : 0);
  if (whole.size() != split.size()) std::abort();
  for (size_t i = 0; i < whole.size(); ++i) {
    if (whole[i].text != split[i].text || whole[i].tooLong != split[i].tooLong) std::abort();
    if (whole[i].text.size() > app::LineSplitter::kMaxLineBytes) std::abort();
    if (whole[i].tooLong) continue;
    const app::CommandResult r = app::parseCommand(whole[i].text);
    if (r.command && !r.error.empty()) std::abort();
    if (!r.error.empty() && !host::validUtf8(r.error)) std::abort();
  }
  return 0;
}
