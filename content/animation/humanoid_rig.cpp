/*
 * Supplies a fixed table of named bones, each with its parent's name and its offset from that
 * parent. Spine, arms and legs all lead back to the hips, and the table is built once and shared
 * by reference.
 */
#include "content/animation/humanoid_rig.h"

namespace content {

// A character about 1.8 units tall standing at its root, facing +z; positions are local to the parent bone.
const std::vector<host::BoneDef>& humanoidBones() {
  // Each parent stands above its children. Adding offsets along a chain gives the rest height: the
  // head is at 1 + 0.1 + 0.12 + 0.14 + 0.16 + 0.1 = 1.62, a foot at 1 - 0.05 - 0.43 - 0.42 = 0.1.
  // Left is -x.
  static const std::vector<host::BoneDef> bones = {
      {"mixamorig:Hips", "", {0, 1.0f, 0}},
      {"mixamorig:Spine", "mixamorig:Hips", {0, 0.1f, 0}},
      {"mixamorig:Spine1", "mixamorig:Spine", {0, 0.12f, 0}},
      {"mixamorig:Spine2", "mixamorig:Spine1", {0, 0.14f, 0}},
      {"mixamorig:Neck", "mixamorig:Spine2", {0, 0.16f, 0}},
      {"mixamorig:Head", "mixamorig:Neck", {0, 0.1f, 0.02f}},
      {"mixamorig:LeftShoulder", "mixamorig:Spine2", {-0.06f, 0.12f, 0}},
      {"mixamorig:LeftArm", "mixamorig:LeftShoulder", {-0.12f, 0, 0}},
      {"mixamorig:LeftForeArm", "mixamorig:LeftArm", {0, -0.27f, 0}},
      {"mixamorig:LeftHand", "mixamorig:LeftForeArm", {0, -0.25f, 0}},
      {"mixamorig:RightShoulder", "mixamorig:Spine2", {0.06f, 0.12f, 0}},
      {"mixamorig:RightArm", "mixamorig:RightShoulder", {0.12f, 0, 0}},
      {"mixamorig:RightForeArm", "mixamorig:RightArm", {0, -0.27f, 0}},
      {"mixamorig:RightHand", "mixamorig:RightForeArm", {0, -0.25f, 0}},
      {"mixamorig:LeftUpLeg", "mixamorig:Hips", {-0.09f, -0.05f, 0}},
      {"mixamorig:LeftLeg", "mixamorig:LeftUpLeg", {0, -0.43f, 0}},
      {"mixamorig:LeftFoot", "mixamorig:LeftLeg", {0, -0.42f, 0}},
      {"mixamorig:RightUpLeg", "mixamorig:Hips", {0.09f, -0.05f, 0}},
      {"mixamorig:RightLeg", "mixamorig:RightUpLeg", {0, -0.43f, 0}},
      {"mixamorig:RightFoot", "mixamorig:RightLeg", {0, -0.42f, 0}},
  };
  return bones;
}

}  // namespace content
