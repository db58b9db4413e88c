// The engine stand-in: owns every object, runs the life cycle and the frame loop.
//
// One frame (Engine::step):
//   frame start (input edges, asynchronous scene loads)
//   pending starts
//   physics steps: 0.02 s of scaled time each, accumulated; none at time scale 0; at most
//     maxFixedSteps per frame. Each step: FixedUpdate calls, the physics hook (simulation and
//     contact calls), then routines waiting for a physics step
//   pending starts, frame calls (Update)
//   routines and delayed calls
//   hooks after routines (tweens, audio), then animation
//   after-frame calls (LateUpdate), hooks after late update
//   routines waiting for the end of the frame, end-of-frame hooks (replay recording)
//   deferred destroys, then synchronous scene loads, then frame-end hooks (screen changes)
// Within each phase objects run in creation order. When a scene loads or a template is
// instantiated, every new object is woken and enabled before any of them starts.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "host/behaviour.h"
#include "host/game_object.h"
#include "host/scene.h"

namespace host {

enum class Phase {
  FrameStart,     // input edges
  FixedStep,      // after the FixedUpdate calls of one physics step: the simulation
  AfterRoutines,  // tweens, audio clocks
  Animation,      // animators
  AfterLateUpdate,
  EndOfFrame,     // replay recording
  FrameEnd,       // after destroys and scene loads: what the frame left (open screens)
};

// Per-engine state of a host service (physics world, input, audio, ...).
class EngineService {
 public:
  virtual ~EngineService() = default;
};

class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The engine in use; there is exactly one at a time.
  static Engine& current();
  static bool exists();

  // Runs one frame of realSeconds (the unscaled frame time).
  void step(double realSeconds);
  // Runs frames of dt until seconds of unscaled time have passed.
  void run(double seconds, double dt = 1.0 / 60.0);
  void runFrames(int frames, double dt = 1.0 / 60.0);
  // Starts the behaviours enabled since the last frame's starts, as the next frame would before its
  // input reaches them: a driver that acts between frames (the console) calls it first.
  void startPending() { flushStarts(); }

  // Application events.
  void pause(bool paused);
  void focus(bool focused);
  void quit();
  bool quitting() const { return quitting_; }
  int addQuitHandler(std::function<void()> fn);

  // --- time ---
  float timeScale() const { return timeScale_; }
  void setTimeScale(float s);
  float fixedDeltaTime = 0.02f;
  int maxFixedSteps = 10;
  // Frames an asynchronous scene load takes to reach 0.9.
  int asyncLoadFrames = 3;

  // --- hooks and services (for the host's own parts; game code uses PerEngine) ---
  int addHook(Phase phase, std::function<void()> fn, int order = 0);
  void removeHook(int id);
  // Each service type has a slot, so that a lookup is an index, not a search by type.
  template <class T>
  T& service() {
    const size_t slot = serviceSlot<T>();
    if (slot < serviceSlots_.size() && serviceSlots_[slot]) return static_cast<T&>(*serviceSlots_[slot]);
    auto key = std::type_index(typeid(T));
    auto it = services_.find(key);
    if (it == services_.end()) {
      auto p = std::make_unique<T>();
      it = services_.emplace(key, std::move(p)).first;
      serviceOrder_.push_back(key);
    }
    remember(slot, it->second.get());
    return static_cast<T&>(*it->second);
  }
  template <class T>
  T* findService() {
    const size_t slot = serviceSlot<T>();
    if (slot < serviceSlots_.size() && serviceSlots_[slot]) return static_cast<T*>(serviceSlots_[slot]);
    auto it = services_.find(std::type_index(typeid(T)));
    if (it == services_.end()) return nullptr;
    remember(slot, it->second.get());
    return static_cast<T*>(it->second.get());
  }

