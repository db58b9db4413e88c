/*
 * Keeps the tree of transforms and what follows from it: world placement, scene number and active
 * state. World values are worked out on demand by walking up the parents, while scene and active
 * state are stored per object and pushed down when the tree or a flag changes. Engine::current()
 * is told of new parents, activity, tags and components, and callbacks run during a change of
 * activity may alter the tree again. Local setters bump a version, by which others can notice
 * movement.
 */
#include "host/game_object.h"

#include <algorithm>

#include "host/behaviour.h"
#include "host/engine.h"
#include "host/inline_list.h"

namespace host {

namespace detail {
namespace {
// Keys count up from 0 in order of first use, so they can index the g_isA tables, but they may
// differ from run to run.
int g_componentTypeKeys = 0;
}
int newComponentTypeKey() { return g_componentTypeKeys++; }
int componentTypeKeyCount() { return g_componentTypeKeys; }
}  // namespace detail

// ---------------- Transform ----------------

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

Transform* Transform::GetChild(int i) const {
  if (i < 0 || i >= childCount()) return nullptr;
  return children_[static_cast<size_t>(i)];
}

// The first living child that matches a part is taken and there is no going back: with two
// children named "a", "a/b" looks in the first alone.
Transform* Transform::Find(std::string_view name) const {
  // A path "a/b/c" walks direct children by name.
  const Transform* cur = this;
  size_t start = 0;
  while (cur) {
    size_t slash = name.find('/', start);
    std::string_view part = name.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    const Transform* next = nullptr;
    for (Transform* c : cur->children_)
      if (c->gameObject().alive() && c->gameObject().name() == part) { next = c; break; }
    if (!next || slash == std::string_view::npos) return const_cast<Transform*>(next);
    cur = next;
    start = slash + 1;
  }
  return nullptr;
}

Transform* Transform::FindDeep(std::string_view name) const {
  for (Transform* c : children_) {
    if (!c->gameObject().alive()) continue;
    if (c->gameObject().name() == name) return c;
    if (Transform* t = c->FindDeep(name)) return t;
  }
  return nullptr;
}

// True for the transform itself, so the cycle test in SetParent also refuses an object as its own
// parent.
bool Transform::IsChildOf(const Transform& other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &other) return true;
  return false;
}

void Transform::setSceneBelow(Transform& t, int scene) {
  t.gameObject().scene_ = scene;
  for (Transform* c : t.children_) setSceneBelow(*c, scene);
}

void Transform::SetParent(Transform* p, bool worldPositionStays) {
  if (p == parent_) return;
  if (p && p->IsChildOf(*this)) return;  // would make a cycle
  // Read before parent_ changes, as all three walk up the old parents.
  Vector3 wp = position();
  Quaternion wr = rotation();
  Vector3 ws = lossyScale();
  if (parent_) std::erase(parent_->children_, this);
  parent_ = p;
  if (p) {
    p->children_.push_back(this);
    // Children live in their root's scene.
    setSceneBelow(*this, p->gameObject().scene_);
  }
  if (worldPositionStays) {
    setPosition(wp);
    setRotation(wr);
    Vector3 ps = p ? p->lossyScale() : Vector3::one();
    auto safeDiv = [](float a, float b) { return std::fabs(b) > 1e-9f ? a / b : a; };
    // World scale 2 under a parent of scale 4 gives 0.5. Where the parent's scale is about 0, the
    // world value is kept instead of dividing.
    localScale_ = {safeDiv(ws.x, ps.x), safeDiv(ws.y, ps.y), safeDiv(ws.z, ps.z)};
  }
  touch();
  Engine::current().structureChanged();
  // Comes last because it can run callbacks, which should find links, scene and placement settled.
  // A root has no parent to switch it off, hence true.
  gameObject().refreshActive(p ? p->gameObject().activeInHierarchy() : true);
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  auto& v = parent_->children_;
  return static_cast<int>(std::find(v.begin(), v.end(), this) - v.begin());
}

void Transform::SetSiblingIndex(int i) {
  if (!parent_) return;
  auto& v = parent_->children_;
  // Taken out first, so i counts among the others: in [a, b, c], moving a to 2 gives [b, c, a].
  // SetAsLastSibling passes one more than that and relies on the clamp.
  std::erase(v, this);
  i = std::clamp(i, 0, static_cast<int>(v.size()));
  v.insert(v.begin() + i, this);
}

void Transform::SetAsLastSibling() {
  if (parent_) SetSiblingIndex(parent_->childCount());
}

void Transform::setLocalPosition(Vector3 p) { localPosition_ = p; touch(); }
void Transform::setLocalRotation(Quaternion q) { localRotation_ = q.normalized(); touch(); }
void Transform::setLocalScale(Vector3 s) { localScale_ = s; touch(); }

