/*
 * Cuts bytes into lines for two readers: DescriptorLines::next, which reads at most once per call,
 * and readScript, which reads to the end. Both pass their chunks through a LineSplitter, whose
 * pending_ carries an unfinished line over to the next chunk, and both call finish at the end of
 * input so that a last line without a newline still comes out.
 */
#include "app/line_source.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "app/platform_setup.h"

namespace app {

void LineSplitter::feed(std::string_view bytes) {
  while (!bytes.empty()) {
    size_t nl = bytes.find('\n');
    std::string_view part = bytes.substr(0, nl);
    bytes.remove_prefix(nl == std::string_view::npos ? bytes.size() : nl + 1);
    if (dropping_) {
      dropping_ = nl == std::string_view::npos;
      continue;
    }
    // A line of exactly 4096 bytes passes. If the newline of a longer one is already in this
    // chunk, there is nothing left to drop.
    if (pending_.size() + part.size() > kMaxLineBytes) {
      ready_.push_back({{}, true});
      pending_.clear();
      dropping_ = nl == std::string_view::npos;
      continue;
    }
    pending_.append(part);
    if (nl != std::string_view::npos) {
      ready_.push_back({std::move(pending_)});
      pending_.clear();
    }
  }
}

std::optional<InputLine> LineSplitter::take() {
  if (ready_.empty()) return std::nullopt;
  InputLine l = std::move(ready_.front());
  ready_.pop_front();
  return l;
}

void LineSplitter::finish() {
  if (!pending_.empty()) ready_.push_back({std::move(pending_)});
  pending_.clear();
  dropping_ = false;
}

std::optional<InputLine> DescriptorLines::next(int timeoutMs) {
  // Lines already split go out first: a chunk with three lines serves three calls with one read.
  if (auto line = lines_.take()) return line;
  if (eof_) return std::nullopt;
  pollfd p{fd_, POLLIN, 0};
  int r = ::poll(&p, 1, timeoutMs);
  if (r <= 0) return std::nullopt;  // nothing within the timeout, or a signal: let the caller look
  char chunk[4096];
  ssize_t n = ::read(fd_, chunk, sizeof chunk);
  if (n < 0 && (errno == EINTR || errno == EAGAIN)) return std::nullopt;
  if (n <= 0) {
    eof_ = true;
    lines_.finish();
  } else {
    lines_.feed({chunk, static_cast<size_t>(n)});
  }
  return lines_.take();  // one read per call, so that a stream without newlines never holds the loop
}

bool readScript(const std::string& path, std::vector<InputLine>& lines, std::string& error) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    error = std::strerror(errno);
    return false;
  }
  struct stat st {};
  // Opening a folder for reading succeeds, so it has to be recognised here.
  if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    ::close(fd);
    error = "it is a folder";
    return false;
  }
  LineSplitter splitter;
  size_t total = 0;
  char chunk[65536];
  for (;;) {
    ssize_t n = ::read(fd, chunk, sizeof chunk);
    // A signal restarts the read unless it was an interrupt; otherwise a script read from a silent
    // pipe could not be stopped.
    if (n < 0 && errno == EINTR && !interrupted()) continue;
    if (n < 0) {
      error = errno == EINTR ? "interrupted while reading it" : std::strerror(errno);
      ::close(fd);
      return false;
    }
    if (n == 0) break;
    total += static_cast<size_t>(n);
    if (total > kMaxScriptBytes) {
      ::close(fd);
      error = "it is over " + std::to_string(kMaxScriptBytes >> 20) + " MB";
      return false;
    }
    splitter.feed({chunk, static_cast<size_t>(n)});
    while (auto l = splitter.take()) lines.push_back(std::move(*l));
  }
  ::close(fd);
  splitter.finish();
  while (auto l = splitter.take()) lines.push_back(std::move(*l));
  return true;
}

}  // namespace app
