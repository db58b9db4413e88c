// The log file "football.log": every log line, kept from growing without bound. A line that comes again while
// it is among the last few distinct lines is counted instead of written, and the count is written
// ("... repeated N times") before the next new line; past kMaxBytes the file moves to "football.log.1"
// (replacing the one before) and a new one starts.
#pragma once

#include <cstddef>
#include <fstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace app {

class LogFile {
 public:
  static constexpr size_t kMaxBytes = size_t{1} << 20;
  static constexpr size_t kRecentLines = 8;
  static constexpr size_t kLineRoom = 160;  // bytes of storage made ahead for each recent line

  ~LogFile() { close(); }
  // Appends to path; false when it cannot be written.
  bool open(const std::string& path);
  // One line, without its newline; the second form writes prefix and text as one line.
  void add(std::string_view line);
  void add(std::string_view prefix, std::string_view text);
  // Writes the counts still pending and closes the file.
  void close();

 private:
  void write(std::string_view line, std::string_view tail = {});
  void writeRepeats();

  std::string path_;
  std::ofstream out_;
  size_t size_ = 0;
  std::vector<std::pair<std::string, int>> recent_;  // distinct lines, oldest first, with their repeats
  std::string line_;  // the line being added (its storage is kept)
};

}  // namespace app
