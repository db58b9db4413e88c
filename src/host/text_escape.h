// Outside text made safe to show: UTF-8 checks and escaping for log lines and messages.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace host {

// Well-formed UTF-8: shortest forms only, no surrogates, nothing above U+10FFFF.
bool validUtf8(std::string_view s);

// Text fit to print: control characters (C0, DEL and C1), backslashes and bytes that are not UTF-8 become
// escapes ("\n", "\t", "\x1b", "\\"); text over maxBytes is cut at a character and ends in "...".
std::string escaped(std::string_view s, size_t maxBytes = 64);

// escaped() in double quotes.
std::string quoted(std::string_view s, size_t maxBytes = 64);

}  // namespace host
