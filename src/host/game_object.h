// Scene objects, their components and their transforms.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/math.h"
#include "host/object.h"

namespace host {

class Behaviour;
class Collider;
struct Collision;
class Component;
class GameObject;
class Transform;

namespace detail {
// A small number per component class, given out on first use.
int newComponentTypeKey();
int componentTypeKeyCount();
template <class T>
int componentTypeKey() {
  static const int key = newComponentTypeKey();
  return key;
}

// The calls a behaviour class overrides, found from its type: a call it does not override names
// the one of Behaviour. The engine makes only these calls (per frame, and contacts).
enum : uint16_t {
  kCallsUpdate = 1 << 0,
  kCallsLateUpdate = 1 << 1,
  kCallsFixedUpdate = 1 << 2,
  kCallsTriggerEnter = 1 << 3,
  kCallsTriggerStay = 1 << 4,
  kCallsTriggerExit = 1 << 5,
  kCallsCollisionEnter = 1 << 6,
  kCallsCollisionStay = 1 << 7,
  kCallsCollisionExit = 1 << 8,
};
#define HOST_OVERRIDDEN(method, type, bit)                                  \
  if constexpr (requires { &T::method; }) {                               \
    if constexpr (!std::is_same_v<decltype(&T::method), type>) calls |= bit; \
  } else {                                                                \
    calls |= bit;                                                         \
  }
template <class T>
constexpr uint16_t overriddenCallsOf() {
  uint16_t calls = 0;
  using Frame = void (Behaviour::*)();
  using Trigger = void (Behaviour::*)(Collider&);
  using Contact = void (Behaviour::*)(const Collision&);
  HOST_OVERRIDDEN(Update, Frame, kCallsUpdate)
  HOST_OVERRIDDEN(LateUpdate, Frame, kCallsLateUpdate)
  HOST_OVERRIDDEN(FixedUpdate, Frame, kCallsFixedUpdate)
  HOST_OVERRIDDEN(OnTriggerEnter, Trigger, kCallsTriggerEnter)
  HOST_OVERRIDDEN(OnTriggerStay, Trigger, kCallsTriggerStay)
  HOST_OVERRIDDEN(OnTriggerExit, Trigger, kCallsTriggerExit)
  HOST_OVERRIDDEN(OnCollisionEnter, Contact, kCallsCollisionEnter)
  HOST_OVERRIDDEN(OnCollisionStay, Contact, kCallsCollisionStay)
  HOST_OVERRIDDEN(OnCollisionExit, Contact, kCallsCollisionExit)
  return calls;
}
#undef HOST_OVERRIDDEN

// Whether a component is a T, by its class's key: the answer for each class is learnt once from
// one of its components (a cast) and remembered.
template <class T>
inline std::vector<signed char> g_isA;  // by class key: 1 yes, -1 no, 0 not known yet
template <class T>
bool learnIsA(const Component* c, int key);
template <class T>
bool isComponentOf(const Component& c);
}  // namespace detail

// Something attached to a game object. Components with behaviour derive from Behaviour.
class Component : public ObjectBase {
 public:
  ~Component() override = default;
  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;
  const std::string& name() const;
  const std::string& tag() const;
  bool CompareTag(std::string_view t) const;

  // Each component has an enabled flag; Behaviour gets its enable/disable calls from it.
  bool enabled() const { return enabled_; }
  virtual void setEnabled(bool on) { enabled_ = on; }
  // Creation order among all objects and components of the engine.
  uint64_t instanceOrder() const { return order_; }
  // This component as a Behaviour, or nullptr; cheaper than a dynamic cast.
  Behaviour* asBehaviour();
  // The key of this component's own class (see detail::componentTypeKey).
  int typeKey() const { return typeKey_; }
  // Of a behaviour: the calls (detail::kCalls...) its class overrides.
  uint16_t overriddenCalls() const { return calls_; }

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

 protected:
  Component() = default;
  bool enabled_ = true;
  bool behaviour_ = false;  // set by Behaviour

