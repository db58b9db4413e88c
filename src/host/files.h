// The application's private data folder and whole-file reads and writes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

class Files {
 public:
  // The private data folder ("--data-dir", default under the user's XDG data home). Created on demand.
  static const std::string& dataPath();
  static void setDataPath(std::string dir);
  // A file in the data folder: dataPath() joined with name ("/wcTeamInfo.dat" and "prefs.txt" both work).
  static std::string pathFor(std::string_view name);

  static bool Exists(const std::string& path);
  static std::optional<std::string> ReadText(const std::string& path);
  static std::optional<std::vector<uint8_t>> ReadBytes(const std::string& path);
  // Whole-file writes are atomic: temporary file, flush, rename. False (and a logged error) on failure.
  static bool WriteText(const std::string& path, std::string_view text);
  static bool WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes);
  static bool Delete(const std::string& path);
  static bool Rename(const std::string& from, const std::string& to);
  static bool CreateDirectory(const std::string& dir);
};

}  // namespace host
