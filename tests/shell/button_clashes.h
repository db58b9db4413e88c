// What breaks naming a button on screen: two usable buttons of one name, or a screen's button named as
// one of the header's own.
#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "app/screen_view.h"
#include "host/engine.h"
#include "host/ui/ui.h"

namespace testutil {

inline const char* const kHeaderButtons[] = {"BackButton", "SoundButton", "HomeButton"};

// Each name two usable buttons share now, and each button under root (when given) named as the header's.
inline std::vector<std::string> buttonClashes(const std::string& what, host::GameObject* root = nullptr) {
  std::map<std::string, std::vector<std::string>> byName;
  for (host::Button* b : host::FindObjectsOfType<host::Button>())
    if (b->usable()) byName[b->gameObject().name()].push_back(app::pathOf(*b));
  std::vector<std::string> found;
  for (auto& [name, paths] : byName)
    if (paths.size() > 1) {
      std::string line = what + ": " + std::to_string(paths.size()) + " usable buttons named " + name + ":";
      for (auto& p : paths) line += " " + p;
      found.push_back(line);
    }
  if (root)
    for (host::Button* b : root->GetComponentsInChildren<host::Button>(true))
      for (const char* h : kHeaderButtons)
        if (b->gameObject().name() == h) found.push_back(what + ": reuses the header's " + h + " at " + app::pathOf(*b));
  return found;
}

inline std::string lines(std::vector<std::string> all) {
  std::sort(all.begin(), all.end());
  all.erase(std::unique(all.begin(), all.end()), all.end());
  std::string out;
  for (auto& l : all) out += l + "\n";
  return out;
}

}  // namespace testutil
