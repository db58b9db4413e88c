/*
 * Gathers characters in held_ and sends them to the descriptor up to the last newline; after one
 * failed write, later output is refused.
 */
#include "app/line_output.h"

#include <cerrno>
#include <unistd.h>

namespace app {

LineOutput::int_type LineOutput::overflow(int_type c) {
  if (traits_type::eq_int_type(c, traits_type::eof())) return sync() == 0 ? traits_type::not_eof(c) : c;
  const char ch = traits_type::to_char_type(c);
  return xsputn(&ch, 1) == 1 ? c : traits_type::eof();
}

std::streamsize LineOutput::xsputn(const char* s, std::streamsize n) {
  if (failed_) return 0;
  held_.append(s, static_cast<size_t>(n));
  const size_t lastNewline = held_.rfind('\n');
  // What was held before has no newline, so one can only come with the new bytes: "ab" plus "c\nd"
  // sends "abc\n" and keeps "d".
  if (lastNewline != std::string::npos && lastNewline >= held_.size() - static_cast<size_t>(n) &&
      !writeOut(lastNewline + 1))
    return 0;
  return n;
}

int LineOutput::sync() { return writeOut(held_.size()) ? 0 : -1; }

bool LineOutput::writeOut(size_t end) {
  if (failed_) return false;
  for (size_t at = 0; at < end;) {
    const ssize_t w = ::write(fd_, held_.data() + at, end - at);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) {
      failed_ = true;
      return false;
    }
    at += static_cast<size_t>(w);
  }
  held_.erase(0, end);
  return true;
}

}  // namespace app
