#include "host/prefs.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <variant>
#include <vector>

#include "host/engine.h"
#include "host/files.h"
#include "host/log.h"
#include "host/text_escape.h"

namespace host {

namespace {

using Value = std::variant<int, float, std::string>;
constexpr std::string_view kHeader = "# football preferences 1";

struct PrefsState {
  std::map<std::string, Value, std::less<>> values;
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
      if (state().dirty) Prefs::Save();
    });
  }
};

void touched() {
  auto& s = state();
  s.dirty = true;
  if (!s.path.empty() && Engine::exists()) Engine::current().service<PrefsQuitFlush>();
}

void escapeInto(std::string& out, std::string_view text) {
  for (;;) {
    size_t special = text.find_first_of("\\\t\n\r");
    out.append(text.substr(0, special));
    if (special == std::string_view::npos) return;
    switch (text[special]) {
      case '\\': out += "\\\\"; break;
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      default: out += "\\r"; break;
    }
    text.remove_prefix(special + 1);
  }
}

std::optional<std::string> unescape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c != '\\') {
      out.push_back(c);
      continue;
    }
    if (++i == text.size()) return std::nullopt;
    switch (text[i]) {
      case '\\': out.push_back('\\'); break;
      case 't': out.push_back('\t'); break;
      case 'n': out.push_back('\n'); break;
      case 'r': out.push_back('\r'); break;
      default: return std::nullopt;
    }
  }
  return out;
}

std::string serialize(const PrefsState& s) {
  std::string out(kHeader);
  out.push_back('\n');
  char buf[40];
  for (auto& [key, value] : s.values) {
    std::string_view type = "s";
    std::string text;
    if (auto* i = std::get_if<int>(&value)) {
      type = "i";
      text = std::to_string(*i);
    } else if (auto* f = std::get_if<float>(&value)) {
      type = "f";
      std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(*f));
      text = buf;
    } else {
      escapeInto(text, std::get<std::string>(value));
    }
    out.append(type);
    out.push_back('\t');
    escapeInto(out, key);
    out.push_back('\t');
    out.append(text);
    out.push_back('\n');
  }
  out += "end\n";
  return out;
}

struct Parsed {
  std::map<std::string, Value, std::less<>> values;
  std::string notAStore;              // set when the file is not a store at all
  std::vector<std::string> problems;  // lines dropped, each with its reason
};

const char* typeName(const Value& v) {
  return std::holds_alternative<int>(v) ? "an integer" : std::holds_alternative<float>(v) ? "a number" : "text";
}

// One "<type>\t<key>\t<value>" line; the reason when it is not one.
std::string parseEntry(std::string_view line, std::map<std::string, Value, std::less<>>& values) {
  size_t t1 = line.find('\t');
  size_t t2 = t1 == std::string_view::npos ? t1 : line.find('\t', t1 + 1);
  if (t2 == std::string_view::npos || line.find('\t', t2 + 1) != std::string_view::npos)
    return "expected three fields";
  std::string_view type = line.substr(0, t1);
  auto key = unescape(line.substr(t1 + 1, t2 - t1 - 1));
  if (!key) return "bad escape in the key";
  const std::string named = " for " + quoted(*key);
  std::string valueText(line.substr(t2 + 1));
  Value v;
  // Numbers as Save writes them: no blanks, no "+", nothing after the digits.
  const char* first = valueText.data();
  const char* last = first + valueText.size();
  if (type == "i") {
    long long n = 0;
    auto [end, ec] = std::from_chars(first, last, n);
    if (ec == std::errc::result_out_of_range) return "integer out of range" + named;
    if (valueText.empty() || ec != std::errc() || end != last) return "bad integer" + named;
    if (n < INT_MIN || n > INT_MAX) return "integer out of range" + named;
    v = static_cast<int>(n);
  } else if (type == "f") {
    float f = 0;
    auto [end, ec] = std::from_chars(first, last, f);
    if (valueText.empty() || ec != std::errc() || end != last) return "bad number" + named;
    if (std::isnan(f)) return "not a number" + named;
    v = f;
  } else if (type == "s") {
    auto text = unescape(valueText);
    if (!text) return "bad escape in the value" + named;
    v = std::move(*text);
  } else {
    return "unknown type " + quoted(type) + named + " (from a newer version?)";
  }
  values.insert_or_assign(std::move(*key), std::move(v));
  return {};
}

