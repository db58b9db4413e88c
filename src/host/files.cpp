#include "host/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

#include "host/log.h"

namespace host {

namespace {

struct FilesState {
  std::string dataPath;
  bool created = false;
};
FilesState& state() {
  static FilesState s;
  return s;
}

std::string defaultDataPath() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') return std::string(xdg) + "/football";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/football";
  return "./football-data";
}

std::string parentOf(const std::string& path) {
  auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string errorText() { return std::strerror(errno); }

bool writeAll(int fd, const void* data, size_t size) {
  auto* p = static_cast<const char*>(data);
  while (size > 0) {
    ssize_t n = ::write(fd, p, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

void syncDirectory(const std::string& dir) {
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Temporary file next to the target, written whole, synced, then renamed over it.
bool writeAtomic(const std::string& path, const void* data, size_t size) {
  static std::atomic<unsigned> counter{0};
  std::string tmp = path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    Log::Error(str("Can't write ", path, ": ", errorText()));
    return false;
  }
  bool ok = writeAll(fd, data, size) && ::fsync(fd) == 0;
  std::string why = ok ? "" : errorText();
  if (::close(fd) != 0 && ok) {
    ok = false;
    why = errorText();
  }
  if (ok && ::rename(tmp.c_str(), path.c_str()) != 0) {
    ok = false;
    why = errorText();
  }
  if (!ok) {
    ::unlink(tmp.c_str());
    Log::Error(str("Can't write ", path, ": ", why));
    return false;
  }
  syncDirectory(parentOf(path));
  return true;
}

template <class Out>
std::optional<Out> readWhole(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  Out out{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return std::nullopt;
  return out;
}

}  // namespace

const std::string& Files::dataPath() {
  auto& s = state();
  if (s.dataPath.empty()) s.dataPath = defaultDataPath();
  if (!s.created) s.created = CreateDirectory(s.dataPath);
  return s.dataPath;
}

void Files::setDataPath(std::string dir) {
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  auto& s = state();
  s.dataPath = std::move(dir);
  s.created = false;
}

std::string Files::pathFor(std::string_view name) {
  std::string out = dataPath();
  if (!name.empty() && name.front() != '/') out.push_back('/');
  out.append(name);
  return out;
}

bool Files::Exists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0;
}

std::optional<std::string> Files::ReadText(const std::string& path) { return readWhole<std::string>(path); }

std::optional<std::vector<uint8_t>> Files::ReadBytes(const std::string& path) {
  return readWhole<std::vector<uint8_t>>(path);
}

bool Files::WriteText(const std::string& path, std::string_view text) {
  return writeAtomic(path, text.data(), text.size());
}

bool Files::WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  return writeAtomic(path, bytes.data(), bytes.size());
}

bool Files::Delete(const std::string& path) { return ::unlink(path.c_str()) == 0; }

bool Files::Rename(const std::string& from, const std::string& to) {
  if (::rename(from.c_str(), to.c_str()) != 0) return false;
  syncDirectory(parentOf(to));
  return true;
}

bool Files::CreateDirectory(const std::string& dir) {
  if (dir.empty()) return false;
  struct stat st {};
  if (::stat(dir.c_str(), &st) == 0) return S_ISDIR(st.st_mode);
  std::string parent = parentOf(dir);
  if (parent != dir && !Exists(parent) && !CreateDirectory(parent)) return false;
  if (::mkdir(dir.c_str(), 0755) != 0 && errno != EEXIST) {
    Log::Error(str("Can't create the folder ", dir, ": ", errorText()));
    return false;
  }
  return true;
}

}  // namespace host
