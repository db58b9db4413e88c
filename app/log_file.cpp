/*
 * Appends lines to a log while holding back repeats. add either raises the counter of a recent
 * line or writes a new one, with writeRepeats putting out the pending counts first. Everything
 * goes through write, which keeps the file's length in size_ and changes files when the next line
 * would pass the limit.
 */
#include "app/log_file.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace app {

bool LogFile::open(const std::string& path) {
  // Counts still pending belong to the old file, so they are written before path_ changes.
  close();
  path_ = path;
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  // A file that does not exist yet gives an error here and counts as empty.
  size_ = ec ? 0 : static_cast<size_t>(size);
  out_.open(path, std::ios::app);
  // The recent lines' storage, made before the frames that write them.
  recent_.reserve(kRecentLines);
  line_.reserve(kLineRoom);
  return static_cast<bool>(out_);
}

void LogFile::add(std::string_view prefix, std::string_view text) {
  line_.assign(prefix);
  line_.append(text);
  add(std::string_view(line_));
}

void LogFile::add(std::string_view line) {
  auto it = std::find_if(recent_.begin(), recent_.end(), [&](const auto& r) { return r.first == line; });
  if (it != recent_.end()) {
    ++it->second;
    return;
  }
  writeRepeats();
  write(line);
  // The oldest of the recent lines makes room, and its storage takes the new one.
  if (recent_.size() == kRecentLines) std::rotate(recent_.begin(), recent_.begin() + 1, recent_.end());
  else recent_.emplace_back().first.reserve(kLineRoom);
  recent_.back().first.assign(line);
  recent_.back().second = 0;
  out_.flush();
}

void LogFile::close() {
  if (!out_.is_open()) return;
  writeRepeats();
  out_.close();
  recent_.clear();
}

void LogFile::writeRepeats() {
  for (auto& [line, repeats] : recent_) {
    if (repeats == 0) continue;
    char tail[48];
    const int n = std::snprintf(tail, sizeof tail, " \u2026 repeated %d %s", repeats, repeats == 1 ? "time" : "times");
    write(line, std::string_view(tail, static_cast<size_t>(std::max(0, n))));
    repeats = 0;
  }
}

void LogFile::write(std::string_view line, std::string_view tail) {
  const size_t bytes = line.size() + tail.size() + 1;
  // The size_ > 0 test keeps a single oversized line from moving an empty file aside.
  if (size_ + bytes > kMaxBytes && size_ > 0) {
    out_.close();
    std::rename(path_.c_str(), (path_ + ".1").c_str());
    out_.open(path_, std::ios::trunc);
    size_ = 0;
  }
  out_ << line << tail << '\n';
  size_ += bytes;
}

}  // namespace app
