/*
 * Turns a map of typed values into lines of tab-separated text and back. serialize escapes keys
 * and strings so that a raw tab or line break can only be a separator, and parse relies on that to
 * split the text before it unescapes anything. parse walks the lines through three stages, header,
 * entries and end, and hands each entry to parseEntry, which either stores a value or returns the
 * reason for refusing it. Problems are collected rather than logged, so the caller decides what to
 * do with them.
 */
#include "host/prefs_text.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <optional>

#include "host/log.h"
#include "host/text_escape.h"

namespace host::prefs_text {

namespace {

// Copies each run of plain characters whole, then the escape for the one that stopped it. CR is
// escaped too, since parse strips a CR at the end of a line and a string ending in one would lose
// it.
void escapeInto(std::string& out, std::string_view text) {
  for (;;) {
    size_t special = text.find_first_of("\\\t\n\r");
    out.append(text.substr(0, special));
    if (special == std::string_view::npos) return;
    switch (text[special]) {
      case '\\': out += "\\\\"; break;
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      default: out += "\\r"; break;
    }
    text.remove_prefix(special + 1);
  }
}

std::optional<std::string> unescape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c != '\\') {
      out.push_back(c);
      continue;
    }
    // A backslash with nothing after it is an error, not a literal backslash.
    if (++i == text.size()) return std::nullopt;
    switch (text[i]) {
      case '\\': out.push_back('\\'); break;
      case 't': out.push_back('\t'); break;
      case 'n': out.push_back('\n'); break;
      case 'r': out.push_back('\r'); break;
      default: return std::nullopt;
    }
  }
  return out;
}

// One "<type>\t<key>\t<value>" line; the reason when it is not one.
std::string parseEntry(std::string_view line, Values& values) {
  size_t t1 = line.find('\t');
  size_t t2 = t1 == std::string_view::npos ? t1 : line.find('\t', t1 + 1);
  // Exactly two tabs are required. A third can't belong to the value, because serialize would have
  // written it as an escape.
  if (t2 == std::string_view::npos || line.find('\t', t2 + 1) != std::string_view::npos)
    return "expected three fields";
  std::string_view type = line.substr(0, t1);
  auto key = unescape(line.substr(t1 + 1, t2 - t1 - 1));
  if (!key) return "bad escape in the key";
  const std::string named = " for " + quoted(*key);
  std::string valueText(line.substr(t2 + 1));
  Value v;
  // Numbers as Save writes them: no blanks, no "+", nothing after the digits.
  const char* first = valueText.data();
  const char* last = first + valueText.size();
  if (type == "i") {
    // Parsed wider than int so that 3000000000 is read in full and then refused by the INT_MAX
    // test; only numbers too big for long long fail inside from_chars.
    long long n = 0;
    auto [end, ec] = std::from_chars(first, last, n);
    if (ec == std::errc::result_out_of_range) return "integer out of range" + named;
    if (valueText.empty() || ec != std::errc() || end != last) return "bad integer" + named;
    if (n < INT_MIN || n > INT_MAX) return "integer out of range" + named;
    v = static_cast<int>(n);
  } else if (type == "f") {
    float f = 0;
    auto [end, ec] = std::from_chars(first, last, f);
    if (valueText.empty() || ec != std::errc() || end != last) return "bad number" + named;
    // from_chars accepts "nan" and "inf"; the first is refused here, while infinity is kept as a
    // value.
    if (std::isnan(f)) return "not a number" + named;
    v = f;
  } else if (type == "s") {
    auto text = unescape(valueText);
    if (!text) return "bad escape in the value" + named;
    v = std::move(*text);
  } else {
    return "unknown type " + quoted(type) + named + " (from a newer version?)";
  }
  // When a key appears twice, the later good line wins.
  values.insert_or_assign(std::move(*key), std::move(v));
  return {};
}

}  // namespace

std::string serialize(const Values& values) {
  std::string out(kHeader);
  out.push_back('\n');
  char buf[40];
  for (auto& [key, value] : values) {
    std::string_view type = "s";
    std::string text;
    if (auto* i = std::get_if<int>(&value)) {
      type = "i";
      text = std::to_string(*i);
    } else if (auto* f = std::get_if<float>(&value)) {
      type = "f";
      // Nine significant digits are enough for any float to read back exactly: 0.1f is written as
      // 0.100000001.
      std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(*f));
      text = buf;
    } else {
      escapeInto(text, std::get<std::string>(value));
    }
    out.append(type);
    out.push_back('\t');
    escapeInto(out, key);
    out.push_back('\t');
    out.append(text);
    out.push_back('\n');
  }
  out += "end\n";
  return out;
}



// Every good entry of a store file. Lines end in LF or CRLF; a bad line is dropped on its own; a file cut short
// keeps its complete lines.
Parsed parse(std::string_view text) {
  Parsed p;
  size_t pos = 0;
  int lineNo = 0;
  bool header = false, ended = false, afterEnd = false;
  while (pos < text.size()) {
    size_t eol = text.find('\n', pos);
    ++lineNo;
    if (eol == std::string_view::npos) {
      // A last line without its newline: only a complete "end" is taken.
      std::string_view rest = text.substr(pos);
      if (!rest.empty() && rest.back() == '\r') rest.remove_suffix(1);
      // A cut entry is dropped even if it looks complete, because 1250 cut to 12 would still parse
      // as a valid integer.
      if (header && !ended && rest == "end") ended = true;
      else if (header && !ended) p.problems.push_back(str("line ", lineNo, " is cut short; dropped"));
      else if (ended && !afterEnd) p.problems.push_back(str("line ", lineNo, ": text after the end line; ignored"));
      break;
    }
    std::string_view line = text.substr(pos, eol - pos);
    pos = eol + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!header) {
      if (line != kHeader) {
        // Only the first line is compared with the header, so a foreign file is refused before any
        // value is taken from it.
        p.notAStore = "not a preference file";
        return p;
      }
      header = true;
      continue;
    }
    if (ended) {
      // Blank lines after the end pass silently, and only the first line with text is reported.
      if (!line.empty() && !afterEnd) p.problems.push_back(str("line ", lineNo, ": text after the end line; ignored"));
      afterEnd = afterEnd || !line.empty();
      continue;
    }
    if (line == "end") {
      ended = true;
      continue;
    }
    std::string why = parseEntry(line, p.values);
    if (!why.empty()) p.problems.push_back(str("line ", lineNo, ": ", why, "; the entry is dropped"));
  }
  // Reached without a header when the text is empty or is a single line with no newline, even if
  // that line is the header itself.
  if (!header) p.notAStore = text.empty() ? "empty file" : "not a preference file";
  else if (!ended) p.problems.push_back("no end line; the complete lines are kept");
  return p;
}


}  // namespace host::prefs_text
