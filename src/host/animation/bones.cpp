#include "host/animation/bones.h"

#include "host/log.h"

namespace host {

void attachBones(GameObject& root, const std::vector<BoneDef>& bones) {
  for (const BoneDef& b : bones) {
    Transform* parent = &root.transform();
    if (!b.parent.empty()) {
      parent = findBone(root.transform(), b.parent);
      if (!parent) {
        Log::Warning(str("Bone ", b.name, ": no parent bone ", b.parent));
        parent = &root.transform();
      }
    }
    GameObject* g = GameObject::Create(b.name, parent);
    g->transform().setLocalPosition(b.localPosition);
  }
}

Transform* findBone(Transform& root, std::string_view name) {
  if (root.gameObject().name() == name) return &root;
  return root.FindDeep(name);
}

}  // namespace host
