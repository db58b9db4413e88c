/*
 * Replaces whole files atomically, reads them under a size cap, and finds, creates and locks the
 * folders that hold them. Both writers end in writeAtomic, which fills a temporary file, syncs it,
 * renames it over the target and then syncs the folder; the four readers end in readLimited. The
 * data path and the save counters sit in one process-wide state() with no lock around it. To use
 * another folder, call setDataPath before the first dataPath(), which creates the one in force.
 */
#include "host/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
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
  int failedSaves = 0;
  int durableWrites = 0;
};
FilesState& state() {
  static FilesState s;
  return s;
}

std::string defaultDataPath() {
  // A relative XDG_DATA_HOME is passed over, as the XDG rules ask. With no HOME either, the result
  // depends on the current folder.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') return std::string(xdg) + "/football";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/football";
  return "./football-data";
}

// "/a/b" gives "/a", "/a" gives "/" and "a" gives "."; "/a/b/" gives "/a/b", a case
// CreateDirectory copes with.
std::string parentOf(const std::string& path) {
  auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string errorText() { return std::strerror(errno); }

bool writeAll(int fd, const void* data, size_t size) {
  auto* p = static_cast<const char*>(data);
  // write may take fewer bytes than asked, so the loop goes on from where it stopped. Size 0
  // succeeds at once and leaves an empty file.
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

std::function<void(Files::WriteStep, const std::string&)>& writeStepHook() {
  static std::function<void(Files::WriteStep, const std::string&)> hook;
  return hook;
}
// Returns true so that it can sit in an && chain: the hook then sees a step only when those to its
// left succeeded.
bool done(Files::WriteStep step, const std::string& file) {
  if (auto& hook = writeStepHook()) hook(step, file);
  return true;
}

// A rename is sure to survive a power cut only once the folder itself is synced. Failure is not
// reported, as the new file is already in place by then.
void syncDirectory(const std::string& dir) {
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  if (::fsync(fd) == 0) done(Files::WriteStep::FolderSynced, dir);
  ::close(fd);
}

constexpr std::string_view kTmpMark = ".tmp-";

// A temporary file of a fresh name next to the target: a name left by an earlier process of the same id
// is passed over.
int createTemporary(const std::string& path, std::string& tmp) {
  static std::atomic<unsigned> counter{0};
  // For "/d/prefs.txt" in process 42 the first name is "/d/prefs.txt.tmp-42-0". The same folder
  // means the same file system, which rename needs. isStaleTemporary parses this form, so change
  // both together.
  const std::string stem = path + std::string(kTmpMark) + std::to_string(::getpid()) + "-";
  for (int attempt = 0; attempt < 1000; ++attempt) {
    tmp = stem + std::to_string(counter++);
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

// FOOTBALL_KILL_AT_WRITE: -1 when unset (or not a number), else K.
long killAtWrite() {
  static const long k = [] {
    const char* v = std::getenv("FOOTBALL_KILL_AT_WRITE");
    if (!v || !*v) return -1L;
    char* end = nullptr;
    const long n = std::strtol(v, &end, 10);
    // "3" gives 3, while "3x" and "-2" give -1. "0" traces the writes but kills none, as they are
    // numbered from 1.
    return *end || n < 0 ? -1L : n;
  }();
  return k;
}

// The seam of the kill tests: the write about to replace path is the n-th of the process.
void beforeRename(int n, const std::string& path) {
  const long k = killAtWrite();
  if (k < 0) return;
  std::fprintf(stderr, "durable write %d: %s\n", n, path.c_str());
  std::fflush(stderr);
  if (n == k) ::raise(SIGKILL);
}

// Temporary file next to the target, written whole, synced, then renamed over it.
bool writeAtomic(const std::string& path, const void* data, size_t size) {
  std::string tmp;
  int fd = createTemporary(path, tmp);
  if (fd < 0) {
    Log::Error(str("Can't write ", path, ": ", errorText()));
    Files::countFailedSave();
    return false;
  }
  using Step = Files::WriteStep;
  // The fsync must come before the rename, or a crash could leave the target's name on a file
  // whose data never reached the disk.
  bool ok = writeAll(fd, data, size) && done(Step::Written, tmp) && ::fsync(fd) == 0 && done(Step::Synced, tmp);
  // Taken now, because the close and unlink below may change errno.
  std::string why = ok ? "" : errorText();
  // close can report a write error that came late; an earlier reason is kept.
  if (::close(fd) != 0 && ok) {
    ok = false;
    why = errorText();
  }
  if (ok) beforeRename(++state().durableWrites, path);
  if (ok && ::rename(tmp.c_str(), path.c_str()) != 0) {
    ok = false;
    why = errorText();
  }
  if (ok) done(Step::Renamed, tmp);
  if (!ok) {
    ::unlink(tmp.c_str());
    Log::Error(str("Can't write ", path, ": ", why));
    Files::countFailedSave();
    return false;
  }
  syncDirectory(parentOf(path));
  return true;
}

// A temporary file "NAME.tmp-PID-N" left by a write that never finished: its process is gone, or it is this
// process, which has no write under way while it looks.
bool isStaleTemporary(std::string_view name) {
  // The last mark counts, so a target whose own name holds one still works: "a.tmp-b.tmp-42-7"
  // leaves "42-7".
  size_t mark = name.rfind(kTmpMark);
  if (mark == std::string_view::npos || mark == 0) return false;
  std::string_view rest = name.substr(mark + kTmpMark.size());
  size_t dash = rest.find('-');
  auto digits = [](std::string_view d) {
    // At most nine digits, so stol cannot overflow and the value fits a 32-bit pid_t.
    return !d.empty() && d.size() < 10 && d.find_first_not_of("0123456789") == std::string_view::npos;
  };
  if (dash == std::string_view::npos || !digits(rest.substr(0, dash)) || !digits(rest.substr(dash + 1))) return false;
  const auto pid = static_cast<pid_t>(std::stol(std::string(rest.substr(0, dash))));
  // Signal 0 sends nothing and just tests for the process. EPERM means it exists under another
  // user, so the file is kept; a reused pid keeps it too.
  return pid == ::getpid() || (::kill(pid, 0) != 0 && errno == ESRCH);
}

std::string sizeText(uint64_t bytes) {
  static constexpr const char* kUnits[] = {"GB", "MB", "KB"};
  for (int i = 0; i < 3; ++i) {
    // Shifts of 30, 20 and 10: 1536 bytes fail the first two tests and give "1.5 KB".
    const uint64_t unit = uint64_t{1} << (10 * (3 - i));
    if (bytes >= unit) {
      char buf[32];
      std::snprintf(buf, sizeof buf, "%.3g %s", static_cast<double>(bytes) / static_cast<double>(unit), kUnits[i]);
      return buf;
    }
  }
  return str(bytes, " bytes");
}

// out is emptied first and again on failure, so a failed read leaves no part of a file in it.
template <class Out>
Files::ReadStatus readLimited(const std::string& path, size_t maxBytes, Out& out) {
  using S = Files::ReadStatus;
  out.clear();
  // Non-blocking, so that a FIFO in the file's place is refused instead of waited on.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return errno == ENOENT ? S{S::Missing, {}} : S{S::Unreadable, errorText()};
  // errorText() in the argument runs before the body closes the descriptor, so it reads the errno
  // of the call that failed.
  auto fail = [&](S status) {
    ::close(fd);
    out.clear();
    return status;
  };
  struct stat st {};
  // Asked of the open descriptor, so the checks hold for the file being read even if a save
  // replaces the path meanwhile.
  if (::fstat(fd, &st) != 0) return fail({S::Unreadable, errorText()});
  if (S_ISDIR(st.st_mode)) return fail({S::Unreadable, std::strerror(EISDIR)});
  if (!S_ISREG(st.st_mode)) return fail({S::Unreadable, "not a regular file"});
  const auto size = static_cast<uint64_t>(st.st_size);
  if (size > maxBytes)
    return fail({S::TooLarge, str("it is ", sizeText(size), ", over the limit of ", sizeText(maxBytes))});
  // The buffer keeps the size that passed the limit; bytes appended after the check are not read.
  out.resize(static_cast<size_t>(size));
  size_t got = 0;
  while (got < out.size()) {
    ssize_t n = ::read(fd, reinterpret_cast<char*>(out.data()) + got, out.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return fail({S::Unreadable, errorText()});
    if (n == 0) break;  // shrank while read
    got += static_cast<size_t>(n);
  }
  out.resize(got);
  ::close(fd);
  return {S::Ok, {}};
}

}  // namespace

Files::ReadStatus Files::ReadText(const std::string& path, size_t maxBytes, std::string& out) {
  return readLimited(path, maxBytes, out);
}

Files::ReadStatus Files::ReadBytes(const std::string& path, size_t maxBytes, std::vector<uint8_t>& out) {
  return readLimited(path, maxBytes, out);
}

int Files::removeStaleTemporaries(const std::string& dir) {
  DIR* d = ::opendir(dir.c_str());
  if (!d) return 0;
  int removed = 0;
  while (const dirent* e = ::readdir(d)) {
    if (!isStaleTemporary(e->d_name)) continue;
    std::string path = dir + "/" + e->d_name;
    struct stat st {};
    // lstat does not follow links, so a symbolic link with a matching name is left alone.
    if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::unlink(path.c_str()) == 0) ++removed;
  }
  ::closedir(d);
  if (removed) Log::Debug(str("Removed ", removed, " temporary files of unfinished saves in ", dir));
  return removed;
}

int Files::failedSaves() { return state().failedSaves; }
int Files::durableWrites() { return state().durableWrites; }
void Files::countFailedSave() { ++state().failedSaves; }

bool Files::lockFolder(const std::string& dir, std::string& error) {
  const std::string path = dir + "/.lock";
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = str("cannot lock the folder ", dir, ": ", errorText());
    return false;
  }
  // The lock belongs to this opening of the file, so a second call for the same folder in this
  // process is refused too.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    error = errno == EWOULDBLOCK ? str("the folder ", dir, " is in use by another run")
                                 : str("cannot lock the folder ", dir, ": ", errorText());
    ::close(fd);
    return false;
  }
  return true;  // the descriptor stays open, and the lock held, until the process ends
}


// The reference is to the shared state, so setDataPath changes what it shows. The path comes back
// even when the folder could not be made; the next call tries again.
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

namespace {
constexpr size_t kPlainReadLimit = size_t{1} << 30;

template <class Out>
std::optional<Out> readWhole(const std::string& path) {
  Out out;
  if (!readLimited(path, kPlainReadLimit, out)) return std::nullopt;
  return out;
}
}  // namespace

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

void Files::setWriteStepHook(std::function<void(WriteStep, const std::string&)> hook) {
  writeStepHook() = std::move(hook);
}

// Missing parents are made first: for "/a/b/c" with just "/a" there, "/a/b" is made and then
// "/a/b/c".
bool Files::CreateDirectory(const std::string& dir) {
  if (dir.empty()) return false;
  struct stat st {};
  if (::stat(dir.c_str(), &st) == 0) return S_ISDIR(st.st_mode);
  std::string parent = parentOf(dir);
  if (parent != dir && !Exists(parent) && !CreateDirectory(parent)) return false;
  // EEXIST is accepted: another process may have made the folder since the stat, or dir was
  // "/a/b/", whose parent "/a/b" the recursion has just made.
  if (::mkdir(dir.c_str(), 0755) != 0 && errno != EEXIST) {
    Log::Error(str("Can't create the folder ", dir, ": ", errorText()));
    return false;
  }
  return true;
}

}  // namespace host
