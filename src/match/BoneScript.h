// Bone search in a character's hierarchy, and the hand anchor it can add.
#pragma once

#include <string_view>

#include "host/behaviour.h"
#include "host/object.h"

class BoneScript : public host::Behaviour {
 public:
  static host::Ref<host::Transform> bone;

  // Depth first: current itself when its name matches, else the first match among its children.
  static host::Transform* SearchHierarchyForBone(host::Transform* current, std::string_view name);
  // bone := the right hand under target, with a new "HandBone" anchor under it; returns bone.
  static host::Transform* AttachBonesToPlayer(host::Transform* target);
};
