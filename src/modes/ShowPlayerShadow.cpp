/*
 * Copies the owner's x and z, keeps its own height and lies flat.
 */
#include "modes/ShowPlayerShadow.h"

void ShowPlayerShadow::Update() {
  host::Transform* o = owner.get();
  if (!o) return;
  host::Vector3 p = o->position();
  transform().setPosition({p.x, transform().position().y, p.z});
  transform().setEulerAngles({90, 0, 0});
}