Vector3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }
void Transform::setPosition(Vector3 p) {
  localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
  touch();
}
Quaternion Transform::rotation() const {
  return parent_ ? (parent_->rotation() * localRotation_).normalized() : localRotation_;
}
void Transform::setRotation(Quaternion q) {
  // Solves rotation() for the local part: world is parent times local, so local is the parent's
  // inverse times world.
  localRotation_ = parent_ ? (Quaternion::Inverse(parent_->rotation()) * q).normalized() : q.normalized();
  touch();
}
Vector3 Transform::lossyScale() const {
  return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

Vector3 Transform::TransformPoint(Vector3 p) const {
  // Scale, then rotation, then offset: unrotated, with scale 2 and offset 1 on x, 3 becomes 7.
  // InverseTransformPoint undoes them in the opposite order.
  Vector3 local = localPosition_ + localRotation_ * Vector3::Scale(localScale_, p);
  return parent_ ? parent_->TransformPoint(local) : local;
}
Vector3 Transform::InverseTransformPoint(Vector3 p) const {
  Vector3 inParent = parent_ ? parent_->InverseTransformPoint(p) : p;
  Vector3 v = Quaternion::Inverse(localRotation_) * (inParent - localPosition_);
  // A flattened axis has no inverse, so its coordinate becomes 0.
  auto safeDiv = [](float a, float b) { return std::fabs(b) > 1e-9f ? a / b : 0.f; };
  return {safeDiv(v.x, localScale_.x), safeDiv(v.y, localScale_.y), safeDiv(v.z, localScale_.z)};
}
Vector3 Transform::TransformVector(Vector3 v) const {
  // The difference of two points cancels the offsets and leaves rotation and scale.
  return TransformPoint(v) - TransformPoint(Vector3::zero());
}
Vector3 Transform::InverseTransformVector(Vector3 v) const {
  return InverseTransformPoint(v + position()) - InverseTransformPoint(position());
}

void Transform::LookAt(Vector3 worldPoint, Vector3 worldUp) {
  Vector3 d = worldPoint - position();
  if (d.sqrMagnitude() < 1e-12f) return;
  setRotation(Quaternion::LookRotation(d, worldUp));
}

void Transform::Rotate(Vector3 eulers, Space space) {
  Quaternion q = Quaternion::Euler(eulers);
  // Multiplying on the right turns about the object's own axes, on the left about the world's.
  if (space == Space::Self) setLocalRotation(localRotation_ * q);
  else setRotation(q * rotation());
}

void Transform::Rotate(Vector3 axis, float angle, Space space) {
  if (space == Space::Self) setLocalRotation(localRotation_ * Quaternion::AngleAxis(angle, axis));
  else setRotation(Quaternion::AngleAxis(angle, axis) * rotation());
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float angle) {
  Quaternion q = Quaternion::AngleAxis(angle, axis);
  setPosition(point + q * (position() - point));
  setRotation(q * rotation());
}

void Transform::Translate(Vector3 delta, Space space) {
  // TransformDirection rotates without scaling, so delta is a world distance even under a scaled
  // parent.
  if (space == Space::Self) setPosition(position() + TransformDirection(delta));
  else setPosition(position() + delta);
}

uint64_t Transform::version() const {
  uint64_t v = 0;
  for (const Transform* t = this; t; t = t->parent_) v += t->version_;
  return v;
}

// The sum alone can miss a change of parent: 3 under a parent at 2 and 4 under one at 1 both give
// 5. The chain mixes in the address of each transform on the way up, so compare it within one run
// only.
uint64_t Transform::version(uint64_t& chain) const {
  uint64_t v = 0;
  chain = 1469598103934665603ull;
  for (const Transform* t = this; t; t = t->parent_) {
    v += t->version_;
    chain = (chain ^ reinterpret_cast<uintptr_t>(t)) * 1099511628211ull;
  }
  return v;
}

// ---------------- GameObject ----------------

GameObject::GameObject(std::string name) : name_(std::move(name)) {}
GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
  return Engine::current().createObject(std::move(name), parent);
}

void GameObject::attach(std::unique_ptr<Component> c) {
  c->gameObject_ = this;
  // Adds the new component's calls to the object's mask, which AddComponent filled in on the
  // component beforehand.
  calls_ |= c->calls_;
  Component& ref = *c;
  components_.push_back(std::move(c));
  Engine::current().registerComponent(ref);
}

void GameObject::setTag(std::string t) {
  if (t == tag_) return;
  Engine& e = Engine::current();
  // untag is handed just the object, so it runs while tag_ still holds the old value.
  e.untag(*this);
  tag_ = std::move(t);
  if (alive()) e.tag(*this);
}

void GameObject::SetActive(bool on) {
  if (activeSelf_ == on) return;
  activeSelf_ = on;
  Transform* p = transform_->parent();
  refreshActive(p ? p->gameObject().activeInHierarchy() : true);
}

void GameObject::refreshActive(bool parentActive) {
  bool now = activeSelf_ && parentActive && alive();
  // Descendants depend on this result and their own flags, so when it is unchanged the walk down
  // can stop here.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  Engine& e = Engine::current();
  e.structureChanged();
  if (now) e.activate(*this);
  else e.deactivate(*this);
  InlineList<Transform*, 32> kids;  // callbacks may reparent
  for (Transform* c : transform_->children()) kids.push_back(c);
  // Passes the member, not now: a callback may have switched this object again since.
  for (size_t i = 0; i < kids.size(); ++i) kids[i]->gameObject().refreshActive(activeInHierarchy_);
}

}  // namespace host
