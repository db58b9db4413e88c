#include "host/animation/parent_constraint.h"

#include <algorithm>

#include "host/engine.h"

namespace host {

namespace {

class ConstraintService final : public EngineService {
 public:
  ConstraintService() {
    hook_ = Engine::current().addHook(Phase::AfterLateUpdate, [this] { applyAll(); });
  }
  ~ConstraintService() override {
    if (Engine::exists()) Engine::current().removeHook(hook_);
  }
  void add(ParentConstraint& c) { active_.emplace_back(&c); }
  void remove(ParentConstraint& c) {
    std::erase_if(active_, [&](const Ref<ParentConstraint>& r) { return !r || r.get() == &c; });
  }

 private:
  void applyAll() {
    auto list = active_;
    for (auto& c : list)
      if (c && c->isActiveAndEnabled()) c->Apply();
  }
  int hook_ = 0;
  std::vector<Ref<ParentConstraint>> active_;
};

}  // namespace

int ParentConstraint::AddSource(ConstraintSource source) {
  sources_.push_back({std::move(source), {}, Quaternion{}});
  return sourceCount() - 1;
}

void ParentConstraint::RemoveSource(int index) {
  if (index >= 0 && index < sourceCount()) sources_.erase(sources_.begin() + index);
}

ConstraintSource ParentConstraint::GetSource(int index) const {
  if (index < 0 || index >= sourceCount()) return {};
  return sources_[index].source;
}

void ParentConstraint::SetSource(int index, ConstraintSource source) {
  if (index >= 0 && index < sourceCount()) sources_[index].source = std::move(source);
}

void ParentConstraint::SetTranslationOffset(int index, Vector3 offset) {
  if (index >= 0 && index < sourceCount()) sources_[index].translationOffset = offset;
}

void ParentConstraint::SetRotationOffset(int index, Vector3 eulerDegrees) {
  if (index >= 0 && index < sourceCount()) sources_[index].rotationOffset = Quaternion::Euler(eulerDegrees);
}

void ParentConstraint::ActivateWithCurrentOffsets() {
  Transform& me = transform();
  for (auto& e : sources_)
    if (Transform* s = e.source.sourceTransform.get()) {
      e.translationOffset = s->InverseTransformPoint(me.position());
      e.rotationOffset = Quaternion::Inverse(s->rotation()) * me.rotation();
    }
  constraintActive = true;
}

void ParentConstraint::Apply() {
  if (!constraintActive || weight <= 0) return;
  float total = 0;
  Vector3 pos{};
  Quaternion rot{};
  bool first = true;
  for (auto& e : sources_) {
    Transform* s = e.source.sourceTransform.get();
    if (!s || e.source.weight <= 0) continue;
    total += e.source.weight;
    pos += s->TransformPoint(e.translationOffset) * e.source.weight;
    Quaternion q = s->rotation() * e.rotationOffset;
    rot = first ? q : Quaternion::Slerp(rot, q, e.source.weight / total);
    first = false;
  }
  if (total <= 0) return;
  Transform& me = transform();
  me.setPosition(Vector3::Lerp(me.position(), pos / total, weight));
  me.setRotation(Quaternion::Slerp(me.rotation(), rot, weight));
}

void ParentConstraint::OnEnable() { Engine::current().service<ConstraintService>().add(*this); }
void ParentConstraint::OnDisable() {
  if (auto* s = Engine::current().findService<ConstraintService>()) s->remove(*this);
}

}  // namespace host