 private:
  friend class GameObject;
  friend class Engine;
  GameObject* gameObject_ = nullptr;
  uint64_t order_ = 0;  // creation order across all components
  int bucket_ = -1;     // the engine's list of components of this type; -1 once out of it
  int typeKey_ = -1;
  uint16_t calls_ = 0;
};

class Transform final : public Component {
 public:
  enum class Space { Self, World };

  Transform* parent() const { return parent_; }
  Transform& root();
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int i) const;
  const std::vector<Transform*>& children() const { return children_; }
  // Depth-first search by object name below this transform.
  Transform* Find(std::string_view name) const;
  Transform* FindDeep(std::string_view name) const;
  void SetParent(Transform* p, bool worldPositionStays = true);
  int GetSiblingIndex() const;
  void SetSiblingIndex(int i);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  bool IsChildOf(const Transform& other) const;

  Vector3 localPosition() const { return localPosition_; }
  void setLocalPosition(Vector3 p);
  Quaternion localRotation() const { return localRotation_; }
  void setLocalRotation(Quaternion q);
  Vector3 localScale() const { return localScale_; }
  void setLocalScale(Vector3 s);
  Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void setLocalEulerAngles(Vector3 e) { setLocalRotation(Quaternion::Euler(e)); }

  Vector3 position() const;
  void setPosition(Vector3 p);
  Quaternion rotation() const;
  void setRotation(Quaternion q);
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void setEulerAngles(Vector3 e) { setRotation(Quaternion::Euler(e)); }
  Vector3 lossyScale() const;
  void SetPositionAndRotation(Vector3 p, Quaternion q) { setPosition(p); setRotation(q); }

  Vector3 forward() const { return rotation() * Vector3::forward(); }
  Vector3 right() const { return rotation() * Vector3::right(); }
  Vector3 up() const { return rotation() * Vector3::up(); }
  void setForward(Vector3 f) { setRotation(Quaternion::LookRotation(f)); }

  Vector3 TransformPoint(Vector3 p) const;
  Vector3 InverseTransformPoint(Vector3 p) const;
  Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
  Vector3 InverseTransformDirection(Vector3 d) const { return Quaternion::Inverse(rotation()) * d; }
  Vector3 TransformVector(Vector3 v) const;
  Vector3 InverseTransformVector(Vector3 v) const;

  void LookAt(Vector3 worldPoint, Vector3 worldUp = Vector3::up());
  void LookAt(const Transform& target, Vector3 worldUp = Vector3::up()) { LookAt(target.position(), worldUp); }
  void Rotate(Vector3 eulers, Space space = Space::Self);
  void Rotate(Vector3 axis, float angle, Space space = Space::Self);
  void RotateAround(Vector3 point, Vector3 axis, float angle);
  void Translate(Vector3 delta, Space space = Space::Self);

  // Bumped on every change of this transform or an ancestor (read by physics for moved objects).
  uint64_t version() const;
  // The version, and the chain of this transform and its ancestors as one number (changes when a
  // parent does), in one walk up.
  uint64_t version(uint64_t& chain) const;

 private:
  friend class GameObject;
  friend class Engine;
  void touch() { ++version_; }
  static void setSceneBelow(Transform& t, int scene);
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vector3 localPosition_{};
  Quaternion localRotation_{};
  Vector3 localScale_{1, 1, 1};
  uint64_t version_ = 0;
};

class GameObject final : public ObjectBase {
 public:
  ~GameObject() override;