  // --- objects ---
  GameObject* createObject(std::string name, Transform* parent);
  GameObject* instantiate(const Prefab& prefab, Transform* parent, const Vector3* pos, const Quaternion* rot,
                          bool worldSpace);
  void destroy(GameObject* obj, float delay = 0);
  void destroy(Component* c);
  void dontDestroyOnLoad(GameObject& obj);
  // All objects in creation order, for tools and tests (game code finds through the registries).
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
  template <class F>
  void forEachLiveObject(F&& f) const {
    for (auto& o : objects_)
      if (o && o->alive()) f(*o);
  }

  // --- registries (read through FindObjectsOfType and friends): live components by type, live
  // objects by tag, each in creation order ---
  using TypeTest = bool (*)(const Component&);
  using Visit = bool (*)(void* ctx, Component& c);  // false: stop
  // Visits the live components for which isA holds (identified by type), on active objects only
  // unless includeInactive, ordered by their object's creation and then their own.
  void forEachOfType(std::type_index type, TypeTest isA, bool includeInactive, Visit visit, void* ctx);
  // The live objects with the tag, active or not.
  const std::vector<GameObject*>& tagged(std::string_view tag) const;

  // --- scenes (see SceneManager) ---
  struct SceneRecord {
    int handle = 0;
    std::string name;
    int buildIndex = -1;
    bool loaded = false;
    bool persistent = false;  // the scene of objects kept across loads
  };
  const SceneRecord* sceneRecord(int handle) const;
  int activeScene() const { return activeScene_; }
  bool setActiveScene(int handle);
  int findScene(std::string_view name) const;
  std::vector<int> loadedScenes() const;
  void loadSceneNow(std::string_view name, int buildIndex, LoadSceneMode mode);
  void requestLoad(std::string_view name, int buildIndex, LoadSceneMode mode);
  std::shared_ptr<AsyncOperation> requestLoadAsync(std::string_view name, int buildIndex, LoadSceneMode mode);
  void mergeScenes(int src, int dst);
  void moveToScene(GameObject& obj, int scene);
  int addSceneLoaded(std::function<void(Scene, LoadSceneMode, const std::string&)> fn);
  void removeSceneLoaded(int id);

  // Changes whenever a component is added or destroyed, an object dies, changes its active state
  // in the hierarchy or its parent, or a canvas is switched on or off.
  uint64_t structureVersion() const { return structureVersion_; }

  // Time values read through Time.
  struct Clock {
    double time = 0, unscaledTime = 0, realtime = 0, fixedTime = 0;
    float deltaTime = 0, unscaledDeltaTime = 0, smoothDeltaTime = 0;
    long long frameCount = 0;
    bool inFixedStep = false;
  };
  const Clock& clock() const { return clock_; }

 private:
  friend class GameObject;
  friend class Transform;
  friend class Behaviour;
  friend class Canvas;
  friend bool detail::beginWait(Routine::Handle h, WaitState w);
  struct RoutineEntry;
  struct InvokeEntry;
  struct Hook {
    int id;
    Phase phase;
    int order;
    std::function<void()> fn;
  };
  struct PendingLoad {
    std::string name;
    int buildIndex;
    LoadSceneMode mode;
    std::shared_ptr<AsyncOperation> op;  // null for a synchronous load
    int framesLeft = 0;
    int sceneHandle = 0;
    int mergeInto = 0;
  };

  // What behaviours reach through their own operations.
  void behaviourEnabledChanged(Behaviour& b, bool on);
  RoutineId startRoutine(Behaviour& owner, Routine r, std::string_view name);
  void stopRoutine(Behaviour& owner, RoutineId id);
  void stopRoutines(Behaviour& owner, std::string_view name);  // empty name: all
  void invoke(Behaviour& owner, std::string_view name, float delay, float rate);
  void cancelInvoke(Behaviour& owner, std::string_view name);  // empty name: all
  bool isInvoking(const Behaviour& owner, std::string_view name) const;
  void beginWait(Routine::Handle h, WaitState w);
  void structureChanged() { ++structureVersion_; }

