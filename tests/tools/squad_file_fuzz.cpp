// libFuzzer entry for the squad files' reader (not part of the test binary); tests/tools/fuzz.sh builds and runs
// it. A document that loads gives its names, and written out it loads again with the same names and text.
#include <cstdlib>
#include <string_view>

#include "competitions/SquadFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  host::XmlDocument doc;
  if (!doc.loadXml({reinterpret_cast<const char*>(data), size})) return 0;
  SquadFile::Names names;
  names.fill("?");
  SquadFile::namesFrom(doc, names);
  const std::string text = doc.toString();
  host::XmlDocument again;
  if (!again.loadXml(text)) std::abort();
  SquadFile::Names namesAgain;
  namesAgain.fill("?");
  SquadFile::namesFrom(again, namesAgain);
  if (namesAgain != names || again.toString() != text) std::abort();
  return 0;
}