  // A new, empty, active object in the active scene (or the scene being built).
  static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);

  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string t);
  bool CompareTag(std::string_view t) const { return tag_ == t; }
  int layer() const { return layer_; }
  void setLayer(int l) { layer_ = l; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool on);

  Transform& transform() const { return *transform_; }
  int sceneHandle() const { return scene_; }
  // Creation order among all objects and components of the engine.
  uint64_t instanceOrder() const { return order_; }
  // Above 0 for an object that came into its scene through a merge; a later merge ranks higher.
  uint64_t mergeRank() const { return mergeRank_; }

  template <class T, class... A>
  T& AddComponent(A&&... args) {
    auto c = std::make_unique<T>(std::forward<A>(args)...);
    T& ref = *c;
    c->typeKey_ = detail::componentTypeKey<T>();
    c->calls_ = detail::overriddenCallsOf<T>();
    attach(std::move(c));
    return ref;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (c->alive()) {
        if constexpr (std::is_base_of_v<Component, T>) {
          if (detail::isComponentOf<T>(*c)) return static_cast<T*>(c.get());
        } else if (auto* t = dynamic_cast<T*>(c.get())) {
          return t;
        }
      }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (c->alive()) {
        if constexpr (std::is_base_of_v<Component, T>) {
          if (detail::isComponentOf<T>(*c)) out.push_back(static_cast<T*>(c.get()));
        } else if (auto* t = dynamic_cast<T*>(c.get())) {
          out.push_back(t);
        }
      }
    return out;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // The calls (detail::kCalls...) that some component of this object overrides.
  uint16_t overriddenCalls() const { return calls_; }

 private:
  friend class Engine;
  friend class Transform;
  friend class Component;
  GameObject(std::string name);
  void attach(std::unique_ptr<Component> c);
  void refreshActive(bool parentActive);
  template <class F>
  void forEachInHierarchy(F&& f, bool includeInactive) const;

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  int scene_ = 0;
  uint64_t order_ = 0;  // creation order
  uint64_t mergeRank_ = 0;
  bool tagged_ = false;  // in the engine's tag index
  bool pendingWake_ = false;  // created in a batch that has not been woken yet
  bool finalized_ = false;    // its destruction ran; freed by the engine's next sweep
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  uint16_t calls_ = 0;
};

template <class F>
void GameObject::forEachInHierarchy(F&& f, bool includeInactive) const {
  if (!alive() || (!includeInactive && !activeInHierarchy_)) return;
  if (!f(*this)) return;
  for (Transform* child : transform_->children())
    child->gameObject().forEachInHierarchy(f, includeInactive);
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  T* found = nullptr;
  // Depth-first, this object first.
  forEachInHierarchy(
      [&](const GameObject& g) {
        if (found) return false;
        found = g.GetComponent<T>();
        return found == nullptr;
      },
      includeInactive);
  return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  forEachInHierarchy(
      [&](const GameObject& g) {
        for (T* t : g.GetComponents<T>()) out.push_back(t);
        return true;
      },
      includeInactive);
  return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const Transform* t = transform_; t; t = t->parent())
    if (T* c = t->gameObject().GetComponent<T>()) return c;
  return nullptr;
}

namespace detail {
template <class T>
bool learnIsA(const Component* c, int key) {
  auto& known = g_isA<T>;
  // Room for the classes to come too, so that an answer learnt during play rarely grows the table.
  if (static_cast<size_t>(key) >= known.size())
    known.resize(static_cast<size_t>(std::max(key + 1, componentTypeKeyCount() + 256)), 0);
  const bool yes = dynamic_cast<const T*>(c) != nullptr;
  known[static_cast<size_t>(key)] = yes ? 1 : -1;
  return yes;
}
template <class T>
bool isComponentOf(const Component& c) {
  if constexpr (std::is_base_of_v<T, Component>) return true;
  const int key = c.typeKey();
  if (key == componentTypeKey<T>()) return true;
  if (key < 0) {
    const Component* p = &c;
    return dynamic_cast<const T*>(p) != nullptr;
  }
  const auto& known = g_isA<T>;
  if (static_cast<size_t>(key) < known.size() && known[static_cast<size_t>(key)] != 0)
    return known[static_cast<size_t>(key)] > 0;
  return learnIsA<T>(&c, key);
}
}  // namespace detail

template <class T>
T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const { return gameObject_->GetComponentInParent<T>(); }
inline Transform& Component::transform() const { return gameObject_->transform(); }
inline const std::string& Component::name() const { return gameObject_->name(); }
inline const std::string& Component::tag() const { return gameObject_->tag(); }
inline bool Component::CompareTag(std::string_view t) const { return gameObject_->CompareTag(t); }

}  // namespace host
