// The registries behind the finding functions give exactly what a walk over every object gives.
#include <gtest/gtest.h>

#include <functional>

#include "host/camera.h"
#include "host/engine.h"

using namespace host;

namespace {

// Special derives from Part, so a query for Part must return both, while one for Special must
// leave plain Parts out.
struct Part : Behaviour {};
struct Special : Part {};
struct Marker : Component {};
struct Scorer {
  virtual ~Scorer() = default;
};
// Scorer is not a component, so a Striker is found as one only by casting across to its second
// base.
struct Striker : Behaviour, Scorer {};
struct Lonely : Component {};

// The finding functions as a walk over every object.
template <class T>
std::vector<T*> scan(bool includeInactive) {
  // Filled in the order of the objects, then of each object's components. The comparisons are
  // between whole vectors, so the registries must match this order as well as the contents.
  std::vector<T*> out;
  for (auto& o : Engine::current().objects()) {
    if (!o || !o->alive() || (!includeInactive && !o->activeInHierarchy())) continue;
    for (auto& c : o->components())
      if (c->alive())
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  }
  return out;
}
std::vector<GameObject*> scanTag(std::string_view tag) {
  std::vector<GameObject*> out;
  for (auto& o : Engine::current().objects())
    if (o && o->alive() && o->activeInHierarchy() && o->tag() == tag) out.push_back(o.get());
  return out;
}
// Picks the first enabled camera on the tagged object with the highest mergeRank. On a tie the
// earlier object stays: with ranks 0, 0 and 1, the second is skipped and the third replaces the
// first. An object whose cameras are all disabled leaves the choice open for the next.
Camera* scanMainCamera() {
  Camera* found = nullptr;
  for (GameObject* g : scanTag("MainCamera")) {
    if (found && g->mergeRank() <= found->gameObject().mergeRank()) continue;
    for (Camera* c : g->GetComponents<Camera>())
      if (c->enabled()) {
        found = c;
        break;
      }
  }
  return found;
}

template <class T>
void compareType(const char* type) {
  for (bool inactive : {false, true}) {
    auto want = scan<T>(inactive);
    EXPECT_EQ(FindObjectsOfType<T>(inactive), want) << type << (inactive ? " with inactive" : "");
    // The single-object finder must agree with the first entry of the list, or return null when
    // there is none.
    EXPECT_EQ(FindObjectOfType<T>(inactive), want.empty() ? nullptr : want.front()) << type;
  }
  // An object's own components of the type, as a cast of each finds them.
  for (auto& o : Engine::current().objects()) {
    if (!o || !o->alive()) continue;
    std::vector<T*> own;
    for (auto& c : o->components())
      if (c->alive())
        if (auto* t = dynamic_cast<T*>(c.get())) own.push_back(t);
    EXPECT_EQ(o->GetComponents<T>(), own) << type << " on " << o->name();
    EXPECT_EQ(o->GetComponent<T>(), own.empty() ? nullptr : own.front()) << type << " on " << o->name();
  }
}

// Covers a base and its derived type, a type outside the component tree, and Behaviour and
// Component, which take in many types at once. No object is ever tagged "Nobody", so that query
// checks the empty result.
void compareAll() {
  compareType<Part>("Part");
  compareType<Special>("Special");
  compareType<Marker>("Marker");
  compareType<Scorer>("Scorer");
  compareType<Behaviour>("Behaviour");
  compareType<Component>("Component");
  compareType<Camera>("Camera");
  compareType<Lonely>("Lonely");
  for (const char* tag : {"Player", "MainCamera", "Untagged", "Nobody"}) {
    auto want = scanTag(tag);
    EXPECT_EQ(FindGameObjectsWithTag(tag), want) << tag;
    EXPECT_EQ(FindWithTag(tag), want.empty() ? nullptr : want.front()) << tag;
  }
  EXPECT_EQ(Camera::main(), scanMainCamera());
  std::vector<Camera*> cams;
  for (Camera* c : scan<Camera>(false))
    if (c->enabled()) cams.push_back(c);
  EXPECT_EQ(Camera::allCameras(), cams);
}

}  // namespace

