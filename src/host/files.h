// The application's private data folder and whole-file reads and writes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

class Files {
 public:
  // The longest name (in bytes) of a file in a folder; a longer one cannot be created.
  static constexpr size_t kMaxNameBytes = 255;
  // The private data folder ("--data-dir", default under the user's XDG data home). Created on demand.
  static const std::string& dataPath();
  static void setDataPath(std::string dir);
  // A file in the data folder: dataPath() joined with name ("/wcTeamInfo.dat" and "prefs.txt" both work).
  static std::string pathFor(std::string_view name);

  static bool Exists(const std::string& path);
  // Nothing when the file is missing, not a regular file, cannot be read or is over 1 GB.
  static std::optional<std::string> ReadText(const std::string& path);
  static std::optional<std::vector<uint8_t>> ReadBytes(const std::string& path);

  // A whole-file read that tells a missing file from one that cannot be read or is too large.
  // The size is checked before anything is read.
  struct ReadStatus {
    enum Kind { Ok, Missing, Unreadable, TooLarge } kind = Missing;
    std::string error;  // Unreadable: the system's reason; TooLarge: the size and the limit
    explicit operator bool() const { return kind == Ok; }
  };
  static ReadStatus ReadText(const std::string& path, size_t maxBytes, std::string& out);
  static ReadStatus ReadBytes(const std::string& path, size_t maxBytes, std::vector<uint8_t>& out);

  // Whole-file writes are atomic: a temporary file of a unique name next to the target ("NAME.tmp-PID-N"),
  // flushed, then renamed over it. False (and a logged error) on failure.
  // Test seam: with FOOTBALL_KILL_AT_WRITE=K in the environment every such write is traced on standard error
  // ("durable write N: PATH"), and the K-th (K of 1 or more) kills the process (SIGKILL) after its temporary
  // file is flushed and before the rename. Without the variable nothing of this happens.
  static bool WriteText(const std::string& path, std::string_view text);
  static bool WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes);
  // Removes the temporary files that killed writes left in dir (those of processes that are gone); the number
  // removed.
  static int removeStaleTemporaries(const std::string& dir);
  // Saves that did not reach the disk in this process: failed writes, and saves a writer refused
  // (countFailedSave). A run reports them when it ends.
  static int failedSaves();
  static void countFailedSave();
  // Whole-file writes this process has made (tests).
  static int durableWrites();
  // Takes an exclusive lock on the folder, held until the process ends (on a file ".lock" in it);
  // false with the reason when another process holds it or it cannot be taken.
  static bool lockFolder(const std::string& dir, std::string& error);
  static bool Delete(const std::string& path);
  static bool Rename(const std::string& from, const std::string& to);
  static bool CreateDirectory(const std::string& dir);

  // For tests: sees each step of a whole-file write once it has succeeded, with the file it acted on
  // (the temporary file for Written, Synced and Renamed; the folder for FolderSynced). Empty: none.
  enum class WriteStep { Written, Synced, Renamed, FolderSynced };
  static void setWriteStepHook(std::function<void(WriteStep, const std::string&)> hook);
};

}  // namespace host
