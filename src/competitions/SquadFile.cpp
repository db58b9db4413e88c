/*
 * Keeps one XML file of player names per team in the data folder and falls back on squads held as
 * text assets. load ties the parts together: it seeds the file from the built-in text when there
 * is none, then passes to read, which parses the file and lets namesFrom fill the names. rename
 * changes one place in a file that must already exist. pathFor checks nothing itself, so the
 * functions that touch the disk test the name with isSafeName first.
 */
#include "competitions/SquadFile.h"

#include <cctype>

#include "host/files.h"
#include "host/log.h"
#include "host/scene.h"
#include "host/text_escape.h"

namespace SquadFile {

const std::array<std::string_view, kSquadTextCount>& squadTeams() {
  // A team's position is its squad-text number and its spelling, less the blanks, names its asset,
  // so an edit here can change both.
  static constexpr std::array<std::string_view, kSquadTextCount> teams = {
      "Brazil",  "Argentina",   "USA",    "Portugal",   "Spain",   "England",   "France",     "Germany",
      "Canada",  "Croatia",     "Switzerland", "Pakistan", "India", "Denmark",   "Russia",     "Mexico",
      "Australia", "Saudi Arabia", "Iraq", "Turkey",   "Japan",   "Belgium",   "South Korea", "Poland",
      "Costa Rica", "Serbia",   "Egypt",  "Iran",       "Sweden",  "Morocco",   "Netherland", "Cameroon",
      "Ecuador", "Qatar",       "Ghana"};
  return teams;
}

namespace {
std::string_view trimmed(std::string_view s) {
  const char* ws = " \t\r\n\v\f";
  const size_t b = s.find_first_not_of(ws);
  // Stops a blank name here, since substr at npos would throw.
  if (b == std::string_view::npos) return {};
  return s.substr(b, s.find_last_not_of(ws) - b + 1);
}
}  // namespace

int squadTextNumber(std::string_view teamName) {
  const std::string_view t = trimmed(teamName);
  for (int i = 0; i < kSquadTextCount; ++i)
    if (t == squadTeams()[i]) return i;
  return 0;
}

std::string builtInSquad(std::string_view teamName) {
  std::string asset = "Squads/";
  // "Saudi Arabia" gives "Squads/SaudiArabia". A team outside the table gets number 0, so it loads
  // "Squads/Brazil".
  for (char c : squadTeams()[squadTextNumber(teamName)])
    if (c != ' ') asset += c;
  auto text = host::Resources::Load<host::TextAsset>(asset);
  return text ? text->text : std::string();
}

constexpr std::string_view kExtension = ".xml";

bool isSafeName(std::string_view teamName) {
  // The extension counts towards the limit because pathFor appends it. The length 3 keeps the NUL
  // in the set of refused characters, which a plain literal would lose.
  return !teamName.empty() && teamName.size() + kExtension.size() <= host::Files::kMaxNameBytes &&
         teamName.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos &&
         teamName.find("..") == std::string_view::npos;
}

std::string pathFor(std::string_view teamName) {
  std::string name = "/";
  name += teamName;
  name += kExtension;
  return host::Files::pathFor(name);
}

bool exists(std::string_view teamName) { return isSafeName(teamName) && host::Files::Exists(pathFor(teamName)); }

namespace {
void refuse(std::string_view teamName) {
  host::Log::Warning(host::str("Squad file refused for the team name ", host::quoted(teamName)));
}
}  // namespace

bool seedIfMissing(std::string_view teamName, std::string_view text) {
  if (!isSafeName(teamName)) {
    refuse(teamName);
    return false;
  }
  const std::string path = pathFor(teamName);
  // Keeps the names a player has edited. False here means only that nothing was written.
  if (host::Files::Exists(path)) return false;
  return host::Files::WriteText(path, text);
}

host::XmlStatus read(std::string_view teamName, Names& names) {
  if (!isSafeName(teamName)) {
    refuse(teamName);
    return {host::XmlErrorKind::FileNotFound, host::str("no squad file for the team name ", host::quoted(teamName))};
  }
  host::XmlDocument doc;
  if (host::XmlStatus st = doc.load(pathFor(teamName)); !st) return st;
  namesFrom(doc, names);
  return {};
}

host::XmlStatus load(std::string_view teamName, Names& names) {
  // exists is also false for a refused name, so the name is tested separately; read then gives the
  // one warning.
  if (isSafeName(teamName) && !exists(teamName)) {
    const std::string text = builtInSquad(teamName);
    // An empty text is not written, as the file would then exist and block later seeding. The
    // result is ignored because read reports a file that is still missing.
    if (!text.empty()) seedIfMissing(teamName, text);
  }
  return read(teamName, names);
}

host::XmlStatus rename(std::string_view teamName, std::string_view letter, std::string_view name) {
  if (!isPlace(letter))
    return {host::XmlErrorKind::Malformed, "\"" + std::string(letter) + "\" is not a squad place"};
  if (!isSafeName(teamName)) {
    refuse(teamName);
    return {host::XmlErrorKind::FileNotFound, host::str("no squad file for the team name ", host::quoted(teamName))};
  }
  const std::string path = pathFor(teamName);
  if (!host::Files::Exists(path)) return {host::XmlErrorKind::FileNotFound, path + " does not exist"};
  host::XmlDocument doc;
  if (host::XmlStatus st = doc.load(path); !st) return st;
  host::XmlNode root = doc.documentElement();
  if (!root) return {host::XmlErrorKind::NoRootElement, path + " has no root element"};
  // The loop walks its own list of nodes, so removing children from root does not disturb it.
  const std::vector<host::XmlNode> children = root.childNodes();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    if (it->type() != host::XmlNodeType::Element) continue;
    std::string tag = it->name();
    // Lower-casing lets an old "B" be replaced by the new "b". The cast is needed because tolower
    // is undefined for negative char values.
    for (char& c : tag) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (tag == letter) root.removeChild(*it);
  }
  host::XmlNode place = doc.createElement(letter);
  place.setInnerText(name);
  root.appendChild(place);
  // The file is first touched here, so every earlier return leaves it as it was.
  return doc.save(path);
}

}  // namespace SquadFile
