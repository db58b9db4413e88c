// Components with a life cycle: the engine calls them on wake, enable, start, every frame,
// after every frame, every physics step, on disable and destroy and on application events.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "host/game_object.h"
#include "host/routine.h"

namespace host {

class Collider;
struct Collision;

// Argument of a method called by name (button bindings, clip events, broadcasts).
using MethodArg = std::variant<std::monostate, int, float, std::string, Ref<GameObject>>;

// Identifies one routine started on a behaviour.
struct RoutineId {
  uint64_t value = 0;
  explicit operator bool() const { return value != 0; }
  bool operator==(const RoutineId&) const = default;
};

class Behaviour : public Component {
 public:
  ~Behaviour() override;

  void setEnabled(bool on) override;
  bool isActiveAndEnabled() const;

  // --- life cycle (all optional) ---
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}

  // --- contacts (delivered by the physics service) ---
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnCollisionEnter(const Collision& /*c*/) {}
  virtual void OnCollisionStay(const Collision& /*c*/) {}
  virtual void OnCollisionExit(const Collision& /*c*/) {}
  // Pointer press, drag and release over this object's collider.
  virtual void OnMouseDown() {}
  virtual void OnMouseDrag() {}
  virtual void OnMouseUp() {}

  // --- methods by name ---
  // Registers a public operation so that buttons, clip events, delayed calls and broadcasts reach it.
  void exposeMethod(std::string name, std::function<void()> fn);
  void exposeMethod(std::string name, std::function<void(const MethodArg&)> fn);
  // Registers a routine that can be started by name.
  void exposeRoutine(std::string name, std::function<Routine()> make);
  bool hasMethod(std::string_view name) const;
  // Calls the named method; false when this behaviour has none by that name.
  bool callMethod(std::string_view name, const MethodArg& arg = {});

  // --- delayed calls (scaled time; they die with the object) ---
  void Invoke(std::string_view name, float delay);
  void InvokeRepeating(std::string_view name, float delay, float rate);
  void CancelInvoke();
  void CancelInvoke(std::string_view name);
  bool IsInvoking() const;
  bool IsInvoking(std::string_view name) const;

  // --- routines (stopped when the object is deactivated or the behaviour destroyed) ---
  RoutineId StartCoroutine(Routine r);
  RoutineId StartCoroutine(std::string_view name);
  void StopCoroutine(RoutineId id);
  void StopCoroutine(std::string_view name);
  void StopAllCoroutines();

 protected:
  Behaviour() { behaviour_ = true; }

 private:
  friend class Engine;
  struct Method {
    std::string name;
    // Shared, so that a call holds it without a copy while the call registers more methods.
    std::shared_ptr<const std::function<void(const MethodArg&)>> fn;
  };
  struct NamedRoutine {
    std::string name;
    std::function<Routine()> make;
  };
  RoutineId startRoutine(Routine r, std::string name);
  std::vector<Method> methods_;
  std::vector<NamedRoutine> routines_;
  bool awoken_ = false;
  bool started_ = false;
  bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
  bool queuedForStart_ = false;
};

// Calls the named method on every behaviour of the object (a missing receiver is harmless).
// Returns how many receivers were called.
int SendMessage(GameObject& obj, std::string_view method, const MethodArg& arg = {});
// The same over the object and all its active descendants.
int BroadcastMessage(GameObject& obj, std::string_view method, const MethodArg& arg = {});

}  // namespace host