// Applies one change after another to the same scene and compares every query with the walk after
// each. The steps build on each other, so their order matters.
TEST(Registries, AgreeWithAWalkOverEveryObject) {
  Engine e;
  auto make = [](const char* name, GameObject* parent = nullptr) {
    return GameObject::Create(name, parent ? &parent->transform() : nullptr);
  };
  GameObject* team = make("Team");
  GameObject* a = make("A", team);
  a->AddComponent<Part>();
  a->setTag("Player");
  GameObject* b = make("B", team);
  b->AddComponent<Striker>();
  b->AddComponent<Marker>();
  b->setTag("Player");
  GameObject* cam = make("Cam");
  cam->AddComponent<Camera>();
  cam->setTag("MainCamera");
  GameObject* cam2 = make("Cam2");
  cam2->AddComponent<Camera>();
  cam2->setTag("MainCamera");
  GameObject* bench = make("Bench");
  // Sub is created below an object that is already inactive, so it must be missing from
  // active-only queries from the start.
  bench->SetActive(false);
  GameObject* sub = make("Sub", bench);
  sub->AddComponent<Special>();
  sub->setTag("Player");
  auto prefab = makePrefab("Pair", [](GameObject& root) {
    root.AddComponent<Special>();
    root.setTag("Player");
    GameObject::Create("Child", &root.transform())->AddComponent<Marker>();
  });

  // stepAfter runs a frame before the comparison. Without it, destroyed objects are checked while
  // they are dead but perhaps still in the object list.
  struct Step {
    const char* what;
    std::function<void()> change;
    bool stepAfter;
  };
  // Destroying team takes a with it, and the step "then freed" runs the frame that removes them,
  // so no later step may use either pointer. b outlives them because it was moved under bench
  // before. Tagging a as "Goalie" shows up as its absence from the "Player" results.
  std::vector<Step> steps = {
      {"built", [] {}, false},
      {"a component added to an older object", [&] { a->AddComponent<Special>(); a->AddComponent<Marker>(); }, false},
      {"a template instantiated", [&] { Instantiate(prefab, &team->transform()); }, false},
      {"deactivated", [&] { team->SetActive(false); }, false},
      {"activated again", [&] { team->SetActive(true); }, false},
      {"re-tagged", [&] { a->setTag("Goalie"); cam->setTag("Untagged"); }, false},
      {"tagged back", [&] { a->setTag("Player"); cam->setTag("MainCamera"); }, false},
      {"re-parented under an inactive object", [&] { b->transform().SetParent(&bench->transform()); }, false},
      {"re-parented out", [&] { sub->transform().SetParent(nullptr); }, false},
      {"a camera disabled", [&] { cam->GetComponent<Camera>()->setEnabled(false); }, false},
      {"a component destroyed, within the frame", [&] { Destroy(a->GetComponent<Part>()); }, false},
      {"a hierarchy destroyed, within the frame", [&] { Destroy(team); }, false},
      {"then freed", [] {}, true},
      {"objects made and destroyed in one frame", [&] { Destroy(Instantiate(prefab)); make("Temp")->setTag("Player"); }, true},
      {"the last of a type gone", [&] { Destroy(cam); Destroy(cam2); }, true},
      {"a type never seen before, made and freed", [&] { Destroy(&make("L")->AddComponent<Lonely>().gameObject()); }, true},
      {"and made again after a query found none", [&] { make("L2")->AddComponent<Lonely>(); }, false},
  };
  for (auto& s : steps) {
    SCOPED_TRACE(s.what);
    s.change();
    if (s.stepAfter) e.step(0.01);
    compareAll();
  }
  // The Lonely on "L" was destroyed in an earlier step, so only the one on "L2" is left.
  EXPECT_EQ(FindObjectsOfType<Lonely>().size(), 1u);
}
