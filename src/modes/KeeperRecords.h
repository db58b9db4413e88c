// Records of the free-kick keeper's rig: an arm's three bones and their captured local poses.
#pragma once

#include "host/game_object.h"

struct ArmSystem {
  host::Ref<host::Transform> bone1, bone2, bone3;
};

struct PositionRotationData {
  host::Vector3 pos{};
  host::Quaternion rot = host::Quaternion::identity();
  PositionRotationData() = default;
  explicit PositionRotationData(const host::Transform& t) : pos(t.localPosition()), rot(t.localRotation()) {}
};

// Captured when built.
struct BoneData {
  PositionRotationData bone1, bone2, bone3;
  BoneData(const host::Transform& b1, const host::Transform& b2, const host::Transform& b3)
      : bone1(b1), bone2(b2), bone3(b3) {}
};
