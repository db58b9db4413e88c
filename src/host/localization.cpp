/*
 * Loads tables of terms from .tsv files, one language per file, and puts the translations into
 * Localize components. The tables are read on the first query and held in one state shared by the
 * whole process, not per engine. A component asks GetTranslation for its term in the language
 * CurrentLanguage settles on, and shows the term itself when there is none. SetCurrentLanguage
 * refreshes the active components when the effective language changes; changing the folder or
 * adding a table does not.
 */
#include "host/localization.h"

#include <algorithm>
#include <filesystem>

#include "host/application.h"
#include "host/engine.h"
#include "host/files.h"
#include "host/log.h"
#include "host/ui/text.h"

namespace host {

namespace {

// An empty folder stands for the default one, and an empty current means that no language has been
// chosen.
struct LocState {
  std::map<std::string, LocalizationManager::Table, std::less<>> languages;
  std::string folder;
  std::string current;
  bool loaded = false;
};
LocState& state() {
  static LocState s;
  return s;
}

std::string defaultFolder() {
  // A variable that is set but empty counts as unset, and the path built into the program is used.
  if (const char* env = std::getenv("FOOTBALL_CONTENT_DIR"); env && *env) return std::string(env) + "/localization";
  return std::string(FOOTBALL_CONTENT_DIR) + "/localization";
}

// Lets a term or text hold a tab or line break, which would otherwise split the table. Any other
// escaped character stands for itself, so a doubled backslash gives one; a lone backslash at the
// end is kept.
std::string unescape(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size()) {
      char n = text[++i];
      out.push_back(n == 'n' ? '\n' : n == 't' ? '\t' : n);
    } else {
      out.push_back(text[i]);
    }
  }
  return out;
}

// A file's terms; a file that cannot give its language is warned about once.
LocalizationManager::Table parseTable(const std::string& text, const std::string& file) {
  LocalizationManager::Table table;
  size_t pos = 0;
  int lineNo = 0, skipped = 0, firstSkipped = 0;
  // The end is marked by size + 1, so a last line without a line break is still read. A text
  // ending in a line break yields one more, empty line, which is skipped.
  while (pos <= text.size()) {
    size_t eol = text.find('\n', pos);
    std::string_view line(text.data() + pos, (eol == std::string::npos ? text.size() : eol) - pos);
    pos = eol == std::string::npos ? text.size() + 1 : eol + 1;
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == '#') continue;
    size_t tab = line.find('\t');
    if (tab == std::string_view::npos) {
      if (!skipped++) firstSkipped = lineNo;
      continue;
    }
    // Only the first tab separates; later ones belong to the text. Splitting comes before
    // unescaping, so an escaped tab can't act as the separator. When a term is repeated, the last
    // line wins.
    table.insert_or_assign(unescape(line.substr(0, tab)), unescape(line.substr(tab + 1)));
  }
  if (table.empty())
    Log::Warning(str("The localisation file ", file, " holds no terms; its language is left out"));
  else if (skipped)
    Log::Warning(str("Localisation file ", file, " line ", firstSkipped, ": no tab; ", skipped,
                     skipped == 1 ? " line" : " lines", " without a tab skipped"));
  return table;
}

void ensureLoaded() {
  auto& s = state();
  if (s.loaded) return;
  // Set before reading, so a missing folder is tried and warned about once, not at every query.
  // setFolder and reset allow another try.
  s.loaded = true;
  std::string dir = s.folder.empty() ? defaultFolder() : s.folder;
  std::error_code ec;
  std::vector<std::filesystem::path> files;
  // With the error code, a folder that can't be opened gives an empty walk instead of an
  // exception.
  for (auto& e : std::filesystem::directory_iterator(dir, ec))
    if (e.path().extension() == ".tsv") files.push_back(e.path());
  if (ec) Log::Warning(str("No localisation folder at ", dir, "; texts show their terms"));
  else if (files.empty()) Log::Warning(str("No localisation table in ", dir, "; texts show their terms"));
  for (auto& f : files) {
    auto text = Files::ReadText(f.string());
    if (!text) {
      Log::Warning(str("Can't read the localisation file ", f.string()));
      continue;
    }
    std::string name = f.stem().string();
    if (s.languages.count(name)) continue;
    auto table = parseTable(*text, f.string());
    if (!table.empty()) s.languages.emplace(name, std::move(table));
  }
}

}  // namespace

// Drops the tables given through addLanguage as well. The chosen language is kept and applies
// again if the new folder has it.
void LocalizationManager::setFolder(std::string dir) {
  auto& s = state();
  s.folder = std::move(dir);
  s.languages.clear();
  s.loaded = false;
}

void LocalizationManager::addLanguage(std::string name, Table terms) {
  // With the files loaded first, the given table replaces a file's table of the same name as a
  // whole; the two are not merged.
  ensureLoaded();
  state().languages.insert_or_assign(std::move(name), std::move(terms));
}

void LocalizationManager::reset() {
  auto& s = state();
  s.languages.clear();
  s.current.clear();
  s.loaded = false;
}

