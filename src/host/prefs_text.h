// The store file's text (format in prefs.h): parsed to values, and values written out. Plumbing of Prefs,
// on its own so that it is built and fuzzed without the engine.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace host::prefs_text {

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

inline constexpr std::string_view kHeader = "# football preferences 1";

struct Parsed {
  Values values;
  std::string notAStore;              // set when the file is not a store at all
  std::vector<std::string> problems;  // lines dropped, each with its reason
};

// Every good entry of a store file. Lines end in LF or CRLF; a bad line is dropped on its own; a file cut short
// keeps its complete lines.
Parsed parse(std::string_view text);
// The file text of values: what parse reads back whole.
std::string serialize(const Values& values);

}  // namespace host::prefs_text
