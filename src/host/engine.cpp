/*
 * Runs a world of game objects frame by frame and implements the script-facing calls that act on
 * it: behaviours, coroutines, delayed calls, scenes, hooks and time. step() is the centre. It
 * moves the clock, starts queued behaviours, runs fixed steps, updates, routines and delayed calls
 * in a set order, then ends the frame with destruction and scene loads. Destroying or stopping
 * something marks it at once and frees it in a later sweep, so pointers held while callbacks run
 * stay usable until then. The Behaviour, Time, SceneManager and object functions forward to the
 * one live Engine, found through current(), which throws when there is none.
 */
#include "host/engine.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <set>
#include <stdexcept>

#include "host/inline_list.h"
#include "host/log.h"

namespace host {

namespace {
// Set by the Engine constructor and cleared as the last act of its destructor, so destructors that
// run during the teardown can still reach current().
Engine* g_current = nullptr;
// The names of delayed calls, each stored once: a process calls a bounded set of names, stored as
// methods are exposed, so that a delayed call allocates nothing for its name.
std::string_view internName(std::string_view name) {
  // A set's nodes stay put as it grows, so a view into a stored string remains valid for later
  // callers. The transparent std::less<> lets find() compare a string_view directly, so a name
  // that is already stored costs no allocation.
  static std::set<std::string, std::less<>> names;
  auto it = names.find(name);
  if (it == names.end()) it = names.emplace(name).first;
  return *it;
}
// Waits are given in float seconds; compare with a little slack so 0.1f is reached at t = 0.1.
constexpr double kTimeSlack = 1e-6;

// A scene that can be built on request. A buildIndex of -1 means the scene has no place in the
// build list and can be loaded by name alone.
struct SceneEntry {
  std::string name;
  int buildIndex;
  SceneBuilder builder;
};
struct SceneRegistry {
  std::vector<SceneEntry> scenes;
  const SceneEntry* byName(std::string_view n) const {
    for (auto& s : scenes)
      if (s.name == n) return &s;
    return nullptr;
  }
  // Negative indices are refused before the search because several entries may carry -1, which is
  // no place at all; matching it would return an arbitrary one of them.
  const SceneEntry* byIndex(int i) const {
    if (i < 0) return nullptr;
    for (auto& s : scenes)
      if (s.buildIndex == i) return &s;
    return nullptr;
  }
};
// Built on first use and kept outside the Engine, so scenes can be registered before an engine
// exists and stay registered after one is destroyed.
SceneRegistry& registry() {
  static SceneRegistry r;
  return r;
}
}  // namespace

// One running coroutine. Stopping merely sets stopped; the frame behind root is destroyed by
// eraseEndedRoutines(), and not while running is set, since a coroutine that stops itself is still
// executing in that frame.
struct Engine::RoutineEntry {
  uint64_t id = 0;
  Ref<Behaviour> owner;
  std::string name;
  Routine::Handle root;
  bool stopped = false;
  bool running = false;
};

// One delayed call. A negative rate means it fires once, any other rate is the repeat interval.
// seq grows with each request and entries are appended, so invokes_ stays sorted by seq, which the
// binary search in runInvokes() relies on.
struct Engine::InvokeEntry {
  Ref<Behaviour> owner;
  std::string_view name;  // interned: lives as long as the process
  double due = 0;
  float rate = -1;
  long long requestFrame = 0;
  uint64_t seq = 0;
  bool cancelled = false;
};

// ---------------- engine ----------------

Engine::Engine() {
  if (g_current) throw std::logic_error("only one Engine may exist at a time");
  g_current = this;
  // The persistent scene is excluded from findScene(), loadedScenes() and Single-mode unloading.
  // "Untitled" gives objects created before the first load a loaded scene to belong to, which
  // createObject() counts on as its fallback.
  persistentScene_ = newScene("DontDestroyOnLoad", -1);
  scenes_[persistentScene_].persistent = true;
  scenes_[persistentScene_].loaded = true;
  activeScene_ = newScene("Untitled", -1);
  scenes_[activeScene_].loaded = true;
  // Room for a match's delayed calls and routines at once, made before the first frame.
  invokes_.reserve(64);
  invokeDue_.reserve(64);
  invokeSeqs_.reserve(64);
  routines_.reserve(128);
  spareRoutines_.reserve(128);
}

Engine::~Engine() {
  destroyed_ = true;
  // Coroutine frames go first, while the objects that their local variables may refer to still
  // exist.
  for (auto& r : routines_)
    if (r->root) r->root.destroy();
  routines_.clear();
  // Services may hold handles into objects; drop them first, newest first. Lookups from here on
  // go by type, so that one finds only what is left.
  serviceSlots_.clear();
  for (auto it = serviceOrder_.rbegin(); it != serviceOrder_.rend(); ++it) services_.erase(*it);
  // Free children before parents is not required: ownership is flat.
  behaviours_.clear();
  for (auto& list : frameCallLists_) list.clear();
  startQueue_.clear();
  typeLists_.clear();
  tags_.clear();
  // Marking is a pass of its own, so that a destructor run by the clear below finds the other
  // objects already dead, whatever order they are freed in.
  for (auto& o : objects_)
    if (o) o->markDead();
  objects_.clear();
  g_current = nullptr;
}

// Slot numbers run on for the life of the process and are not tied to one engine, so a slot handed
// out once keeps its meaning when a new Engine is made.
size_t Engine::newServiceSlot() {
  static size_t next = 0;
  return next++;
}

Engine& Engine::current() {
  if (!g_current) throw std::logic_error("no Engine exists");
  return *g_current;
}
bool Engine::exists() { return g_current != nullptr; }

// NaN is dropped before the sign test, because it compares false with everything and would pass
// through into the clock, where each later sum would be NaN too. Zero is allowed: scaled time then
// stands still and step() runs no fixed steps, while unscaled time goes on.
void Engine::setTimeScale(float s) {
  if (std::isnan(s)) return;
  if (s < 0) {
    Log::Warning("Time scale can't be negative; using 0");
    s = 0;
  }
  timeScale_ = s;
}

// The id comes from a counter shared with quit handlers and scene-loaded callbacks. While hooks
// run, the new one is parked, since inserting into hooks_ could move the very function object that
// is executing.
int Engine::addHook(Phase phase, std::function<void()> fn, int order) {
  int id = nextHookId_++;
  Hook h{id, phase, order, std::move(fn)};
  if (hookDepth_ > 0) {
    // Joins once the running hooks are done.
    addedHooks_.push_back(std::move(h));
    return id;
  }
  insertHook(std::move(h));
  return id;
}
// Keeps hooks_ sorted by phase, then by order. upper_bound puts a newcomer behind its equals, so
// hooks with the same phase and order run in the order they were inserted.
void Engine::insertHook(Hook h) {
  auto pos = std::upper_bound(hooks_.begin(), hooks_.end(), h, [](const Hook& a, const Hook& b) {
    return a.phase != b.phase ? a.phase < b.phase : a.order < b.order;
  });
  hooks_.insert(pos, std::move(h));
}
// A hook still parked in addedHooks_ is simply dropped. One already in the list is marked with id
// 0 and stays in place while hooks run, because runHooks() walks by index and the hook being
// removed may be the one executing.
void Engine::removeHook(int id) {
  if (std::erase_if(addedHooks_, [id](const Hook& h) { return h.id == id; })) return;
  for (auto& h : hooks_)
    if (h.id == id) {
      h.id = 0;  // skipped from now on, erased once no hooks run
      removedHooks_ = true;
    }
  if (hookDepth_ == 0 && removedHooks_) {
    std::erase_if(hooks_, [](const Hook& h) { return h.id == 0; });
    removedHooks_ = false;
  }
}
// Hooks may trigger further runHooks() calls, so hookDepth_ counts the nesting and the outermost
// call alone cleans up and inserts the parked hooks. The lower_bound finds the first hook of the
// phase, which works because insertHook() keeps the list sorted by phase.
void Engine::runHooks(Phase p) {
  // A hook added while hooks run runs from the next pass; a removed one is not called again.
  ++hookDepth_;
  auto first = std::lower_bound(hooks_.begin(), hooks_.end(), p, [](const Hook& h, Phase ph) { return h.phase < ph; });
  for (size_t i = static_cast<size_t>(first - hooks_.begin()); i < hooks_.size() && hooks_[i].phase == p; ++i)
    if (hooks_[i].id != 0) hooks_[i].fn();
  if (--hookDepth_ == 0) {
    if (removedHooks_) {
      std::erase_if(hooks_, [](const Hook& h) { return h.id == 0; });
      removedHooks_ = false;
    }
    if (!addedHooks_.empty()) {
      auto added = std::move(addedHooks_);
      addedHooks_.clear();
      for (auto& h : added) insertHook(std::move(h));
    }
  }
}

int Engine::addQuitHandler(std::function<void()> fn) {
  int id = nextHookId_++;
  quitHandlers_.emplace_back(id, std::move(fn));
  return id;
}

// ---------------- objects ----------------

GameObject* Engine::createObject(std::string name, Transform* parent) {
  auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
  GameObject* g = owned.get();
  g->order_ = nextOrder_++;
  int scene = buildingScene_ ? buildingScene_ : activeScene_;
  // An object can't be placed in a scene that is gone or not loaded, so it falls back to the
  // active one. count() is tested first because scenes_[scene] would create an empty record for an
  // unknown handle.
  if (!scenes_.count(scene) || !scenes_[scene].loaded) scene = activeScene_;
  g->scene_ = scene;
  objects_.push_back(std::move(owned));
  tag(*g);
  // Inside a batch the object is flagged before its Transform is added, so registerComponent()
  // already sees pendingWake_ and holds back Awake for what is added from here on.
  if (batchDepth_ > 0) {
    g->pendingWake_ = true;
    batch_.push_back(g);
  }
  g->transform_ = &g->AddComponent<Transform>();
  if (parent) {
    g->transform_->parent_ = parent;
    parent->children_.push_back(g->transform_);
    // A parent decides the scene and the active state, overriding the scene chosen above, so that
    // a hierarchy lies in one scene.
    g->scene_ = parent->gameObject().scene_;
    g->activeInHierarchy_ = parent->gameObject().activeInHierarchy();
  }
  return g;
}

namespace {
// Sorts by the age of the object first, then by the age of the component. A component with order
// 40 on object 5 therefore comes before component 11 on object 10, even though it was added later.
bool byCreation(const Component* a, const Component* b) {
  uint64_t oa = a->gameObject().instanceOrder(), ob = b->gameObject().instanceOrder();
  return oa != ob ? oa < ob : a->instanceOrder() < b->instanceOrder();
}
bool byObjectCreation(const GameObject* a, const GameObject* b) { return a->instanceOrder() < b->instanceOrder(); }
}  // namespace

// Keeps each tag's list in order of object creation, which is what makes FindWithTag() return the
// oldest match. A new object is normally the youngest and is appended; an older one that is tagged
// later is inserted at its place.
void Engine::tag(GameObject& g) {
  if (g.tagged_) return;
  auto it = tags_.find(g.tag_);
  if (it == tags_.end()) it = tags_.emplace(g.tag_, std::vector<GameObject*>{}).first;
  auto& list = it->second;
  if (list.empty() || byObjectCreation(list.back(), &g)) list.push_back(&g);
  else list.insert(std::upper_bound(list.begin(), list.end(), &g, byObjectCreation), &g);
  g.tagged_ = true;
}

// Looks the list up by the tag the object holds now, so it has to run before tag_ is changed. A
// second call does nothing, since tagged_ is already false.
void Engine::untag(GameObject& g) {
  if (!g.tagged_) return;
  g.tagged_ = false;
  auto it = tags_.find(g.tag_);
  if (it == tags_.end()) return;
  auto& list = it->second;
  auto pos = std::lower_bound(list.begin(), list.end(), &g, byObjectCreation);
  if (pos != list.end() && *pos == &g) list.erase(pos);
}

const std::vector<GameObject*>& Engine::tagged(std::string_view tag) const {
  static const std::vector<GameObject*> none;
  auto it = tags_.find(tag);
  return it == tags_.end() ? none : it->second;
}

// Setting bucket_ to -1 makes repeated calls harmless, which matters because a component may be
// unregistered when it is marked dead and again when its object is finalized. The search reads the
// owning object's order, so that object must still be in memory.
void Engine::unregisterComponent(Component& c) {
  if (c.bucket_ < 0) return;
  auto& items = typeLists_[static_cast<size_t>(c.bucket_)].items;
  c.bucket_ = -1;
  auto pos = std::lower_bound(items.begin(), items.end(), &c, byCreation);
  if (pos != items.end() && *pos == &c) items.erase(pos);
}

// Returns the ids of the lists whose components pass isA, testing each list once per queried type.
// One test on the front component answers for the list, as a list holds a single dynamic type.
// With 5 lists and tested at 3, just lists 3 and 4 are new. Lists that were empty wait in unknown
// and are tried again when fillEpoch_ shows that some empty list has gained a component.
const std::vector<int>& Engine::typeListsFor(std::type_index type, TypeTest isA) {
  TypeQuery& q = typeQueries_[type];
  // A list is tested on one of its components; an empty one waits until it has some.
  auto resolve = [&](int id) {
    auto& items = typeLists_[static_cast<size_t>(id)].items;
    if (items.empty()) return false;
    if (isA(*items.front())) q.matches.push_back(id);
    return true;
  };
  if (q.fillEpoch != fillEpoch_) std::erase_if(q.unknown, resolve);
  for (; q.tested < typeLists_.size(); ++q.tested)
    if (!resolve(static_cast<int>(q.tested))) q.unknown.push_back(static_cast<int>(q.tested));
  q.fillEpoch = fillEpoch_;
  return q.matches;
}

// Visits the live components of a type in creation order until visit returns false. The loops read
// the type lists directly, so visit must not add or remove components of the types being walked.
void Engine::forEachOfType(std::type_index type, TypeTest isA, bool includeInactive, Visit visit, void* ctx) {
  const std::vector<int>& lists = typeListsFor(type, isA);
  auto wanted = [includeInactive](const Component* c) {
    return c->alive() && c->gameObject().alive() && (includeInactive || c->gameObject().activeInHierarchy());
  };
  if (lists.size() == 1) {
    const auto& items = typeLists_[static_cast<size_t>(lists.front())].items;
    for (Component* c : items)
      if (wanted(c) && !visit(ctx, *c)) return;
    return;
  }
  // Several types: merge their lists in creation order.
  constexpr size_t kInline = 32;
  // heads[i] is the next unread position in list i. Each round takes the oldest of the front
  // components and moves that one position on. Up to 32 lists need no allocation.
  size_t inlineHeads[kInline] = {};
  std::vector<size_t> moreHeads;
  size_t* heads = inlineHeads;
  if (lists.size() > kInline) {
    moreHeads.assign(lists.size(), 0);
    heads = moreHeads.data();
  }
  for (;;) {
    Component* next = nullptr;
    size_t from = 0;
    for (size_t i = 0; i < lists.size(); ++i) {
      const auto& items = typeLists_[static_cast<size_t>(lists[i])].items;
      if (heads[i] < items.size() && (!next || byCreation(items[heads[i]], next))) {
        next = items[heads[i]];
        from = i;
      }
    }
    if (!next) return;
    ++heads[from];
    if (wanted(next) && !visit(ctx, *next)) return;
  }
}

// Enters a component into the type list, the frame lists and, outside a batch, straight into Awake
// and OnEnable. typeid(c) must name the final type, so this has to run once the component is fully
// constructed. Its order comes from the same counter as the objects' orders.
void Engine::registerComponent(Component& c) {
  c.order_ = nextOrder_++;
  ++structureVersion_;
  if (c.gameObject().alive()) {
    auto [it, added] = typeListIds_.try_emplace(std::type_index(typeid(c)), static_cast<int>(typeLists_.size()));
    if (added) typeLists_.emplace_back();
    c.bucket_ = it->second;
    auto& items = typeLists_[static_cast<size_t>(c.bucket_)].items;
    // An empty list could not be tested by typeListsFor(); raising the epoch tells cached queries
    // to look at their unknown lists again.
    if (items.empty()) ++fillEpoch_;
    if (items.empty() || byCreation(items.back(), &c)) items.push_back(&c);
    else items.insert(std::upper_bound(items.begin(), items.end(), &c, byCreation), &c);
  }
  auto* b = c.asBehaviour();
  if (!b) return;
  behaviours_.push_back(b);
  // Bit k of calls_ selects list k. A value of 5 (bits 0 and 2) puts the behaviour in the Update
  // and FixedUpdate lists and leaves it out of LateUpdate.
  for (int k = 0; k < 3; ++k)
    if (c.calls_ & (1 << k)) frameCallLists_[k].push_back(b);  // kCallsUpdate, LateUpdate, FixedUpdate
  GameObject& g = c.gameObject();
  if (!g.pendingWake_ && g.activeInHierarchy()) callAwakeEnable(*b);
}

// Brings a behaviour as far as its state allows: Awake once in its life, even when it is disabled,
// then OnEnable if it is enabled on an active object, then a place in the start queue. Flags are
// set before the callbacks, so a callback that leads back here does not repeat them. alive() is
// tested again because Awake may have destroyed the behaviour.
void Engine::callAwakeEnable(Behaviour& b) {
  if (!b.alive()) return;
  if (!b.awoken_) {
    b.awoken_ = true;
    b.Awake();
  }
  if (b.alive() && b.enabled_ && !b.enableCalled_ && b.gameObject().activeInHierarchy()) {
    b.enableCalled_ = true;
    b.OnEnable();
    if (!b.started_ && !b.queuedForStart_) {
      b.queuedForStart_ = true;
      startQueue_.push_back(&b);
    }
  }
}

void Engine::behaviourEnabledChanged(Behaviour& b, bool on) {
  GameObject& g = b.gameObject();
  // An object still waiting in a batch needs nothing here: its activation reads enabled_ later. On
  // an inactive object the new value likewise takes effect when the object is next activated.
  if (g.pendingWake_ || !g.activeInHierarchy() || !b.alive()) return;
  if (on) {
    callAwakeEnable(b);
  } else if (b.enableCalled_) {
    b.enableCalled_ = false;
    b.OnDisable();
  }
}

void Engine::activate(GameObject& obj) {
  if (obj.pendingWake_) return;
  // Snapshot: callbacks may add components.
  InlineList<Behaviour*, 16> bs;
  for (auto& c : obj.components_)
    if (auto* b = c->asBehaviour()) bs.push_back(b);
  for (size_t i = 0; i < bs.size(); ++i) {
    // A callback may switch the object off, and then the remaining behaviours must not be enabled.
    // The snapshot's pointers stay valid, as a destroyed component is freed no earlier than
    // processDestroys().
    if (!obj.activeInHierarchy()) break;
    callAwakeEnable(*bs[i]);
  }
}

// Sends OnDisable to the enabled behaviours and stops the routines of each one, enabled or not.
// Disabling a single behaviour, by contrast, leaves its routines running, and delayed calls are
// not touched in either case.
void Engine::deactivate(GameObject& obj) {
  InlineList<Behaviour*, 16> bs;
  for (auto& c : obj.components_)
    if (auto* b = c->asBehaviour()) bs.push_back(b);
  for (size_t i = 0; i < bs.size(); ++i) {
    Behaviour* b = bs[i];
    if (b->enableCalled_) {
      b->enableCalled_ = false;
      b->OnDisable();
    }
    stopRoutines(*b, {});
  }
}

// Builds the whole hierarchy with wake-ups held back, then places it, so Awake sees finished
// children and the final position. A build that instantiates further templates nests: the depth
// goes 1, 2, 1, 0, and the objects of both levels wake together at 0. If build throws, the error
// is logged and the partly built object is kept. The result is null if a callback destroyed the
// root.
GameObject* Engine::instantiate(const Prefab& prefab, Transform* parent, const Vector3* pos, const Quaternion* rot,
                                bool worldSpace) {
  ++batchDepth_;
  GameObject* root = createObject(prefab.name, parent);
  try {
    if (prefab.build) prefab.build(*root);
  } catch (const std::exception& ex) {
    Log::Error(str("Template '", prefab.name, "' failed to build: ", ex.what()));
  }
  if (pos) {
    if (worldSpace) root->transform().setPosition(*pos);
    else root->transform().setLocalPosition(*pos);
  }
  if (rot) {
    if (worldSpace) root->transform().setRotation(*rot);
    else root->transform().setLocalRotation(*rot);
  }
  if (--batchDepth_ == 0) {
    auto batch = std::move(batch_);
    batch_.clear();
    // The flag is cleared on the whole batch before the first object wakes. activate() returns
    // early on a flagged object, so an Awake that reaches a later object of the batch would
    // otherwise have no effect on it.
    for (GameObject* g : batch) g->pendingWake_ = false;
    for (GameObject* g : batch)
      if (g->alive() && g->activeInHierarchy()) activate(*g);
  }
  return root->alive() ? root : nullptr;
}

// Marks the hierarchy dead at once, so lookups stop finding it, and queues just its top object.
// OnDisable and OnDestroy follow in processDestroys(). A child that is already dead is skipped
// together with what lies below it, having been marked by its own kill.
void Engine::killObject(GameObject& obj) {
  if (!obj.alive()) return;
  ++structureVersion_;
  std::vector<GameObject*> stack{&obj};
  while (!stack.empty()) {
    GameObject* g = stack.back();
    stack.pop_back();
    if (!g->alive()) continue;
    markObjectDead(*g);
    for (Transform* t : g->transform_->children()) stack.push_back(&t->gameObject());
  }
  destroyQueue_.push_back(&obj);
}

void Engine::markObjectDead(GameObject& g) {
  g.markDead();
  ++deadCount_;
  untag(g);
  for (auto& c : g.components_) {
    c->markDead();
    unregisterComponent(*c);
  }
}

void Engine::destroy(GameObject* obj, float delay) {
  if (!obj || !obj->alive()) return;
  // The delay runs on scaled time, so it stands still while the time scale is 0. Due entries are
  // picked up by processDestroys(), which makes the end of a frame the earliest moment.
  if (delay > 0) {
    timedDestroys_.push_back({obj, clock_.time + delay});
    return;
  }
  killObject(*obj);
}

void Engine::destroy(Component* c) {
  if (!c || !c->alive()) return;
  // An object's transform_ is used without a null test throughout the engine, so the Transform has
  // to last as long as its object.
  if (dynamic_cast<Transform*>(c)) {
    Log::Warning("Can't destroy a Transform; destroy its object instead");
    return;
  }
  c->markDead();
  unregisterComponent(*c);
  ++structureVersion_;
  componentDestroyQueue_.push_back(c);
}

void Engine::dontDestroyOnLoad(GameObject& obj) {
  GameObject& root = obj.transform().root().gameObject();
  if (&root != &obj) Log::Warning("DontDestroyOnLoad only works for root objects; keeping its root");
  moveToScene(root, persistentScene_);
}

// Ends one dead hierarchy. The callbacks run for all of it before anything is unlinked, so
// OnDestroy can still reach parents and children. The memory stays until freeFinalizedObjects(),
// since processDestroys() may yet read finalized_ on objects that ended here.
void Engine::finalizeDestroy(GameObject& root) {
  // Callbacks for the whole hierarchy, parent first.
  std::vector<GameObject*> order;
  std::vector<GameObject*> stack{&root};
  while (!stack.empty()) {
    GameObject* g = stack.back();
    stack.pop_back();
    order.push_back(g);
    auto& kids = g->transform_->children();
    // Children are pushed in reverse, so that the stack pops them in sibling order: with children
    // A, B, C the visit is root, A with its subtree, B, then C.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(&(*it)->gameObject());
  }
  for (GameObject* g : order) {
    for (auto& c : g->components_) {
      auto* b = c->asBehaviour();
      if (!b) continue;
      if (b->enableCalled_) {
        b->enableCalled_ = false;
        b->OnDisable();
      }
      // OnDestroy answers Awake: a behaviour that was never woken, for instance on an object that
      // was inactive throughout, gets neither OnDisable nor OnDestroy.
      if (b->awoken_) b->OnDestroy();
    }
  }
  if (Transform* p = root.transform_->parent()) std::erase(p->children_, root.transform_);
  root.transform_->parent_ = nullptr;
  for (GameObject* g : order) {
    g->transform_->children_.clear();
    // Whatever joined the hierarchy after it died leaves the registries too, and its handles read empty.
    untag(*g);
    g->markDead();
    for (auto& c : g->components_) {
      unregisterComponent(*c);
      c->markDead();
    }
    g->finalized_ = true;
  }
  finalizedObjects_ = true;
}

void Engine::freeFinalizedObjects() {
  if (!finalizedObjects_) return;
  finalizedObjects_ = false;
  // One pass over the objects however many hierarchies ended.
  for (auto& o : objects_)
    if (o && o->finalized_) o.reset();
}

// Carries out the destruction requested so far. OnDisable and OnDestroy may destroy more, so the
// loop takes both queues over and repeats until they stay empty; an object killed from within an
// OnDestroy is thus gone in the same call.
void Engine::processDestroys() {
  for (auto& td : timedDestroys_)
    if (td.obj && clock_.time >= td.at) {
      killObject(*td.obj);
      // A due time of -1 marks the entry as done for the sweep below. Entries whose object has
      // ended in some other way are dropped there as well.
      td.at = -1;
    }
  std::erase_if(timedDestroys_, [](const TimedDestroy& t) { return t.at < 0 || !t.obj; });

  bool freed = false;
  while (!componentDestroyQueue_.empty() || !destroyQueue_.empty()) {
    auto comps = std::move(componentDestroyQueue_);
    componentDestroyQueue_.clear();
    for (Component* c : comps) {
      GameObject& g = c->gameObject();
      if (g.finalized_) continue;  // its calls ran when its object ended
      if (auto* b = c->asBehaviour()) {
        if (b->enableCalled_) {
          b->enableCalled_ = false;
          b->OnDisable();
        }
        if (b->awoken_) b->OnDestroy();
      }
      if (!g.alive()) continue;  // freed with its object below
      eraseBehaviours([c](Behaviour* b) { return b == c; });
      std::erase_if(startQueue_, [c](Behaviour* b) { return b == c; });
      unregisterComponent(*c);
      std::erase_if(g.components_, [c](auto& p) { return p.get() == c; });
      // calls_ on the object is the union of its components' bits. A bit can't simply be cleared,
      // as another component may share it, so the union is built again from those that remain.
      g.calls_ = 0;
      for (auto& left : g.components_) g.calls_ |= left->calls_;
      freed = true;
    }
    auto objs = std::move(destroyQueue_);
    destroyQueue_.clear();
    // The ended behaviours leave the frame lists once for all the hierarchies that end now.
    if (!objs.empty()) {
      eraseBehaviours([](Behaviour* b) { return !b->gameObject().alive(); });
      std::erase_if(startQueue_, [](Behaviour* b) { return !b->gameObject().alive(); });
    }
    for (GameObject* g : objs) {
      if (g->finalized_) continue;  // ended with an earlier hierarchy
      // A dead object under a dead parent is reached through the parent's children, so ending it
      // here too would split the hierarchy and break the parent-first order.
      if (g->transform_->parent() && !g->transform_->parent()->gameObject().alive()) continue;  // parent frees it
      finalizeDestroy(*g);
      freed = true;
    }
  }
  freeFinalizedObjects();
  if (freed) {
    objectsFreed_ = true;
    compact();
  }
}

// Closes the gaps while keeping the order of the live entries. With A, B, C and B ended, A stays,
// C moves to position 1, kept ends at 2 and the emptied tail is cut off. A stopped entry that is
// still running is left for a later sweep, because its frame is in use.
void Engine::eraseEndedRoutines() {
  // Ended entries are kept for the routines started next.
  size_t kept = 0;
  for (size_t i = 0; i < routines_.size(); ++i) {
    auto& r = routines_[i];
    if (r->stopped && !r->running) {
      if (r->root) r->root.destroy();
      r->root = {};
      r->owner = nullptr;
      spareRoutines_.push_back(std::move(r));
    } else {
      if (kept != i) routines_[kept] = std::move(r);
      ++kept;
    }
  }
  routines_.erase(routines_.begin() + static_cast<std::ptrdiff_t>(kept), routines_.end());
}

// Sweeps out what has ended, guided by flags so that a quiet frame costs next to nothing. The
// routines of dead owners are marked first, so that the routine sweep below removes them in the
// same call.
void Engine::compact() {
  // Each list is swept only when something in it can have ended since the last sweep.
  if (deadCount_ > 0 || objectsFreed_) {
    eraseBehaviours([](Behaviour* b) { return !b->alive(); });
    std::erase_if(startQueue_, [](Behaviour* b) { return !b->alive(); });
    // Routines and delayed calls of dead owners can never run.
    for (auto& r : routines_)
      if (!r->owner) r->stopped = true;
    std::erase_if(objects_, [](auto& o) { return !o; });
    routinesEnded_ = invokesEnded_ = true;
  }
  if (routinesEnded_) eraseEndedRoutines();
  if (invokesEnded_) std::erase_if(invokes_, [](const InvokeEntry& e) { return e.cancelled || !e.owner; });
  deadCount_ = 0;
  objectsFreed_ = routinesEnded_ = invokesEnded_ = false;
}

// ---------------- starts and the frame ----------------

void Engine::flushStarts() {
  // Starts may enable more behaviours; those start in the same flush. Each batch runs in creation order.
  // The batch's storage is kept (a flush from inside a Start gets a fresh one); creation orders are
  // unique, so a plain sort gives the order.
  while (!startQueue_.empty()) {
    std::vector<Behaviour*> batch = std::move(startBatch_);
    batch.clear();
    batch.swap(startQueue_);
    std::sort(batch.begin(), batch.end(), [](Behaviour* a, Behaviour* b) { return a->order_ < b->order_; });
    for (Behaviour* b : batch) {
      if (!b->alive()) continue;
      // Cleared before the test below, so that a behaviour disabled before its Start is queued
      // again when it is next enabled, and gets its Start then.
      b->queuedForStart_ = false;
      if (b->started_ || !b->enableCalled_) continue;
      b->started_ = true;
      b->Start();
    }
    startBatch_ = std::move(batch);
  }
}

// The length is read once, so newcomers wait, and the second bound covers a list that shrinks
// during the pass. A behaviour enabled during the pass has not had Start yet and is skipped until
// it has.
void Engine::callEach(std::vector<Behaviour*>& list, void (Behaviour::*call)()) {
  // Behaviours that join during the pass are called from the next one.
  for (size_t i = 0, n = list.size(); i < n && i < list.size(); ++i) {
    Behaviour* b = list[i];
    if (b->alive() && b->started_ && b->enableCalled_) (b->*call)();
  }
}

// Runs one frame. Negative or NaN input counts as 0, so time can't run backwards. frameCount rises
// first, because routine waits and delayed calls compare it with the frame they began in. A frame
// of 0.02 s at time scale 0.5 adds 0.01 to time and 0.02 to unscaledTime and realtime.
void Engine::step(double realSeconds) {
  if (realSeconds < 0 || std::isnan(realSeconds)) realSeconds = 0;
  Clock& c = clock_;
  ++c.frameCount;
  c.unscaledDeltaTime = static_cast<float>(realSeconds);
  c.deltaTime = static_cast<float>(realSeconds * timeScale_);
  c.time += c.deltaTime;
  c.unscaledTime += realSeconds;
  c.realtime += realSeconds;
  // Blends in a fifth of the new value: 0.02 followed by a frame of 0.03 gives 0.022. The first
  // frame has nothing to blend with and is taken as it is.
  c.smoothDeltaTime = c.frameCount == 1 ? c.deltaTime : c.smoothDeltaTime * 0.8f + c.deltaTime * 0.2f;

  runHooks(Phase::FrameStart);
  advanceAsyncLoads();
  flushStarts();

  if (timeScale_ > 0) {
    fixedAccumulator_ += c.deltaTime;
    int steps = 0;
    // Spends the frame's time in whole fixed steps and carries the rest over. With a step of 0.02,
    // a frame of 0.05 runs two steps and leaves 0.01. The small tolerance keeps a step from
    // slipping to the next frame through rounding.
    while (fixedAccumulator_ >= fixedDeltaTime - 1e-7) {
      if (steps == maxFixedSteps) {
        fixedAccumulator_ = 0;  // drop the backlog rather than spiral
        break;
      }
      fixedAccumulator_ -= fixedDeltaTime;
      fixedStep();
      ++steps;
    }
  }

  // Flushed again because the fixed steps may have created or enabled behaviours, and these need
  // their Start before the first Update.
  flushStarts();
  callEach(frameCallLists_[0], &Behaviour::Update);
  runRoutines(WaitKind::NextFrame);
  runInvokes();
  runHooks(Phase::AfterRoutines);
  runHooks(Phase::Animation);
  callEach(frameCallLists_[1], &Behaviour::LateUpdate);
  runHooks(Phase::AfterLateUpdate);
  runRoutines(WaitKind::EndOfFrame);
  runHooks(Phase::EndOfFrame);
  processDestroys();

  // The list is taken over before loading, so a load requested by a scene that is being built here
  // waits for the end of the next frame and can't extend this loop.
  auto loads = std::move(syncLoads_);
  syncLoads_.clear();
  for (auto& l : loads) loadSceneNow(l.name, l.buildIndex, l.mode);
  if (deadCount_ > 0 || !loads.empty()) processDestroys();
  compact();
  runHooks(Phase::FrameEnd);
}

// inFixedStep makes Time::deltaTime() and Time::time() answer with fixed values for the duration.
// The step count rises before the routines run, so a wait begun in FixedUpdate at count 7 sees 8
// and resumes in this same step, while one begun during the routine pass records 8 and waits for
// the next.
void Engine::fixedStep() {
  clock_.inFixedStep = true;
  clock_.fixedTime += fixedDeltaTime;
  flushStarts();
  callEach(frameCallLists_[2], &Behaviour::FixedUpdate);
  runHooks(Phase::FixedStep);
  ++fixedSteps_;
  runRoutines(WaitKind::FixedStep);
  clock_.inFixedStep = false;
}

// The last step is shortened to land on the total: run(1, 0.4) steps 0.4, 0.4 and 0.2. The 1e-9
// prevents a tiny extra step when the sum falls just short. dt must be above zero, or t makes no
// progress.
void Engine::run(double seconds, double dt) {
  double t = 0;
  while (t + 1e-9 < seconds) {
    double d = std::min(dt, seconds - t);
    step(d);
    t += d;
  }
}

void Engine::runFrames(int frames, double dt) {
  for (int i = 0; i < frames; ++i) step(dt);
}

// ---------------- routines ----------------

namespace {
// Follows the chain of awaited routines to the one that is really suspended. That one holds the
// current wait, and it is the one to resume.
Routine::Handle innermost(Routine::Handle h) {
  while (h && h.promise().child) h = h.promise().child;
  return h;
}
}  // namespace

// Turns a wait as the routine asked for it into one that can be checked. until arrives as a
// duration and leaves as a point in time: 2.5 seconds begun at time 10 becomes 12.5. frame records
// when the wait began, in fixed steps for FixedStep and in frames otherwise.
void Engine::beginWait(Routine::Handle h, WaitState w) {
  switch (w.kind) {
    case WaitKind::ScaledSeconds: w.until = clock_.time + w.until; break;
    case WaitKind::RealSeconds: w.until = clock_.realtime + w.until; break;
    default: break;
  }
  w.frame = w.kind == WaitKind::FixedStep ? fixedSteps_ : clock_.frameCount;
  // A wait that begins inside the end-of-frame pass belongs to the next frame's.
  if (w.kind == WaitKind::EndOfFrame && inEndOfFrame_) w.frame = clock_.frameCount + 1;
  else if (w.kind == WaitKind::EndOfFrame) w.frame = clock_.frameCount;
  h.promise().wait = std::move(w);
}

// Runs the routine up to its first wait before returning, so a short one may already have finished
// when the caller gets the id. An owner that is dead or on an inactive object is refused with an
// empty id.
RoutineId Engine::startRoutine(Behaviour& owner, Routine r, std::string_view name) {
  if (!r.valid()) return {};
  if (!owner.alive() || !owner.gameObject().activeInHierarchy()) {
    Log::Warning(str("Coroutine couldn't be started because the game object '", owner.gameObject().name(),
                     "' is inactive"));
    return {};
  }
  std::unique_ptr<RoutineEntry> e;
  if (spareRoutines_.empty()) {
    e = std::make_unique<RoutineEntry>();
  } else {
    e = std::move(spareRoutines_.back());
    spareRoutines_.pop_back();
    e->stopped = e->running = false;
  }
  // A reused entry gets a new number, so an id kept from the routine that had the entry before no
  // longer matches anything.
  e->id = nextRoutineId_++;
  e->owner = &owner;
  e->name.assign(name);
  e->root = r.release();
  // The entry lives on the heap behind a unique_ptr, so this reference holds even if the routine
  // starts others and routines_ is reallocated.
  RoutineEntry& ref = *e;
  routines_.push_back(std::move(e));
  RoutineId id{ref.id};
  resumeRoutine(ref);
  return id;
}

// Resumes the innermost routine and climbs as long as routines finish: a finished child is
// unhooked from its parent and the parent goes on at once, in the same frame. The climb ends at a
// routine that waits again, at the root, or when the entry has been stopped. Returns whether the
// routine is still going.
bool Engine::resumeRoutine(RoutineEntry& e) {
  Routine::Handle h = innermost(e.root);
  e.running = true;
  h.resume();
  while (h.promise().done) {
    if (h == e.root) {
      // An error in a child is passed on by await_resume() and can be caught in the parent. Here
      // it has left the root too, so it is logged and ends this routine without disturbing the
      // frame.
      if (h.promise().error) {
        try {
          std::rethrow_exception(h.promise().error);
        } catch (const std::exception& ex) {
          Log::Error(str("Routine '", e.name, "' stopped by an error: ", ex.what()));
        } catch (...) {
          Log::Error(str("Routine '", e.name, "' stopped by an error"));
        }
      }
      e.stopped = true;
      routinesEnded_ = true;
      break;
    }
    Routine::Handle parent = Routine::Handle::from_address(h.promise().parent.address());
    parent.promise().child = {};
    h = parent;
    if (e.stopped) break;
    h.resume();
  }
  e.running = false;
  return !e.stopped;
}

// Resumes the routines whose wait ends in the given phase. Those started during the pass are left
// out by the fixed n. A routine whose owner is gone or on an inactive object ends here for good;
// activating the object again does not bring it back.
void Engine::runRoutines(WaitKind phaseKind) {
  if (phaseKind == WaitKind::EndOfFrame) inEndOfFrame_ = true;
  size_t n = routines_.size();
  for (size_t i = 0; i < n && i < routines_.size(); ++i) {
    RoutineEntry& e = *routines_[i];
    if (e.stopped || e.running) continue;
    Behaviour* owner = e.owner.get();
    if (!owner || !owner->gameObject().activeInHierarchy()) {
      e.stopped = true;
      routinesEnded_ = true;
      continue;
    }
    Routine::Handle h = innermost(e.root);
    const WaitState& w = h.promise().wait;
    bool due = false;
    switch (w.kind) {
      case WaitKind::None:
      case WaitKind::NextFrame:
        due = phaseKind == WaitKind::NextFrame && clock_.frameCount > w.frame;
        break;
      case WaitKind::ScaledSeconds:
        due = phaseKind == WaitKind::NextFrame && clock_.frameCount > w.frame && clock_.time >= w.until - kTimeSlack;
        break;
      case WaitKind::RealSeconds:
        due = phaseKind == WaitKind::NextFrame && clock_.frameCount > w.frame && clock_.realtime >= w.until - kTimeSlack;
        break;
      case WaitKind::Until:
        // The frame test comes before the condition, so a condition is first asked in the frame
        // after the wait began, and from then on once per frame.
        due = phaseKind == WaitKind::NextFrame && clock_.frameCount > w.frame && w.condition();
        break;
      case WaitKind::While:
        due = phaseKind == WaitKind::NextFrame && clock_.frameCount > w.frame && !w.condition();
        break;
      case WaitKind::EndOfFrame:
        due = phaseKind == WaitKind::EndOfFrame && w.frame <= clock_.frameCount;
        break;
      case WaitKind::FixedStep:
        due = phaseKind == WaitKind::FixedStep && fixedSteps_ > w.frame;
        break;
    }
    if (due) resumeRoutine(e);
  }
  inEndOfFrame_ = false;
  if (routinesEnded_) eraseEndedRoutines();
}

// Needs both the id and the right owner, so a behaviour can't stop another's routine by number. It
// sets flags and nothing more, which lets a routine stop itself while it runs.
void Engine::stopRoutine(Behaviour& owner, RoutineId id) {
  for (auto& r : routines_)
    if (r->id == id.value && r->owner.get() == &owner) r->stopped = routinesEnded_ = true;
}

void Engine::stopRoutines(Behaviour& owner, std::string_view name) {
  uint64_t oid = owner.instanceId();
  for (auto& r : routines_)
    if (r->owner.id() == oid && (name.empty() || r->name == name)) r->stopped = routinesEnded_ = true;
}

// ---------------- delayed calls ----------------

void Engine::invoke(Behaviour& owner, std::string_view name, float delay, float rate) {
  if (!owner.alive()) return;
  // A negative delay counts as 0. requestFrame holds the call back until a later frame, so even a
  // delay of 0 does not fire in the frame of the request.
  invokes_.push_back(InvokeEntry{&owner, internName(name), clock_.time + std::max(0.f, delay), rate,
                                 clock_.frameCount, nextInvokeSeq_++, false});
}

// An empty name cancels every call of the owner. Entries are marked and stay in place, because
// runInvokes() may be in the middle of the list when a called method cancels something.
void Engine::cancelInvoke(Behaviour& owner, std::string_view name) {
  uint64_t oid = owner.instanceId();
  for (auto& e : invokes_)
    if (e.owner.id() == oid && (name.empty() || e.name == name)) e.cancelled = invokesEnded_ = true;
}

bool Engine::isInvoking(const Behaviour& owner, std::string_view name) const {
  uint64_t oid = owner.instanceId();
  for (auto& e : invokes_)
    if (!e.cancelled && e.owner && e.owner.id() == oid && (name.empty() || e.name == name)) return true;
  return false;
}

// Works in two stages: it first gathers and sorts what is due, then calls by request number. With
// number 7 due at 1.0 and number 9 due at 0.8, 9 runs before 7. A call made while this runs waits
// for a later frame.
void Engine::runInvokes() {
  // Due calls in order of their due time, then of their request.
  // The scratch lists keep their storage from frame to frame.
  std::vector<size_t>& due = invokeDue_;
  due.clear();
  for (size_t i = 0; i < invokes_.size(); ++i) {
    auto& e = invokes_[i];
    if (!e.cancelled && e.owner && clock_.frameCount > e.requestFrame && clock_.time >= e.due - kTimeSlack) due.push_back(i);
  }
  std::sort(due.begin(), due.end(), [this](size_t a, size_t b) {
    return invokes_[a].due != invokes_[b].due ? invokes_[a].due < invokes_[b].due : invokes_[a].seq < invokes_[b].seq;
  });
  std::vector<uint64_t>& seqs = invokeSeqs_;
  seqs.clear();
  for (size_t i : due) seqs.push_back(invokes_[i].seq);
  for (uint64_t seq : seqs) {
    // Look up again: calls may add entries (reallocating) or cancel others. The list stays in
    // request order, so the request number finds the entry.
    auto it = std::lower_bound(invokes_.begin(), invokes_.end(), seq,
                               [](const InvokeEntry& x, uint64_t v) { return x.seq < v; });
    if (it == invokes_.end() || it->seq != seq) continue;
    InvokeEntry* e = &*it;
    if (e->cancelled || !e->owner) continue;
    // Copied out of the entry, since the method called below may add delayed calls and reallocate
    // the list that e points into.
    Behaviour* owner = e->owner.get();
    const std::string_view name = e->name;
    if (e->rate >= 0) {
      // The next time counts from the planned one, so a late frame causes no drift: due at 1.0
      // with rate 0.5 and run at 1.1, it is due again at 1.5. After a long frame it catches up by
      // one call per frame. The minimum keeps the due time moving at rate 0. This is done before
      // the call, so the method can cancel its own repetition.
      e->due += std::max(e->rate, 1e-6f);
      e->requestFrame = clock_.frameCount;
    } else {
      e->cancelled = invokesEnded_ = true;
    }
    if (!owner->callMethod(name))
      Log::Warning(str("Trying to Invoke method: ", owner->gameObject().name(), ".", name, " couldn't be called."));
  }
  if (invokesEnded_) std::erase_if(invokes_, [](const InvokeEntry& e) { return e.cancelled || !e.owner; });
}

// ---------------- application events ----------------

void Engine::pause(bool paused) {
  auto bs = behaviours_;
  for (Behaviour* b : bs)
    if (b->alive() && b->enableCalled_) b->OnApplicationPause(paused);
}

void Engine::focus(bool focused) {
  auto bs = behaviours_;
  for (Behaviour* b : bs)
    if (b->alive() && b->enableCalled_) b->OnApplicationFocus(focused);
}

// Takes effect once. Behaviours that have woken hear of it even when disabled, and the quit
// handlers follow in the order they were added.
void Engine::quit() {
  if (quitting_) return;
  quitting_ = true;
  auto bs = behaviours_;
  for (Behaviour* b : bs)
    if (b->alive() && b->awoken_) b->OnApplicationQuit();
  auto handlers = quitHandlers_;
  for (auto& [id, fn] : handlers) fn();
}

// ---------------- scenes ----------------

int Engine::newScene(const std::string& name, int buildIndex) {
  int h = nextScene_++;
  scenes_[h] = SceneRecord{h, name, buildIndex, false, false};
  return h;
}

const Engine::SceneRecord* Engine::sceneRecord(int handle) const {
  auto it = scenes_.find(handle);
  return it == scenes_.end() ? nullptr : &it->second;
}

bool Engine::setActiveScene(int handle) {
  auto it = scenes_.find(handle);
  if (it == scenes_.end() || !it->second.loaded || it->second.persistent) return false;
  activeScene_ = handle;
  return true;
}

// Also finds a scene that is still loading, as its record is made when the load is requested.
// Returns 0 when nothing matches.
int Engine::findScene(std::string_view name) const {
  for (auto& [h, s] : scenes_)
    if (!s.persistent && s.name == name) return h;
  return 0;
}

std::vector<int> Engine::loadedScenes() const {
  std::vector<int> out;
  for (auto& [h, s] : scenes_)
    if (s.loaded && !s.persistent) out.push_back(h);
  return out;
}

// Kills the root objects, and their children die with them. The record disappears at once, while
// the callbacks and the freeing wait for the next processDestroys().
void Engine::unloadScene(int handle) {
  for (auto& o : objects_)
    if (o && o->alive() && o->scene_ == handle && !o->transform_->parent()) killObject(*o);
  scenes_.erase(handle);
}

void Engine::loadSceneNow(std::string_view name, int buildIndex, LoadSceneMode mode) {
  const SceneEntry* entry = name.empty() ? registry().byIndex(buildIndex) : registry().byName(name);
  if (!entry) {
    Log::Error(name.empty() ? str("Scene with build index ", buildIndex, " couldn't be loaded: it is not in the build")
                            : str("Scene '", name, "' couldn't be loaded: no scene of that name exists"));
    return;
  }
  PendingLoad l{entry->name, entry->buildIndex, mode, nullptr, 0, 0, 0};
  completeLoad(l);
}

// Carries a load through: unload the old scenes if the mode is Single, settle the handle, build,
// wake the objects, then tell the listeners. If the builder throws, the error is logged and what
// was built so far is kept.
void Engine::completeLoad(PendingLoad& l) {
  const SceneEntry* entry = registry().byName(l.name);
  if (l.mode == LoadSceneMode::Single) {
    // The handles are gathered first because unloadScene() erases from the map being walked.
    // processDestroys() then runs at once, so the old objects get their OnDestroy before the new
    // scene's builder starts.
    std::vector<int> old;
    for (auto& [h, s] : scenes_)
      if (s.loaded && !s.persistent && h != l.sceneHandle) old.push_back(h);
    for (int h : old) unloadScene(h);
    processDestroys();
  }
  // A scene merged while it was loading is built into its target, provided the target still
  // exists. A Single load may just have unloaded it, and then the scene stands on its own after
  // all.
  int target = l.mergeInto && scenes_.count(l.mergeInto) ? l.mergeInto : 0;
  int handle = l.sceneHandle ? l.sceneHandle : newScene(l.name, l.buildIndex);
  if (!target) {
    scenes_[handle].loaded = true;
    if (l.mode == LoadSceneMode::Single || !scenes_.count(activeScene_) || !scenes_[activeScene_].loaded)
      activeScene_ = handle;
  } else {
    scenes_.erase(handle);
  }
  int built = target ? target : handle;
  ++batchDepth_;
  int prevBuilding = buildingScene_;
  buildingScene_ = built;
  // Orders only grow, so everything the builder creates has an order of at least this value. That
  // tells the new objects apart from those already in the target when the merge rank is given out
  // below.
  uint64_t firstOrder = nextOrder_;
  try {
    if (entry && entry->builder) entry->builder();
  } catch (const std::exception& ex) {
    Log::Error(str("Scene '", l.name, "' failed to build: ", ex.what()));
  }
  buildingScene_ = prevBuilding;
  if (target) {
    uint64_t rank = ++mergeCount_;
    for (auto& o : objects_)
      if (o && o->order_ >= firstOrder && o->scene_ == target) o->mergeRank_ = rank;
  }
  if (--batchDepth_ == 0) {
    auto batch = std::move(batch_);
    batch_.clear();
    // As in instantiate(), the objects wake after the whole scene has been built, so an Awake can
    // find objects that the builder created later.
    for (GameObject* g : batch) g->pendingWake_ = false;
    for (GameObject* g : batch)
      if (g->alive() && g->activeInHierarchy()) activate(*g);
  }
  // The callbacks run on a copy, so one of them may add or remove listeners. They come after Awake
  // and OnEnable, but before the Start calls, which wait for the next flush.
  auto cbs = sceneLoaded_;
  for (auto& [id, fn] : cbs) fn(Scene(built), l.mode, l.name);
}

void Engine::requestLoad(std::string_view name, int buildIndex, LoadSceneMode mode) {
  syncLoads_.push_back(PendingLoad{std::string(name), buildIndex, mode, nullptr, 0, 0, 0});
}

// The new scene gets its handle now, so it can be named as a merge source while it loads. An
// unknown scene still returns an operation, already done and with ok_ false, so the caller needs
// no null test.
std::shared_ptr<AsyncOperation> Engine::requestLoadAsync(std::string_view name, int buildIndex, LoadSceneMode mode) {
  auto op = std::make_shared<AsyncOperation>();
  const SceneEntry* entry = name.empty() ? registry().byIndex(buildIndex) : registry().byName(name);
  if (!entry) {
    Log::Error(name.empty() ? str("Scene with build index ", buildIndex, " couldn't be loaded: it is not in the build")
                            : str("Scene '", name, "' couldn't be loaded: no scene of that name exists"));
    op->ok_ = false;
    op->done_ = true;
    op->progress_ = 1;
    return op;
  }
  PendingLoad l{entry->name, entry->buildIndex, mode, op, std::max(1, asyncLoadFrames), 0, 0};
  l.sceneHandle = newScene(entry->name, entry->buildIndex);  // valid, not yet loaded
  op->sceneHandle_ = l.sceneHandle;
  asyncLoads_.push_back(std::move(l));
  return op;
}

// Advances the front load alone, by one stage per frame. With asyncLoadFrames at 3, progress reads
// 0.3, 0.6 and 0.9, and the fourth frame builds the scene. A load held back by
// allowSceneActivation stays at 0.9 and keeps those behind it waiting.
void Engine::advanceAsyncLoads() {
  // Loads complete one after another, in request order.
  while (!asyncLoads_.empty()) {
    PendingLoad& l = asyncLoads_.front();
    AsyncOperation& op = *l.op;
    if (op.progress_ < 0.9f) {
      if (l.framesLeft > 0 && --l.framesLeft == 0) op.progress_ = 0.9f;
      else op.progress_ = std::min(0.9f, op.progress_ + 0.9f / static_cast<float>(std::max(1, asyncLoadFrames)));
      if (op.progress_ >= 0.9f - 1e-6f) op.progress_ = 0.9f;
      return;
    }
    if (!op.allowSceneActivation) return;
    // Taken out of the list before it completes, because the scene's builder may request more
    // async loads and so move the list's elements.
    PendingLoad load = std::move(l);
    asyncLoads_.erase(asyncLoads_.begin());
    // The scene was unloaded while it was loading, so its handle is dead; 0 makes completeLoad()
    // create a new record.
    if (!scenes_.count(load.sceneHandle) && !load.mergeInto) load.sceneHandle = 0;
    completeLoad(load);
    load.op->progress_ = 1;
    load.op->done_ = true;
    return;
  }
}

// Moves the objects of src into dst, hands over the active scene if src was active, and forgets
// src. The persistent scene can't be merged away. Each merge has a higher rank than the one
// before, which records in what order objects arrived.
void Engine::mergeScenes(int src, int dst) {
  if (src == dst || !scenes_.count(src) || !scenes_.count(dst) || scenes_[src].persistent) return;
  if (!scenes_[src].loaded) {
    // Still loading: its objects will be built straight into dst.
    for (auto& l : asyncLoads_)
      if (l.sceneHandle == src) l.mergeInto = dst;
    return;
  }
  uint64_t rank = ++mergeCount_;
  for (auto& o : objects_)
    if (o && o->scene_ == src) {
      o->scene_ = dst;
      o->mergeRank_ = rank;
    }
  if (activeScene_ == src) activeScene_ = dst;
  scenes_.erase(src);
}

// scene_ is stored on each object, so the whole hierarchy is relabelled. Objects with a parent are
// refused, since their hierarchy would otherwise lie in two scenes.
void Engine::moveToScene(GameObject& obj, int scene) {
  if (!scenes_.count(scene)) return;
  if (obj.transform().parent()) {
    Log::Warning("Only root objects can move to another scene");
    return;
  }
  std::vector<GameObject*> stack{&obj};
  while (!stack.empty()) {
    GameObject* g = stack.back();
    stack.pop_back();
    g->scene_ = scene;
    for (Transform* t : g->transform_->children()) stack.push_back(&t->gameObject());
  }
}

int Engine::addSceneLoaded(std::function<void(Scene, LoadSceneMode, const std::string&)> fn) {
  int id = nextHookId_++;
  sceneLoaded_.emplace_back(id, std::move(fn));
  return id;
}
void Engine::removeSceneLoaded(int id) {
  std::erase_if(sceneLoaded_, [id](auto& p) { return p.first == id; });
}

// ---------------- Behaviour ----------------

Behaviour::~Behaviour() = default;
Behaviour* Component::asBehaviour() { return behaviour_ ? static_cast<Behaviour*>(this) : nullptr; }

// The flag changes even when no Engine exists. With one, OnEnable or OnDisable runs before this
// returns, provided the object is active and not waiting in a batch.
void Behaviour::setEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  if (Engine::exists()) Engine::current().behaviourEnabledChanged(*this, on);
}

