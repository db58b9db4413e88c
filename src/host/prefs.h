// The key-value preference store: integers, floats and strings, kept in one file in the data folder.
// Writes stay in memory until Save (or an orderly quit); Save is atomic. Writes that make one change of
// progress (a price and its item, a prize and the matchday it belongs to) go inside a Transaction, so that
// they reach the file in one save.
//
// Until open binds a file the store lives in memory only and Save does nothing (tests).
// Once bound, Engine::quit() saves unsaved writes: every write registers a quit handler with the
// engine in use. A run that ends without Engine::quit() must call Save itself.
//
// File format ("prefs.txt"): a header line, then one "<type>\t<key>\t<value>" line per key in key
// order (type i, f or s; backslash escapes for \, tab, CR and LF), then "end". Lines may end in CRLF.
//
// Loading never loses what can be kept:
// - a bad line (unknown type, integer out of range, NaN, bad escape) is dropped alone, with a warning naming it,
//   and so is a last line cut short; a missing "end" keeps the complete lines. The file as it was is copied
//   aside ("prefs.txt.corrupt-1", -2, ...).
// - a file that is not a store at all (no header) or is over kMaxFileBytes is renamed aside and the store
//   starts empty.
// - a file that cannot be read (permissions, I/O error, a folder in its place) is left where it is: the
//   store starts empty and Save writes nothing over it (savesWithheld).
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace host {

class Prefs {
 public:
  static constexpr const char* kFileName = "prefs.txt";
  // A real store is a few KB; larger files are refused, and so are saves that would write one.
  static constexpr size_t kMaxFileBytes = size_t{1} << 20;

  // A value of another type than asked for reads as the default (warned once per key).
  static int GetInt(std::string_view key, int defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0);
  static std::string GetString(std::string_view key, std::string_view defaultValue = {});
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  // Writes every value to the store file (temporary file, flush, rename). A save that cannot be written is
  // logged and counted (Files::failedSaves) and leaves the file as it was. Inside a Transaction it only asks
  // for the save that the transaction makes when it ends.
  static void Save();

  // One change of progress: while a transaction is open, Save is put off; when the outermost one ends it
  // saves once, when any write inside asked for a save. Transactions nest (an inner one only joins).
  class Transaction {
   public:
    Transaction();
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
  };
  static bool inTransaction();
  // Runs fn once what is written so far has been saved: now outside a transaction (the caller has saved),
  // when the outermost transaction ends inside one. A run killed before the save never runs it.
  static void afterCommit(std::function<void()> fn);

  // Binds the store to a file and loads it (see above); removes the temporary files killed saves left in
  // its folder. Values held before are replaced by the file's.
  static void open(const std::string& filePath);
  // Forgets every value and unbinds the file (tests).
  static void reset();
  static bool dirty();
  // The file could not be read when opened, so saves leave it alone.
  static bool savesWithheld();
  static std::string filePath();
};

}  // namespace host