  void registerComponent(Component& c);
  void unregisterComponent(Component& c);
  void tag(GameObject& g);
  void untag(GameObject& g);
  void markObjectDead(GameObject& g);
  void insertHook(Hook h);
  void activate(GameObject& obj);
  void deactivate(GameObject& obj);
  void callAwakeEnable(Behaviour& b);
  void flushStarts();
  void fixedStep();
  void runRoutines(WaitKind phaseKind);
  bool resumeRoutine(RoutineEntry& e);
  void runInvokes();
  void runHooks(Phase p);
  void processDestroys();
  void finalizeDestroy(GameObject& obj);
  void freeFinalizedObjects();
  void advanceAsyncLoads();
  void completeLoad(PendingLoad& load);
  int newScene(const std::string& name, int buildIndex);
  void unloadScene(int handle);
  void killObject(GameObject& obj);
  void compact();
  void eraseEndedRoutines();

  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Behaviour*> behaviours_;
  // The behaviours whose class overrides Update, LateUpdate and FixedUpdate, each in creation order.
  std::vector<Behaviour*> frameCallLists_[3];
  template <class Pred>
  void eraseBehaviours(Pred pred) {
    std::erase_if(behaviours_, pred);
    for (auto& list : frameCallLists_) std::erase_if(list, pred);
  }
  void callEach(std::vector<Behaviour*>& list, void (Behaviour::*call)());
  std::vector<Behaviour*> startQueue_;
  std::vector<Behaviour*> startBatch_;  // the storage of the batch being started, kept between flushes
  std::vector<std::unique_ptr<RoutineEntry>> routines_;
  std::vector<std::unique_ptr<RoutineEntry>> spareRoutines_;  // ended, kept for reuse
  std::vector<InvokeEntry> invokes_;
  std::vector<size_t> invokeDue_;
  std::vector<uint64_t> invokeSeqs_;
  std::vector<GameObject*> destroyQueue_;
  std::vector<Component*> componentDestroyQueue_;
  struct TimedDestroy {
    Ref<GameObject> obj;
    double at;
  };
  std::vector<TimedDestroy> timedDestroys_;
  std::vector<Hook> hooks_;  // by phase, then order; id 0: removed
  std::vector<Hook> addedHooks_;  // added while hooks run
  int hookDepth_ = 0;
  bool removedHooks_ = false;
  uint64_t structureVersion_ = 1;
  struct TypeList {
    std::vector<Component*> items;  // by (object order, component order)
  };
  struct TypeQuery {
    std::vector<int> matches;  // type lists whose components are of the queried type
    std::vector<int> unknown;  // lists that were empty when tested
    size_t tested = 0;
    uint64_t fillEpoch = 0;
  };
  const std::vector<int>& typeListsFor(std::type_index type, TypeTest isA);
  std::unordered_map<std::type_index, int> typeListIds_;
  std::vector<TypeList> typeLists_;
  std::unordered_map<std::type_index, TypeQuery> typeQueries_;
  uint64_t fillEpoch_ = 0;  // bumped when an empty type list gets a component
  std::map<std::string, std::vector<GameObject*>, std::less<>> tags_;
  std::vector<std::pair<int, std::function<void()>>> quitHandlers_;
  std::vector<std::pair<int, std::function<void(Scene, LoadSceneMode, const std::string&)>>> sceneLoaded_;
  std::unordered_map<std::type_index, std::unique_ptr<EngineService>> services_;
  std::vector<std::type_index> serviceOrder_;
  std::vector<EngineService*> serviceSlots_;  // by serviceSlot<T>(); empty while the engine ends
  static size_t newServiceSlot();
  template <class T>
  static size_t serviceSlot() {
    static const size_t slot = newServiceSlot();
    return slot;
  }
  void remember(size_t slot, EngineService* s) {
    if (destroyed_) return;
    if (slot >= serviceSlots_.size()) serviceSlots_.resize(slot + 1, nullptr);
    serviceSlots_[slot] = s;
  }
  std::map<int, SceneRecord> scenes_;
  std::vector<PendingLoad> syncLoads_;
  std::vector<PendingLoad> asyncLoads_;
  int activeScene_ = 0;
  int persistentScene_ = 0;
  int nextScene_ = 1;
  int buildingScene_ = 0;  // scene whose objects are being created
  int batchDepth_ = 0;     // while > 0, new objects wait to be woken together
  std::vector<GameObject*> batch_;
  uint64_t nextOrder_ = 1;
  uint64_t mergeCount_ = 0;
  uint64_t nextRoutineId_ = 1;
  uint64_t nextInvokeSeq_ = 1;
  int nextHookId_ = 1;
  float timeScale_ = 1;
  double fixedAccumulator_ = 0;
  bool quitting_ = false;
  bool destroyed_ = false;
  bool inEndOfFrame_ = false;
  long long fixedSteps_ = 0;
  size_t deadCount_ = 0;
  bool objectsFreed_ = false, routinesEnded_ = false, invokesEnded_ = false;  // since the last compact
  bool finalizedObjects_ = false;  // objects whose destruction ran wait for freeFinalizedObjects
  Clock clock_;
};