// Goes by whether OnEnable has been sent and not yet answered by OnDisable. That covers both the
// behaviour's own switch and the state of its object, and it stays false while the object waits in
// a batch.
bool Behaviour::isActiveAndEnabled() const { return alive() && enableCalled_; }

// The argument is accepted and ignored, so that methods with and without one share a single table.
// If a name is exposed twice, callMethod() uses the first.
void Behaviour::exposeMethod(std::string name, std::function<void()> fn) {
  internName(name);
  methods_.push_back({std::move(name), std::make_shared<const std::function<void(const MethodArg&)>>(
                                          [f = std::move(fn)](const MethodArg&) { f(); })});
}
void Behaviour::exposeMethod(std::string name, std::function<void(const MethodArg&)> fn) {
  internName(name);
  methods_.push_back({std::move(name), std::make_shared<const std::function<void(const MethodArg&)>>(std::move(fn))});
}
// Stores a factory, since a coroutine runs once; each StartCoroutine() by name makes a new one.
void Behaviour::exposeRoutine(std::string name, std::function<Routine()> make) {
  routines_.push_back({std::move(name), std::move(make)});
}
bool Behaviour::hasMethod(std::string_view name) const {
  for (auto& m : methods_)
    if (m.name == name) return true;
  return false;
}
bool Behaviour::callMethod(std::string_view name, const MethodArg& arg) {
  for (auto& m : methods_)
    if (m.name == name) {
      auto fn = m.fn;  // the call may register more methods
      (*fn)(arg);
      return true;
    }
  return false;
}

