/*
 * Holds typed values in one in-memory map and moves them to and from a text file. open empties the
 * state, reads the file and sorts the outcome: absent, unreadable, unusable as a whole, or parsed
 * with some lines dropped. Setters and deletions change the map and mark it dirty; Save serializes
 * the whole map and clears the mark once the write succeeds. An open Transaction turns Save into a
 * request that the outermost destructor carries out. The state is one shared static without
 * locking, so calls must not overlap between threads.
 */
#include "host/prefs.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "host/engine.h"
#include "host/files.h"
#include "host/log.h"
#include "host/prefs_text.h"
#include "host/text_escape.h"

namespace host {

namespace {

using prefs_text::Value;

// An empty path means that no file is bound. withheld holds until the next open or reset, and
// withheldLogged keeps its error to one message however often Save is called.
struct PrefsState {
  prefs_text::Values values;
  std::string path;
  bool dirty = false;
  bool withheld = false;  // the file could not be read: nothing is saved over it
  bool withheldLogged = false;
  int transactions = 0;       // open Transaction scopes
  bool saveAsked = false;     // a Save asked for inside them
  std::vector<std::function<void()>> afterCommit;  // to run when the outermost one has saved
  std::set<std::string, std::less<>> mistyped;  // keys already warned about
};
PrefsState& state() {
  static PrefsState s;
  return s;
}

// Saves unsaved writes when the engine it belongs to quits.
struct PrefsQuitFlush : EngineService {
  PrefsQuitFlush() {
    Engine::current().addQuitHandler([] {
      // dirty is tested at quit time, not at registration, so a store already saved is not written
      // again.
      if (state().dirty) Prefs::Save();
    });
  }
};

// Asks the current engine for the flush service on every write, not just in open, because the
// engine may have been created after the file was bound.
void touched() {
  auto& s = state();
  s.dirty = true;
  if (!s.path.empty() && Engine::exists()) Engine::current().service<PrefsQuitFlush>();
}

// Takes the first unused number, so earlier copies are kept: with .corrupt-1 present the result
// ends in .corrupt-2.
std::string freeAsideName(const std::string& path) {
  for (int n = 1;; ++n) {
    std::string aside = str(path, ".corrupt-", n);
    if (!Files::Exists(aside)) return aside;
  }
}

// After a successful rename the path is free and the next Save creates a new file there. If the
// rename fails the old file is still in place, so withheld stops Save from replacing it.
void setAside(const std::string& path, const std::string& why) {
  std::string aside = freeAsideName(path);
  if (Files::Rename(path, aside)) {
    Log::Warning(str("The preference file ", path, " can't be used (", why, "); kept as ", aside,
                     "; starting from the defaults"));
    return;
  }
  Log::Error(str("The preference file ", path, " can't be used (", why,
                 ") nor set aside; starting from the defaults, and nothing is saved over it"));
  state().withheld = true;
}

// A file with bad lines: what was dropped is logged and the file as it was is kept beside it.
void reportDropped(const std::string& path, const std::string& text, const std::vector<std::string>& problems) {
  for (const auto& why : problems) Log::Warning(str("The preference file ", path, ", ", why));
  // The copy is written from the text already read. The damaged file itself stays at its path
  // until a later Save replaces it.
  std::string copy = freeAsideName(path);
  if (Files::WriteText(copy, text)) Log::Warning(str("The preference file as it was is kept as ", copy));
}

// "data/prefs.txt" gives "data", "/prefs.txt" gives "/" and a bare "prefs.txt" gives ".".
std::string parentOf(const std::string& path) {
  auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

const char* typeName(const Value& v) {
  return std::holds_alternative<int>(v) ? "an integer" : std::holds_alternative<float>(v) ? "a number" : "text";
}

// The value of key when it holds a T; a value of another type is warned about once per key.
template <class T>
const T* find(std::string_view key) {
  auto& s = state();
  auto it = s.values.find(key);
  if (it == s.values.end()) return nullptr;
  // No conversion between types: an integer asked for as a float counts as mistyped. The returned
  // pointer leads into the map, so it must be used before the entry is erased or overwritten.
  if (const T* v = std::get_if<T>(&it->second)) return v;
  if (s.mistyped.insert(std::string(key)).second)
    Log::Warning(str("The stored value of ", quoted(key), " is ", typeName(it->second), ", not ", typeName(Value(T{})),
                     "; the default is used"));
  return nullptr;
}

// A new value may change the type of an existing key. The store becomes dirty even when the value
// is the same as before.
void put(std::string_view key, Value v) {
  auto& values = state().values;
  auto it = values.find(key);
  if (it == values.end()) values.emplace(std::string(key), std::move(v));
  else it->second = std::move(v);
  touched();
}

}  // namespace

int Prefs::GetInt(std::string_view key, int defaultValue) {
  auto* v = find<int>(key);
  return v ? *v : defaultValue;
}
float Prefs::GetFloat(std::string_view key, float defaultValue) {
  auto* v = find<float>(key);
  return v ? *v : defaultValue;
}
std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
  auto* v = find<std::string>(key);
  return v ? *v : std::string(defaultValue);
}
void Prefs::SetInt(std::string_view key, int value) { put(key, value); }
void Prefs::SetFloat(std::string_view key, float value) { put(key, value); }
void Prefs::SetString(std::string_view key, std::string_view value) { put(key, std::string(value)); }

bool Prefs::HasKey(std::string_view key) { return state().values.find(key) != state().values.end(); }

void Prefs::DeleteKey(std::string_view key) {
  auto& values = state().values;
  auto it = values.find(key);
  // Deleting an absent key leaves dirty alone, so it causes no write at quit.
  if (it == values.end()) return;
  values.erase(it);
  touched();
}

void Prefs::DeleteAll() {
  state().values.clear();
  touched();
}

void Prefs::Save() {
  auto& s = state();
  // Tested before anything else, so inside a transaction even a withheld or oversized save is only
  // reported when the outermost scope ends.
  if (s.transactions > 0) {
    s.saveAsked = true;
    return;
  }
  if (s.path.empty()) return;
  if (s.withheld) {
    if (!s.withheldLogged)
      Log::Error(str("Not saving the preference file ", s.path, ": it could not be read at the start"));
    s.withheldLogged = true;
    // This path returns before WriteText, so the failure has to be counted here.
    Files::countFailedSave();
    return;
  }
  std::string text = prefs_text::serialize(s.values);
  if (text.size() > kMaxFileBytes) {
    // The reader would refuse it: the file keeps its last good content.
    Log::Error(str("Not saving the preference file ", s.path, ": ", text.size(), " bytes is over the limit of ",
                   kMaxFileBytes));
    Files::countFailedSave();
    return;
  }
  // After a failed write dirty stays set, so a later Save or the quit handler tries again.
  if (Files::WriteText(s.path, text)) s.dirty = false;
}

Prefs::Transaction::Transaction() { ++state().transactions; }

Prefs::Transaction::~Transaction() {
  auto& s = state();
  // The count must drop before Save is called below; otherwise Save would see an open transaction
  // and merely ask again.
  if (--s.transactions > 0) return;
  if (s.saveAsked) {
    s.saveAsked = false;
    Save();
  }
  // The list is moved out before it runs, because a callback may open a Transaction of its own,
  // whose end would go through the same list. A callback must not throw: an exception leaving a
  // destructor ends the program.
  auto pending = std::move(s.afterCommit);
  s.afterCommit.clear();
  for (auto& fn : pending) fn();
}

bool Prefs::inTransaction() { return state().transactions > 0; }

void Prefs::afterCommit(std::function<void()> fn) {
  auto& s = state();
  if (s.transactions > 0) s.afterCommit.push_back(std::move(fn));
  else if (fn) fn();
}

void Prefs::open(const std::string& filePath) {
  auto& s = state();
  s.path = filePath;
  // Emptied before the read, so each early return below leaves an empty store and the getters
  // answer with their defaults.
  s.values.clear();
  s.dirty = false;
  s.withheld = s.withheldLogged = false;
  s.mistyped.clear();
  if (Engine::exists()) Engine::current().service<PrefsQuitFlush>();
  Files::removeStaleTemporaries(parentOf(filePath));
  std::string text;
  auto read = Files::ReadText(filePath, kMaxFileBytes, text);
  switch (read.kind) {
    // Nothing to protect here: withheld stays false and the first Save creates the file.
    case Files::ReadStatus::Missing: return;
    case Files::ReadStatus::Unreadable:
      // Not corrupt, only out of reach for now (permissions, I/O, a folder in its place): left as it is.
      Log::Error(str("The preference file ", filePath, " cannot be read (", read.error,
                     "); it is left as it is, and this run starts from the defaults and saves nothing over it"));
      s.withheld = true;
      return;
    case Files::ReadStatus::TooLarge: setAside(filePath, read.error); return;
    case Files::ReadStatus::Ok: break;
  }
  prefs_text::Parsed parsed = prefs_text::parse(text);
  if (!parsed.notAStore.empty()) {
    setAside(filePath, parsed.notAStore);
    return;
  }
  if (!parsed.problems.empty()) reportDropped(filePath, text, parsed.problems);
  s.values = std::move(parsed.values);
}

// Unsaved writes are discarded: with dirty cleared, a quit handler registered earlier finds
// nothing to save.
void Prefs::reset() {
  auto& s = state();
  s.values.clear();
  s.path.clear();
  s.dirty = false;
  s.withheld = s.withheldLogged = false;
  s.mistyped.clear();
}

bool Prefs::dirty() { return state().dirty; }
bool Prefs::savesWithheld() { return state().withheld; }
std::string Prefs::filePath() { return state().path; }

}  // namespace host
