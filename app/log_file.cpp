#include "app/log_file.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace app {

bool LogFile::open(const std::string& path) {
  close();
  path_ = path;
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  size_ = ec ? 0 : static_cast<size_t>(size);
  out_.open(path, std::ios::app);
  return static_cast<bool>(out_);
}

void LogFile::add(const std::string& line) {
  auto it = std::find_if(recent_.begin(), recent_.end(), [&](const auto& r) { return r.first == line; });
  if (it != recent_.end()) {
    ++it->second;
    return;
  }
  writeRepeats();
  write(line);
  recent_.emplace_back(line, 0);
  if (recent_.size() > kRecentLines) recent_.erase(recent_.begin());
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
    write(line + " \u2026 repeated " + std::to_string(repeats) + (repeats == 1 ? " time" : " times"));
    repeats = 0;
  }
}

void LogFile::write(const std::string& line) {
  if (size_ + line.size() + 1 > kMaxBytes && size_ > 0) {
    out_.close();
    std::rename(path_.c_str(), (path_ + ".1").c_str());
    out_.open(path_, std::ios::trunc);
    size_ = 0;
  }
  out_ << line << '\n';
  size_ += line.size() + 1;
}

}  // namespace app