void Behaviour::Invoke(std::string_view name, float delay) { Engine::current().invoke(*this, name, delay, -1); }
// A negative rate would mean a single call to the engine, so it is raised to 0, which repeats once
// per frame.
void Behaviour::InvokeRepeating(std::string_view name, float delay, float rate) {
  Engine::current().invoke(*this, name, delay, std::max(0.f, rate));
}
void Behaviour::CancelInvoke() { Engine::current().cancelInvoke(*this, {}); }
// The engine reads an empty name as "everything", so an empty name is stopped here and cancels
// nothing.
void Behaviour::CancelInvoke(std::string_view name) {
  if (!name.empty()) Engine::current().cancelInvoke(*this, name);
}
bool Behaviour::IsInvoking() const { return Engine::current().isInvoking(*this, {}); }
bool Behaviour::IsInvoking(std::string_view name) const {
  return !name.empty() && Engine::current().isInvoking(*this, name);
}

RoutineId Behaviour::StartCoroutine(Routine r) { return Engine::current().startRoutine(*this, std::move(r), {}); }
// The factory is copied, so it stays whole even if making the routine adds to routines_. An
// unknown name is logged and gives an empty id.
RoutineId Behaviour::StartCoroutine(std::string_view name) {
  for (auto& r : routines_)
    if (r.name == name) {
      auto make = r.make;
      return Engine::current().startRoutine(*this, make(), name);
    }
  Log::Warning(str("Coroutine '", name, "' couldn't be started: no routine of that name"));
  return {};
}
void Behaviour::StopCoroutine(RoutineId id) { Engine::current().stopRoutine(*this, id); }
void Behaviour::StopCoroutine(std::string_view name) {
  if (!name.empty()) Engine::current().stopRoutines(*this, name);
}
void Behaviour::StopAllCoroutines() { Engine::current().stopRoutines(*this, {}); }

