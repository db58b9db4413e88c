// The bones of the character rig every footballer and keeper carries, at their rest positions.
#pragma once

#include <vector>

#include "host/animation/bones.h"

namespace content {

const std::vector<host::BoneDef>& humanoidBones();

}  // namespace content