std::vector<std::string> LocalizationManager::GetAllLanguages() {
  ensureLoaded();
  std::vector<std::string> out;
  for (auto& [name, t] : state().languages) out.push_back(name);
  return out;
}

bool LocalizationManager::HasLanguage(std::string_view name) {
  ensureLoaded();
  return state().languages.find(name) != state().languages.end();
}

// Tries the chosen language, then the system's, then the first by name. With tables "de" and "en",
// a choice of "fr" and a system language "it", the result is "de".
std::string LocalizationManager::CurrentLanguage() {
  ensureLoaded();
  auto& s = state();
  if (!s.current.empty() && s.languages.count(s.current)) return s.current;
  if (s.languages.count(Application::systemLanguage())) return Application::systemLanguage();
  return s.languages.empty() ? std::string() : s.languages.begin()->first;
}

bool LocalizationManager::SetCurrentLanguage(std::string_view name) {
  if (!HasLanguage(name)) return false;
  // Compared before the choice is stored, since CurrentLanguage depends on it. The choice is
  // stored even when nothing changes, which fixes a language that was only a fallback until then.
  bool changed = CurrentLanguage() != name;
  state().current = std::string(name);
  if (changed) LocalizeAll();
  return true;
}

// Looks in the current language alone. A term with an empty text gives an empty string, not
// nullopt.
std::optional<std::string> LocalizationManager::GetTranslation(std::string_view term) {
  std::string lang = CurrentLanguage();
  auto& langs = state().languages;
  auto l = langs.find(lang);
  if (l == langs.end()) return std::nullopt;
  auto t = l->second.find(term);
  if (t == l->second.end()) return std::nullopt;
  return t->second;
}

void LocalizationManager::LocalizeAll() {
  if (!Engine::exists()) return;
  // Components that are off are passed over; OnEnable brings them up to date later.
  for (Localize* l : FindObjectsOfType<Localize>())
    if (l->isActiveAndEnabled()) l->OnLocalize();
}

// ---------------- upper case ----------------

namespace {

void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

// Maps one code point to one code point, so the length in characters stays the same. Covers Latin,
// Greek and Cyrillic ranges; anything else, such as the sharp s (0xDF), is returned unchanged.
char32_t upper(char32_t c) {
  if (c >= 'a' && c <= 'z') return c - 32;
  if ((c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 32;
  if (c == 0xFF) return 0x178;
  if (c >= 0x100 && c <= 0x17F) {
    // In most of this block the capital is even and its small letter follows: 0x101 gives 0x100.
    // In these two ranges the capital is odd: 0x13A gives 0x139.
    bool oddLower = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    if (c == 0x131) return 'I';
    if (c == 0x138 || c == 0x149 || c == 0x17F) return c;
    if (oddLower ? (c % 2 == 0) : (c % 2 == 1)) return c - 1;
    return c;
  }
  // The final sigma shares its capital with the ordinary one; subtracting 32 would give the
  // unassigned 0x3A2.
  if (c == 0x3C2) return 0x3A3;
  if (c >= 0x3B1 && c <= 0x3C9) return c - 32;
  if (c >= 0x430 && c <= 0x44F) return c - 32;
  if (c >= 0x450 && c <= 0x45F) return c - 80;
  return c;
}

}  // namespace

std::string toUpperText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    unsigned char b = static_cast<unsigned char>(text[i]);
    // The lead byte gives the sequence length; 0 marks a byte that can't start one. For C3 A9 the
    // length is 2 and the bits join to 0xE9, whose capital 0xC9 is written as C3 89.
    int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    bool valid = len > 0 && i + len <= text.size();
    char32_t c = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
    for (int k = 1; valid && k < len; ++k) {
      unsigned char n = static_cast<unsigned char>(text[i + k]);
      if ((n & 0xC0) != 0x80) valid = false;
      c = (c << 6) | (n & 0x3F);
    }
    if (!valid) {  // not UTF-8: kept as it is
      out.push_back(text[i++]);
      continue;
    }
    appendUtf8(out, upper(c));
    i += len;
  }
  return out;
}

// ---------------- binding ----------------

void Localize::SetTerm(std::string term) {
  term_ = std::move(term);
  OnLocalize();
}

void Localize::SetModifier(TermModifier m) {
  modifier = m;
  OnLocalize();
}

std::string Localize::shownText() const {
  // A missing translation shows the term, which is put in upper case like any other text.
  std::string text = LocalizationManager::GetTranslation(term_).value_or(term_);
  return modifier == TermModifier::ToUpper ? toUpperText(text) : text;
}

void Localize::OnLocalize() {
  if (term_.empty()) return;
  std::string text = shownText();
  // A setter takes the text in place of the TextBase component, which is then left alone.
  if (setter) setter(text);
  else if (auto* t = gameObject().GetComponent<TextBase>()) t->setText(std::move(text));
}

void Localize::OnEnable() {
  // Without a term, the text already on the component becomes the term. Once filled, it is not
  // taken again, so a later enable can't mistake a translation for the term.
  if (term_.empty() && !setter)
    if (auto* t = gameObject().GetComponent<TextBase>()) term_ = t->text();
  OnLocalize();
}

}  // namespace host