// Calls the method on the object's live behaviours, disabled ones included, and returns how many
// had it. The receivers are held as handles, so one that an earlier receiver destroyed reads empty
// and is passed over.
int SendMessage(GameObject& obj, std::string_view method, const MethodArg& arg) {
  // The receivers are taken before any is called (a call may add or remove components); on the
  // stack for the usual few.
  constexpr size_t kInline = 16;
  std::array<Ref<Behaviour>, kInline> few;
  std::vector<Ref<Behaviour>> many;
  size_t count = 0;
  for (auto& c : obj.components())
    if (Behaviour* b = c->asBehaviour(); b && b->alive()) {
      if (count < kInline) few[count] = b;
      else many.emplace_back(b);
      ++count;
    }
  int n = 0;
  for (size_t i = 0; i < count; ++i)
    if (Behaviour* b = (i < kInline ? few[i] : many[i - kInline]).get())
      if (b->callMethod(method, arg)) ++n;
  return n;
}

// Calls the object itself even when it is inactive, but descends into active children alone. The
// children are listed after the object's own call, so those it adds are reached and those it
// destroys are skipped.
int BroadcastMessage(GameObject& obj, std::string_view method, const MethodArg& arg) {
  if (!obj.alive()) return 0;
  int n = SendMessage(obj, method, arg);
  std::vector<Ref<GameObject>> kids;
  for (Transform* t : obj.transform().children()) kids.emplace_back(&t->gameObject());
  for (auto& k : kids)
    if (GameObject* g = k.get(); g && g->activeInHierarchy()) n += BroadcastMessage(*g, method, arg);
  return n;
}

