// Named bones: child transforms of a character at their rest positions.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/game_object.h"

namespace host {

struct BoneDef {
  std::string name;
  std::string parent;  // empty: the character's root
  Vector3 localPosition{};
};

// Creates the bones under root, in order (a parent must come before its children; an unknown
// parent is logged and the bone goes under root).
void attachBones(GameObject& root, const std::vector<BoneDef>& bones);
// Depth first: root itself when its name matches, else the first match among its children in order.
Transform* findBone(Transform& root, std::string_view name);

}  // namespace host
