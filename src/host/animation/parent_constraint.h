// A parent constraint: the object follows the weighted poses of its sources as if it were their
// child, each source with a translation and rotation offset in the source's space. Constraints
// are applied after the after-frame calls, in the order they were enabled. Without an active
// source (or while constraintActive is off) the object keeps its own pose.
#pragma once

#include <vector>

#include "host/behaviour.h"

namespace host {

struct ConstraintSource {
  Ref<Transform> sourceTransform;
  float weight = 1;
};

class ParentConstraint final : public Behaviour {
 public:
  bool constraintActive = true;
  float weight = 1;  // blend between the object's own pose (0) and the constrained one (1)

  int AddSource(ConstraintSource source);
  void RemoveSource(int index);
  int sourceCount() const { return static_cast<int>(sources_.size()); }
  // A default (empty) source when the index is out of range.
  ConstraintSource GetSource(int index) const;
  void SetSource(int index, ConstraintSource source);
  void SetTranslationOffset(int index, Vector3 offset);
  void SetRotationOffset(int index, Vector3 eulerDegrees);
  // Takes the offsets that keep the object where it is now relative to each source.
  void ActivateWithCurrentOffsets();

  // One evaluation (the constraint service runs it every frame).
  void Apply();

  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Entry {
    ConstraintSource source;
    Vector3 translationOffset{};
    Quaternion rotationOffset{};
  };
  std::vector<Entry> sources_;
};

}  // namespace host