// Routine plumbing.
namespace detail {
namespace {
// Free frames by size class (64 bytes each), each list threaded through the frames themselves.
constexpr std::size_t kFrameClass = 64, kFrameClasses = 64;
// Written over the start of a frame while that frame is free, so the free lists need no memory of
// their own.
struct FreeFrame {
  FreeFrame* next;
};
// Shared by the whole process and without a lock, so routines have to be created and freed on one
// thread.
FreeFrame* g_freeFrames[kFrameClasses] = {};
}  // namespace

// Rounds up to a class so that frames of similar size can replace each other: 130 bytes gives
// class 3, a block of 192. Sizes above 4032 bytes reach class 64 and go straight to operator new.
void* allocateRoutineFrame(std::size_t size) {
  const std::size_t k = (size + kFrameClass - 1) / kFrameClass;
  if (k >= kFrameClasses) return ::operator new(size);
  if (FreeFrame* f = g_freeFrames[k]) {
    g_freeFrames[k] = f->next;
    return f;
  }
  return ::operator new(k * kFrameClass);
}

// size must be the one used for the allocation, or the frame would land in the list of another
// class. Pooled frames are kept for reuse and not returned to the system.
void freeRoutineFrame(void* frame, std::size_t size) noexcept {
  const std::size_t k = (size + kFrameClass - 1) / kFrameClass;
  if (k >= kFrameClasses) {
    ::operator delete(frame);
    return;
  }
  auto* f = static_cast<FreeFrame*>(frame);
  f->next = g_freeFrames[k];
  g_freeFrames[k] = f;
}
}  // namespace detail

