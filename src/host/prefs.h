// The key-value preference store: integers, floats and strings, kept in one file in the data folder.
// Writes stay in memory until Save (or an orderly quit); Save is atomic.
//
// Until Open binds a file the store lives in memory only and Save does nothing (tests).
// Once bound, Engine::quit() saves unsaved writes: every write registers a quit handler with the
// engine in use. A run that ends without Engine::quit() must call Save itself.
//
// File format ("prefs.txt"): a header line, then one "<type>\t<key>\t<value>" line per key in key
// order (type i, f or s; backslash escapes for \, tab, CR and LF), then "end". A file that does not
// parse is renamed aside ("prefs.txt.corrupt-1", -2, ...) and the store starts empty.
#pragma once

#include <string>
#include <string_view>

namespace host {

class Prefs {
 public:
  static constexpr const char* kFileName = "prefs.txt";

  // A value of another type than asked for reads as the default.
  static int GetInt(std::string_view key, int defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0);
  static std::string GetString(std::string_view key, std::string_view defaultValue = {});
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  // Writes every value to the store file (temporary file, flush, rename).
  static void Save();

  // Binds the store to a file and loads it (a corrupt file is set aside and the store starts empty).
  // Values held before are replaced by the file's.
  static void Open(const std::string& filePath);
  // Forgets every value and unbinds the file (tests).
  static void Reset();
  static bool dirty();
  static std::string filePath();
};

}  // namespace host
