// The menu factory's templates and pictures, as authored.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "host/scene.h"

class InstantiateMenuManager;

namespace content {

// A screen whose behaviour is not built yet: its authored texts and buttons.
struct ScreenLayout {
  std::string field;  // the factory's template field
  std::string root;   // the root object's name
  std::string tag;    // the root's tag ("" for none)
  std::vector<std::string> texts;
  std::vector<std::pair<std::string, std::string>> buttons;  // object name, label
  bool screen = true;  // false: a scene part without a canvas (formations, effects)
};
const std::vector<ScreenLayout>& screenLayouts();

// The template of one layout (built once per process).
host::PrefabRef screenTemplate(const ScreenLayout& layout);
// Fills every template, cut-scene, picture and ladder table of the factory.
void fillMenuFactory(InstantiateMenuManager& factory);

}  // namespace content
