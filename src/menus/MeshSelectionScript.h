// Puts a chosen mesh on the object's mesh filter.
#pragma once

#include <vector>

#include "host/behaviour.h"
#include "host/render.h"

class MeshSelectionScript : public host::Behaviour {
 public:
  std::vector<host::MeshRef> Meshes;
  void SelectMesh(const host::MeshRef& me);
};
