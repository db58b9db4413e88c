/*
 * Finds a bone by name below a transform and keeps the right hand in the shared static bone, which
 * is null after a search that fails.
 */
#include "match/BoneScript.h"

#include "host/animation/bones.h"
#include "host/engine.h"

host::Ref<host::Transform> BoneScript::bone;

host::Transform* BoneScript::SearchHierarchyForBone(host::Transform* current, std::string_view name) {
  return current ? host::findBone(*current, name) : nullptr;
}

host::Transform* BoneScript::AttachBonesToPlayer(host::Transform* target) {
  bone = SearchHierarchyForBone(target, "mixamorig:RightHand");
  if (host::Transform* b = bone.get()) {
    // The anchor is a child of the hand, so its offset and scale are relative to the bone. Each
    // successful call creates another one.
    host::GameObject* anchor = host::GameObject::Create("HandBone", b);
    anchor->transform().setLocalPosition({0.16f, 0.21f, 0.17f});
    anchor->transform().setLocalScale({0.2f, 0.2f, 0.2f});
    anchor->transform().setLocalRotation(host::Quaternion::identity());
  }
  return bone.get();
}
