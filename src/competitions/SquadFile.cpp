#include "competitions/SquadFile.h"

#include "host/files.h"

namespace SquadFile {

std::string pathFor(std::string_view teamName) {
  std::string name = "/";
  name += teamName;
  name += ".xml";
  return host::Files::pathFor(name);
}

bool exists(std::string_view teamName) { return host::Files::Exists(pathFor(teamName)); }

bool seedIfMissing(std::string_view teamName, std::string_view text) {
  const std::string path = pathFor(teamName);
  if (host::Files::Exists(path)) return false;
  return host::Files::WriteText(path, text);
}

host::XmlStatus read(std::string_view teamName, Names& names) {
  host::XmlDocument doc;
  if (host::XmlStatus st = doc.load(pathFor(teamName)); !st) return st;
  Names out = names;
  for (const host::XmlNode& player : doc.getElementsByTagName("Player"))
    for (const host::XmlNode& child : player.childNodes()) {
      if (child.type() != host::XmlNodeType::Element) continue;
      const std::string tag = child.name();
      if (tag.size() == 1 && tag[0] >= 'a' && tag[0] <= 'k') out[tag[0] - 'a'] = child.innerText();
    }
  names = out;
  return {};
}

}  // namespace SquadFile