// Every good entry of a store file. Lines end in LF or CRLF; a bad line is dropped on its own; a file cut short
// keeps its complete lines.
Parsed parse(std::string_view text) {
  Parsed p;
  size_t pos = 0;
  int lineNo = 0;
  bool header = false, ended = false, afterEnd = false;
  while (pos < text.size()) {
    size_t eol = text.find('\n', pos);
    ++lineNo;
    if (eol == std::string_view::npos) {
      // A last line without its newline: only a complete "end" is taken.
      std::string_view rest = text.substr(pos);
      if (!rest.empty() && rest.back() == '\r') rest.remove_suffix(1);
      if (header && !ended && rest == "end") ended = true;
      else if (header && !ended) p.problems.push_back(str("line ", lineNo, " is cut short; dropped"));
      else if (ended && !afterEnd) p.problems.push_back(str("line ", lineNo, ": text after the end line; ignored"));
      break;
    }
    std::string_view line = text.substr(pos, eol - pos);
    pos = eol + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!header) {
      if (line != kHeader) {
        p.notAStore = "not a preference file";
        return p;
      }
      header = true;
      continue;
    }
    if (ended) {
      if (!line.empty() && !afterEnd) p.problems.push_back(str("line ", lineNo, ": text after the end line; ignored"));
      afterEnd = afterEnd || !line.empty();
      continue;
    }
    if (line == "end") {
      ended = true;
      continue;
    }
    std::string why = parseEntry(line, p.values);
    if (!why.empty()) p.problems.push_back(str("line ", lineNo, ": ", why, "; the entry is dropped"));
  }
  if (!header) p.notAStore = text.empty() ? "empty file" : "not a preference file";
  else if (!ended) p.problems.push_back("no end line; the complete lines are kept");
  return p;
}

std::string freeAsideName(const std::string& path) {
  for (int n = 1;; ++n) {
    std::string aside = str(path, ".corrupt-", n);
    if (!Files::Exists(aside)) return aside;
  }
}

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
  std::string copy = freeAsideName(path);
  if (Files::WriteText(copy, text)) Log::Warning(str("The preference file as it was is kept as ", copy));
}

std::string parentOf(const std::string& path) {
  auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// The value of key when it holds a T; a value of another type is warned about once per key.
template <class T>
const T* find(std::string_view key) {
  auto& s = state();
  auto it = s.values.find(key);
  if (it == s.values.end()) return nullptr;
  if (const T* v = std::get_if<T>(&it->second)) return v;
  if (s.mistyped.insert(std::string(key)).second)
    Log::Warning(str("The stored value of ", quoted(key), " is ", typeName(it->second), ", not ", typeName(Value(T{})),
                     "; the default is used"));
  return nullptr;
}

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
  if (s.transactions > 0) {
    s.saveAsked = true;
    return;
  }
  if (s.path.empty()) return;
  if (s.withheld) {
    if (!s.withheldLogged)
      Log::Error(str("Not saving the preference file ", s.path, ": it could not be read at the start"));
    s.withheldLogged = true;
    Files::countFailedSave();
    return;
  }
  std::string text = serialize(s);
  if (text.size() > kMaxFileBytes) {
    // The reader would refuse it: the file keeps its last good content.
    Log::Error(str("Not saving the preference file ", s.path, ": ", text.size(), " bytes is over the limit of ",
                   kMaxFileBytes));
    Files::countFailedSave();
    return;
  }
  if (Files::WriteText(s.path, text)) s.dirty = false;
}

Prefs::Transaction::Transaction() { ++state().transactions; }

Prefs::Transaction::~Transaction() {
  auto& s = state();
  if (--s.transactions > 0) return;
  if (s.saveAsked) {
    s.saveAsked = false;
    Save();
  }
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

void Prefs::Open(const std::string& filePath) {
  auto& s = state();
  s.path = filePath;
  s.values.clear();
  s.dirty = false;
  s.withheld = s.withheldLogged = false;
  s.mistyped.clear();
  if (Engine::exists()) Engine::current().service<PrefsQuitFlush>();
  Files::RemoveStaleTemporaries(parentOf(filePath));
  std::string text;
  auto read = Files::ReadText(filePath, kMaxFileBytes, text);
  switch (read.kind) {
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
  Parsed parsed = parse(text);
  if (!parsed.notAStore.empty()) {
    setAside(filePath, parsed.notAStore);
    return;
  }
  if (!parsed.problems.empty()) reportDropped(filePath, text, parsed.problems);
  s.values = std::move(parsed.values);
}

void Prefs::Reset() {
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
