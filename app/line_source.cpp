#include "app/line_source.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace app {

std::optional<std::string> DescriptorLines::takeLine() {
  size_t nl = buffer_.find('\n');
  if (nl == std::string::npos) {
    if (!eof_ || buffer_.empty()) return std::nullopt;
    std::string last = std::move(buffer_);  // a last line without a newline
    buffer_.clear();
    return last;
  }
  std::string line = buffer_.substr(0, nl);
  buffer_.erase(0, nl + 1);
  return line;
}

std::optional<std::string> DescriptorLines::next(int timeoutMs) {
  for (;;) {
    if (auto line = takeLine()) return line;
    if (eof_) return std::nullopt;
    pollfd p{fd_, POLLIN, 0};
    int r = ::poll(&p, 1, timeoutMs);
    if (r < 0 && errno == EINTR) return std::nullopt;  // a signal: let the caller look
    if (r == 0) return std::nullopt;  // nothing within the timeout
    char chunk[4096];
    ssize_t n = r < 0 ? -1 : ::read(fd_, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      eof_ = true;
      continue;
    }
    buffer_.append(chunk, static_cast<size_t>(n));
  }
}

}  // namespace app
