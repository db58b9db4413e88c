/*
 * Decodes UTF-8 one sequence at a time, both to check a whole text and to turn text into printable
 * form; the escaping copies ordinary characters and rewrites the rest.
 */
#include "host/text_escape.h"

#include <cstdint>
#include <cstdio>

namespace host {

namespace {

// The length of the well-formed UTF-8 sequence at s[i] and its code point; 0 when there is none.
size_t sequenceAt(std::string_view s, size_t i, uint32_t& cp) {
  // On a result of 0, cp may be unset or hold a partial value, so callers must test the length
  // first.
  const auto c = static_cast<unsigned char>(s[i]);
  size_t extra;
  if (c < 0x80) {
    cp = c;
    return 1;
  } else if ((c & 0xE0) == 0xC0) {
    extra = 1;
    cp = c & 0x1F;
  } else if ((c & 0xF0) == 0xE0) {
    extra = 2;
    cp = c & 0x0F;
  } else if ((c & 0xF8) == 0xF0) {
    extra = 3;
    cp = c & 0x07;
  } else {
    return 0;
  }
  // The last byte needed is at i + extra, so a text that ends inside a sequence gives 0.
  if (i + extra >= s.size()) return 0;
  for (size_t k = 1; k <= extra; ++k) {
    const auto cc = static_cast<unsigned char>(s[i + k]);
    if ((cc & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (cc & 0x3F);
  }
  static constexpr uint32_t kMin[] = {0, 0x80, 0x800, 0x10000};
  // kMin refuses overlong forms: C0 80 decodes to 0, which is below 0x80.
  if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return extra + 1;
}

}  // namespace

bool validUtf8(std::string_view s) {
  uint32_t cp;
  for (size_t i = 0, n; i < s.size(); i += n)
    if (!(n = sequenceAt(s, i, cp))) return false;
  return true;
}

std::string escaped(std::string_view s, size_t maxBytes) {
  std::string out;
  size_t i = 0;
  // maxBytes counts input bytes and is tested only between characters, so with a limit of 1 a
  // three-byte character is still copied whole.
  while (i < s.size() && i < maxBytes) {
    uint32_t cp;
    size_t n = sequenceAt(s, i, cp);
    if (n > 1 && cp > 0x9F) {
      out.append(s.substr(i, n));
      i += n;
      continue;
    }
    const auto c = static_cast<unsigned char>(s[i]);
    if (n == 1 && c >= 0x20 && c != 0x7F && c != '\\') {
      out.push_back(static_cast<char>(c));
    } else if (c == '\\') {
      out += "\\\\";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c == '\r') {
      out += "\\r";
    } else {
      // A C1 control (two bytes) or a byte outside UTF-8: each byte as an escape.
      size_t bytes = n ? n : 1;
      // U+0085, stored as C2 85, comes out as "\xc2\x85".
      for (size_t k = 0; k < bytes; ++k) {
        char buf[8];
        std::snprintf(buf, sizeof buf, "\\x%02x", static_cast<unsigned char>(s[i + k]));
        out += buf;
      }
      i += bytes;
      continue;
    }
    ++i;
  }
  if (i < s.size()) out += "...";
  return out;
}

std::string quoted(std::string_view s, size_t maxBytes) { return "\"" + escaped(s, maxBytes) + "\""; }

}  // namespace host
