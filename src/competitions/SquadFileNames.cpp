/*
 * Turns a parsed squad document into names, using the tag's letter as the index: "c" sets
 * names[2], while "C" or "ab" fails isPlace and is skipped.
 */
#include "competitions/SquadFile.h"

namespace SquadFile {

bool isPlace(std::string_view letter) { return letter.size() == 1 && letter[0] >= 'a' && letter[0] <= 'k'; }

void namesFrom(const host::XmlDocument& doc, Names& names) {
  for (const host::XmlNode& player : doc.getElementsByTagName("Player"))
    for (const host::XmlNode& child : player.childNodes()) {
      if (child.type() != host::XmlNodeType::Element) continue;
      const std::string tag = child.name();
      if (isPlace(tag)) names[static_cast<size_t>(tag[0] - 'a')] = child.innerText();
    }
}

}  // namespace SquadFile
