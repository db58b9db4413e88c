// Text localisation: one term table per language, the current language by name, and the
// per-text binding (Localize) that shows its term's translation and follows language changes.
//
// Tables are files in a folder (default: the content folder's "localization"), one per language,
// named "<Language>.tsv": a "term<TAB>text" line per term, "#" starts a comment line, and "\n",
// "\t" and "\\" stand for a line break, a tab and a backslash. They load on first use.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/behaviour.h"

namespace host {

class LocalizationManager {
 public:
  using Table = std::map<std::string, std::string, std::less<>>;

  // Where the tables are read from; the next use loads that folder.
  static void setFolder(std::string dir);
  // Adds or replaces one language's table (tests, tools).
  static void addLanguage(std::string name, Table terms);
  // Forgets every table and the current language; the next use loads the folder again.
  static void reset();

  static std::vector<std::string> GetAllLanguages();
  static bool HasLanguage(std::string_view name);
  // The system language when there is a table for it, else the first language by name.
  static std::string CurrentLanguage();
  // Switches and re-localises every enabled binding. False (and no change) for an unknown language.
  static bool SetCurrentLanguage(std::string_view name);
  // The term's text in the current language.
  static std::optional<std::string> GetTranslation(std::string_view term);
  // Every binding shows its text again (after tables change).
  static void LocalizeAll();
};

enum class TermModifier { DontModify, ToUpper };

// Upper case of UTF-8 text: ASCII, Latin-1, Latin Extended-A, Greek and Cyrillic letters.
std::string toUpperText(std::string_view text);

// The binding of one text: shows the translation of term (the term itself when there is none),
// with the modifier applied, on the text component of its object or through setter. An empty term
// takes the text's content when the binding is enabled.
class Localize : public Behaviour {
 public:
  TermModifier modifier = TermModifier::DontModify;
  // Where the shown text goes; unset: the Text or Text3D on the same object.
  std::function<void(const std::string&)> setter;

  const std::string& term() const { return term_; }
  void SetTerm(std::string term);
  void SetModifier(TermModifier m);
  // Shows the text now.
  void OnLocalize();
  // What the binding shows in the current language.
  std::string shownText() const;

  void OnEnable() override;

 private:
  std::string term_;
};

}  // namespace host