// Links child and parent, then runs the child at once. If it finishes without waiting, the link is
// undone and false lets the parent continue immediately, so no frame is lost. Otherwise the parent
// stays suspended, and resumeRoutine() later finds the child through innermost().
bool Routine::await_suspend(Handle parent) {
  h_.promise().parent = parent;
  parent.promise().child = h_;
  h_.resume();
  if (h_.promise().done) {
    parent.promise().child = {};
    return false;
  }
  return true;
}
// Raises the child's error at the parent's co_await, so the parent can catch it like an error from
// an ordinary call.
void Routine::await_resume() {
  if (h_ && h_.promise().error) std::rethrow_exception(h_.promise().error);
}
namespace detail {
bool beginWait(Routine::Handle h, WaitState w) {
  Engine::current().beginWait(h, std::move(w));
  return true;
}
}  // namespace detail

// ---------------- Time ----------------

float Time::deltaTime() {
  auto& c = Engine::current().clock();
  return c.inFixedStep ? Engine::current().fixedDeltaTime : c.deltaTime;
}
float Time::unscaledDeltaTime() { return Engine::current().clock().unscaledDeltaTime; }
float Time::fixedDeltaTime() { return Engine::current().fixedDeltaTime; }
float Time::smoothDeltaTime() { return Engine::current().clock().smoothDeltaTime; }
float Time::time() {
  auto& c = Engine::current().clock();
  return static_cast<float>(c.inFixedStep ? c.fixedTime : c.time);
}
double Time::timeAsDouble() { return Engine::current().clock().time; }
float Time::unscaledTime() { return static_cast<float>(Engine::current().clock().unscaledTime); }
float Time::fixedTime() { return static_cast<float>(Engine::current().clock().fixedTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(Engine::current().clock().realtime); }
double Time::realtimeSinceStartupAsDouble() { return Engine::current().clock().realtime; }
float Time::timeScale() { return Engine::current().timeScale(); }
void Time::setTimeScale(float s) { Engine::current().setTimeScale(s); }
long long Time::frameCount() { return Engine::current().clock().frameCount; }

// ---------------- object functions ----------------

GameObject* Instantiate(const Prefab& prefab, Transform* parent) {
  return Engine::current().instantiate(prefab, parent, nullptr, nullptr, false);
}
// Position and rotation are in world space, even when a parent is given.
GameObject* Instantiate(const Prefab& prefab, Vector3 position, Quaternion rotation, Transform* parent) {
  return Engine::current().instantiate(prefab, parent, &position, &rotation, true);
}
GameObject* Instantiate(const PrefabRef& prefab, Transform* parent) {
  if (!prefab) {
    Log::Error("The template you want to instantiate is missing");
    return nullptr;
  }
  return Instantiate(*prefab, parent);
}
GameObject* Instantiate(const PrefabRef& prefab, Vector3 position, Quaternion rotation, Transform* parent) {
  if (!prefab) {
    Log::Error("The template you want to instantiate is missing");
    return nullptr;
  }
  return Instantiate(*prefab, position, rotation, parent);
}
void Destroy(GameObject* obj, float delay) { Engine::current().destroy(obj, delay); }
void Destroy(Component* c) { Engine::current().destroy(c); }
void DontDestroyOnLoad(GameObject& obj) { Engine::current().dontDestroyOnLoad(obj); }

GameObject* FindWithTag(std::string_view tag) {
  for (GameObject* g : Engine::current().tagged(tag))
    if (g->alive() && g->activeInHierarchy()) return g;
  return nullptr;
}
std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> out;
  for (GameObject* g : Engine::current().tagged(tag))
    if (g->alive() && g->activeInHierarchy()) out.push_back(g);
  return out;
}
// A name with a slash is a path: "A/B/C" looks for an active root A and asks its transform for
// "B/C". If that fails, the next root named A is tried. A plain name matches active objects at any
// depth, the oldest first.
GameObject* Find(std::string_view name) {
  if (name.find('/') != std::string_view::npos) {
    size_t slash = name.find('/');
    std::string_view rootName = name.substr(0, slash);
    for (auto& o : Engine::current().objects())
      if (o && o->alive() && o->activeInHierarchy() && !o->transform().parent() && o->name() == rootName)
        if (Transform* t = o->transform().Find(name.substr(slash + 1)); t && t->gameObject().activeInHierarchy())
          return &t->gameObject();
    return nullptr;
  }
  for (auto& o : Engine::current().objects())
    if (o && o->alive() && o->activeInHierarchy() && o->name() == name) return o.get();
  return nullptr;
}