// Frame time, time scale and the frame counter of the current engine.
class Time {
 public:
  static float deltaTime();          // scaled; the fixed step inside physics steps
  static float unscaledDeltaTime();
  static float fixedDeltaTime();
  static float smoothDeltaTime();
  static float time();               // scaled seconds since start
  static float unscaledTime();
  static float fixedTime();
  static float realtimeSinceStartup();
  static double realtimeSinceStartupAsDouble();
  static double timeAsDouble();
  static float timeScale();
  static void setTimeScale(float s);
  static long long frameCount();
};

// One T per engine, made on first use and destroyed with the engine (before its objects): the
// home of a game singleton that must not outlive the run it belongs to.
template <class T>
T& PerEngine() {
  struct Holder final : EngineService {
    T value;
  };
  return Engine::current().service<Holder>().value;
}

// Object operations of the current engine.
GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
GameObject* Instantiate(const Prefab& prefab, Vector3 position, Quaternion rotation, Transform* parent = nullptr);
GameObject* Instantiate(const PrefabRef& prefab, Transform* parent = nullptr);
GameObject* Instantiate(const PrefabRef& prefab, Vector3 position, Quaternion rotation, Transform* parent = nullptr);
// Destroys at the end of the frame (or after delay seconds of scaled time); the object counts
// as dead at once. Children go with their parent. Destroying what is already gone does nothing.
void Destroy(GameObject* obj, float delay = 0);
void Destroy(Component* c);
void DontDestroyOnLoad(GameObject& obj);

// Finding (live, active objects in creation order; each costs in proportion to what it looks at of
// the tag or type asked for, never a walk over every object).
GameObject* FindWithTag(std::string_view tag);
std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
GameObject* Find(std::string_view name);

namespace detail {
template <class T>
bool isA(const Component& c) {
  if constexpr (std::is_base_of_v<T, Component>) return true;
  else return dynamic_cast<const T*>(&c) != nullptr;
}
template <class T>
T* as(Component& c) {
  if constexpr (std::is_base_of_v<Component, T>) return static_cast<T*>(&c);
  else return dynamic_cast<T*>(&c);
}
}  // namespace detail

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  T* found = nullptr;
  Engine::current().forEachOfType(
      std::type_index(typeid(T)), &detail::isA<T>, includeInactive,
      [](void* ctx, Component& c) {
        *static_cast<T**>(ctx) = detail::as<T>(c);
        return false;
      },
      &found);
  return found;
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  std::vector<T*> out;
  Engine::current().forEachOfType(
      std::type_index(typeid(T)), &detail::isA<T>, includeInactive,
      [](void* ctx, Component& c) {
        static_cast<std::vector<T*>*>(ctx)->push_back(detail::as<T>(c));
        return true;
      },
      &out);
  return out;
}

}  // namespace host
