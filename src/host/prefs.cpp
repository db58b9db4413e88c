#include "host/prefs.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <variant>

#include "host/engine.h"
#include "host/files.h"
#include "host/log.h"

namespace host {

namespace {

using Value = std::variant<int, float, std::string>;
constexpr std::string_view kHeader = "# football preferences 1";

struct PrefsState {
  std::map<std::string, Value, std::less<>> values;
  std::string path;
  bool dirty = false;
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

// The values of a store file, or the reason it can't be read.
std::variant<std::map<std::string, Value, std::less<>>, std::string> parse(std::string_view text) {
  std::map<std::string, Value, std::less<>> values;
  size_t pos = 0;
  int lineNo = 0;
  bool header = false, ended = false;
  while (pos < text.size()) {
    size_t eol = text.find('\n', pos);
    if (eol == std::string_view::npos) return std::string("the last line is cut short");
    std::string_view line = text.substr(pos, eol - pos);
    pos = eol + 1;
    ++lineNo;
    auto bad = [&](std::string_view why) { return str("line ", lineNo, ": ", why); };
    if (ended) return bad("text after the end");
    if (!header) {
      if (line != kHeader) return bad("not a preference file");
      header = true;
      continue;
    }
    if (line == "end") {
      ended = true;
      continue;
    }
    size_t t1 = line.find('\t');
    size_t t2 = t1 == std::string_view::npos ? t1 : line.find('\t', t1 + 1);
    if (t2 == std::string_view::npos || line.find('\t', t2 + 1) != std::string_view::npos)
      return bad("expected three fields");
    std::string_view type = line.substr(0, t1);
    auto key = unescape(line.substr(t1 + 1, t2 - t1 - 1));
    std::string valueText(line.substr(t2 + 1));
    if (!key) return bad("bad escape in the key");
    Value v;
    if (type == "i") {
      char* end = nullptr;
      errno = 0;
      long long n = std::strtoll(valueText.c_str(), &end, 10);
      if (valueText.empty() || *end || errno || n < INT_MIN || n > INT_MAX) return bad("bad integer");
      v = static_cast<int>(n);
    } else if (type == "f") {
      char* end = nullptr;
      float f = std::strtof(valueText.c_str(), &end);
      if (valueText.empty() || *end) return bad("bad number");
      v = f;
    } else if (type == "s") {
      auto s = unescape(valueText);
      if (!s) return bad("bad escape in the value");
      v = std::move(*s);
    } else {
      return bad("unknown type");
    }
    values.insert_or_assign(std::move(*key), std::move(v));
  }
  if (!ended) return std::string(header ? "no end line" : "empty file");
  return values;
}

void setAside(const std::string& path, const std::string& why) {
  std::string aside;
  for (int n = 1;; ++n) {
    aside = str(path, ".corrupt-", n);
    if (!Files::Exists(aside)) break;
  }
  if (Files::Rename(path, aside))
    Log::Warning(str("The preference file ", path, " can't be read (", why, "); kept as ", aside,
                     "; starting from the defaults"));
  else
    Log::Error(str("The preference file ", path, " can't be read (", why,
                   ") nor set aside; starting from the defaults"));
}

template <class T>
const T* find(std::string_view key) {
  auto& v = state().values;
  auto it = v.find(key);
  return it == v.end() ? nullptr : std::get_if<T>(&it->second);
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
  if (s.path.empty()) return;
  if (Files::WriteText(s.path, serialize(s))) s.dirty = false;
}

void Prefs::Open(const std::string& filePath) {
  auto& s = state();
  s.path = filePath;
  s.values.clear();
  s.dirty = false;
  if (Engine::exists()) Engine::current().service<PrefsQuitFlush>();
  if (!Files::Exists(filePath)) return;
  auto text = Files::ReadText(filePath);
  if (!text) {
    setAside(filePath, "unreadable");
    return;
  }
  auto parsed = parse(*text);
  if (auto* why = std::get_if<std::string>(&parsed)) {
    setAside(filePath, *why);
    return;
  }
  s.values = std::move(std::get<0>(parsed));
}

void Prefs::Reset() {
  auto& s = state();
  s.values.clear();
  s.path.clear();
  s.dirty = false;
}

bool Prefs::dirty() { return state().dirty; }
std::string Prefs::filePath() { return state().path; }

}  // namespace host