// ---------------- scene handles and manager ----------------

bool Scene::IsValid() const { return Engine::exists() && Engine::current().sceneRecord(handle_) != nullptr; }
bool Scene::isLoaded() const {
  auto* r = Engine::exists() ? Engine::current().sceneRecord(handle_) : nullptr;
  return r && r->loaded;
}
std::string Scene::name() const {
  auto* r = Engine::exists() ? Engine::current().sceneRecord(handle_) : nullptr;
  return r ? r->name : std::string();
}
int Scene::buildIndex() const {
  auto* r = Engine::exists() ? Engine::current().sceneRecord(handle_) : nullptr;
  return r ? r->buildIndex : -1;
}
std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> out;
  for (auto& o : Engine::current().objects())
    if (o && o->alive() && o->sceneHandle() == handle_ && !o->transform().parent()) out.push_back(o.get());
  return out;
}

PrefabRef makePrefab(std::string name, std::function<void(GameObject& root)> build) {
  return std::make_shared<const Prefab>(Prefab{std::move(name), std::move(build)});
}

// Registering a name again replaces the old entry. A different scene that held the build index
// loses it and gets -1, but can still be loaded by name.
void SceneManager::Register(std::string name, int buildIndex, SceneBuilder builder) {
  auto& r = registry();
  std::erase_if(r.scenes, [&](const SceneEntry& e) { return e.name == name; });
  // One scene per place in the build list: the newcomer takes the place.
  if (buildIndex >= 0)
    for (auto& e : r.scenes)
      if (e.buildIndex == buildIndex) e.buildIndex = -1;
  r.scenes.push_back({std::move(name), buildIndex, std::move(builder)});
}
bool SceneManager::Exists(std::string_view name) { return registry().byName(name) != nullptr; }
// The name is checked now, so a mistake is logged at the call. The load itself happens at the end
// of the frame, and the caller's current scene is still there when this returns.
void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
  if (!registry().byName(name)) {
    Log::Error(str("Scene '", name, "' couldn't be loaded: no scene of that name exists"));
    return;
  }
  Engine::current().requestLoad(name, -1, mode);
}
void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
  if (!registry().byIndex(buildIndex)) {
    Log::Error(str("Scene with build index ", buildIndex, " couldn't be loaded: it is not in the build"));
    return;
  }
  Engine::current().requestLoad({}, buildIndex, mode);
}
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
  return Engine::current().requestLoadAsync(name, -1, mode);
}
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
  return Engine::current().requestLoadAsync({}, buildIndex, mode);
}
Scene SceneManager::GetActiveScene() { return Scene(Engine::current().activeScene()); }
bool SceneManager::SetActiveScene(Scene s) { return Engine::current().setActiveScene(s.handle()); }
Scene SceneManager::GetSceneByName(std::string_view name) { return Scene(Engine::current().findScene(name)); }
int SceneManager::sceneCount() { return static_cast<int>(Engine::current().loadedScenes().size()); }
// An index out of range gives a default Scene. Positions refer to the scenes loaded at this moment
// and may shift after a load or unload.
Scene SceneManager::GetSceneAt(int i) {
  auto v = Engine::current().loadedScenes();
  return i >= 0 && i < static_cast<int>(v.size()) ? Scene(v[static_cast<size_t>(i)]) : Scene();
}
void SceneManager::MergeScenes(Scene src, Scene dst) { Engine::current().mergeScenes(src.handle(), dst.handle()); }
void SceneManager::MoveGameObjectToScene(GameObject& obj, Scene s) { Engine::current().moveToScene(obj, s.handle()); }
int SceneManager::addSceneLoaded(std::function<void(Scene, LoadSceneMode, const std::string&)> fn) {
  return Engine::current().addSceneLoaded(std::move(fn));
}
void SceneManager::removeSceneLoaded(int id) { Engine::current().removeSceneLoaded(id); }

// Created on first use and shared by the whole process, so its contents outlast any single Engine.
Resources::Table& Resources::table() {
  static Table t;
  return t;
}

}  // namespace host
