/*
 * Swaps the mesh this object shows; a null mesh is logged as "(none)" and still assigned.
 */
#include "menus/MeshSelectionScript.h"

#include "host/log.h"

void MeshSelectionScript::SelectMesh(const host::MeshRef& me) {
  host::Log::Debug("the name of the mesh " + (me ? me->name : std::string("(none)")));
  if (auto* filter = GetComponent<host::MeshFilter>()) filter->mesh = me;
}
