/*
 * Exercises scene loading and merging, objects that persist, prefabs, resources and the choice of
 * the main camera. Scenes are registered with a name, a number and a function that creates their
 * objects, once for the whole suite, while each test has its own engine. A test asks for a load
 * and then steps the engine, since a valid load takes effect only as frames run. Merger covers the
 * longest path: hold an additive load, merge it into the active scene, release it and wait until
 * it is done.
 */
#include <gtest/gtest.h>

#include "host/camera.h"
#include "host/engine.h"
#include "host/log.h"

using namespace host;

namespace {

struct Keeper : Behaviour {
  void Awake() override { DontDestroyOnLoad(gameObject()); }
};

// Loads "Content" additively, holds activation until 0.9, merges it into "Base".
struct Merger : Behaviour {
  std::vector<float> seen;
  bool finished = false;
  Routine Load() {
    auto op = SceneManager::LoadSceneAsync("Content", LoadSceneMode::Additive);
    // Set before any frame runs, so the load cannot activate ahead of the merge.
    op->allowSceneActivation = false;
    // The loop waits for 0.9 and not for isDone(), because a held load does not finish until
    // activation is allowed below.
    while (op->progress() < 0.9f) {
      seen.push_back(op->progress());
      co_await NextFrame();
    }
    SceneManager::SetActiveScene(SceneManager::GetSceneByName("Base"));
    Scene s = SceneManager::GetSceneByName("Content"), b = SceneManager::GetSceneByName("Base");
    // Activation is released only after a merge. If either scene were invalid, the last loop would
    // keep waiting and finished would stay false, which the test reports after its 8 frames.
    if (s.IsValid() && b.IsValid()) {
      SceneManager::MergeScenes(s, b);
      op->allowSceneActivation = true;
    }
    while (!op->isDone()) co_await NextFrame();
    finished = true;
  }
};

struct Scenes : ::testing::Test {
  static void SetUpTestSuite() {
    SceneManager::Register("Base", 0, [] { GameObject::Create("BaseObject"); });
    // The 1 is the number by which LoadScene(1, ...) finds this scene.
    SceneManager::Register("Content", 1, [] { GameObject::Create("ContentObject"); });
    SceneManager::Register("Other", -1, [] { GameObject::Create("OtherObject"); });
  }
  Engine e;
  static std::vector<std::string> roots(Scene s) {
    std::vector<std::string> out;
    for (GameObject* g : s.GetRootGameObjects()) out.push_back(g->name());
    return out;
  }
};

}  // namespace

TEST_F(Scenes, SingleLoadKeepsOnlyPersistentObjects) {
  GameObject::Create("Service")->AddComponent<Keeper>();
  GameObject* loose = GameObject::Create("Loose");
  SceneManager::LoadScene("Base");
  EXPECT_TRUE(loose->alive()) << "a synchronous load takes effect at the end of the frame";
  // The requested load happens in this step, which removes Loose; until then the old objects are
  // still alive.
  e.step(0.01);
  EXPECT_EQ(Find("Loose"), nullptr);
  EXPECT_NE(Find("Service"), nullptr);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Base");
  // Service has survived the load but is not listed, so persistent objects do not count among the
  // active scene's roots.
  EXPECT_EQ(roots(SceneManager::GetActiveScene()), (std::vector<std::string>{"BaseObject"}));

  SceneManager::LoadScene(1, LoadSceneMode::Additive);
  e.step(0.01);
  EXPECT_EQ(SceneManager::sceneCount(), 2);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Base") << "an additive load leaves the active scene";
}

TEST_F(Scenes, AsyncLoadHeldAtNinetyPercentThenMerged) {
  SceneManager::LoadScene("Base");
  e.step(0.01);
  GameObject* host = GameObject::Create("Factory");
  // The additive load would not remove the factory; Keeper matters for the single load at the end
  // of the test.
  host->AddComponent<Keeper>();
  auto& m = host->AddComponent<Merger>();
  m.StartCoroutine(m.Load());
  e.runFrames(8);
  ASSERT_TRUE(m.finished);
  ASSERT_EQ(m.seen.size(), 3u) << "one look per frame while below 0.9";
  // The first look happens inside StartCoroutine, before any frame has run, so the progress is
  // still 0.
  EXPECT_FLOAT_EQ(m.seen[0], 0.f);
  EXPECT_FALSE(SceneManager::GetSceneByName("Content").IsValid()) << "merged away";
  // Merged roots come after those the target scene already had.
  EXPECT_EQ(roots(SceneManager::GetSceneByName("Base")), (std::vector<std::string>{"BaseObject", "ContentObject"}));

  // The next single load drops the merged content too, but not the persistent factory.
  SceneManager::LoadScene("Other");
  e.step(0.01);
  EXPECT_EQ(Find("ContentObject"), nullptr);
  EXPECT_NE(Find("Factory"), nullptr);
}

TEST_F(Scenes, UnknownScenesAreLoggedErrorsNeverHangs) {
  // The count below must cover only this test's two failed calls.
  Log::clear();
  SceneManager::LoadScene("Nowhere");
  auto op = SceneManager::LoadSceneAsync("Nowhere");
  // A load that cannot start is done at once, so code looping on isDone() ends; succeeded() tells
  // the failure apart.
  EXPECT_TRUE(op->isDone());
  EXPECT_FALSE(op->succeeded());
  EXPECT_EQ(Log::count("Nowhere"), 2);
  SceneManager::LoadScene(42);
  e.step(0.01);
  EXPECT_FALSE(SceneManager::GetSceneByName("Nowhere").IsValid());
}

TEST_F(Scenes, TemplatesAndResources) {
  auto prefab = makePrefab("Menu", [](GameObject& root) { GameObject::Create("Title", &root.transform()); });
  Resources::Register<Prefab>("Menus/Menu", prefab);
  // The type and path must match those of the registration; the absent path below gives null.
  auto loaded = Resources::Load<Prefab>("Menus/Menu");
  ASSERT_TRUE(loaded);
  EXPECT_EQ(Resources::Load<Prefab>("Menus/Absent"), nullptr);
  GameObject* parent = GameObject::Create("Canvas");
  // The builder given to makePrefab supplies the children, and the new root takes the prefab's
  // name.
  GameObject* m = Instantiate(loaded, Vector3{1, 2, 3}, Quaternion::identity(), &parent->transform());
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->name(), "Menu");
  EXPECT_EQ(m->transform().parent(), &parent->transform());
  EXPECT_EQ(m->transform().position(), (Vector3{1, 2, 3}));
  EXPECT_NE(m->transform().Find("Title"), nullptr);
  EXPECT_EQ(Instantiate(PrefabRef{}), nullptr);
}

TEST_F(Scenes, MergedContentCameraIsTheMainCamera) {
  SceneManager::Register("CamBase", -1, [] {
    GameObject* g = GameObject::Create("Main Camera");
    g->setTag("MainCamera");
    g->AddComponent<Camera>();
  });
  SceneManager::Register("CamContent", -1, [] {
    GameObject* g = GameObject::Create("ShootOutCamera");
    g->setTag("MainCamera");
    g->AddComponent<Camera>();
  });
  for (bool mergeWhileLoading : {true, false}) {
    SCOPED_TRACE(mergeWhileLoading ? "merged while loading" : "merged once loaded");
    // A single load clears the cameras left by the previous round, so both rounds start with one
    // tagged camera.
    SceneManager::LoadScene("CamBase");
    e.step(0.01);
    ASSERT_NE(Camera::main(), nullptr);
    EXPECT_EQ(Camera::main()->name(), "Main Camera");
    auto op = SceneManager::LoadSceneAsync("CamContent", LoadSceneMode::Additive);
    if (mergeWhileLoading) {
      op->allowSceneActivation = false;
      // The held load needs a few frames to get far enough for its scene to be merged.
      e.runFrames(4);
      SceneManager::MergeScenes(SceneManager::GetSceneByName("CamContent"), SceneManager::GetSceneByName("CamBase"));
      op->allowSceneActivation = true;
    }
    e.runFrames(5);
    ASSERT_TRUE(op->isDone());
    if (!mergeWhileLoading)
      SceneManager::MergeScenes(SceneManager::GetSceneByName("CamContent"), SceneManager::GetSceneByName("CamBase"));
    ASSERT_NE(Camera::main(), nullptr);
    // Both scenes now hold an enabled camera tagged MainCamera, and the merged content's one must
    // win whether the merge came during or after the load.
    EXPECT_EQ(Camera::main()->name(), "ShootOutCamera");
    // Switched off, the base scene's camera is the main one again.
    Camera::main()->setEnabled(false);
    // A disabled camera is passed over even though it still exists and keeps its tag.
    EXPECT_EQ(Camera::main()->name(), "Main Camera");
  }
  // A later base load alone has only its own camera.
  SceneManager::LoadScene("CamBase");
  // The single load also removes the merged camera, since it had become part of the scene being
  // replaced.
  e.step(0.01);
  ASSERT_NE(Camera::main(), nullptr);
  EXPECT_EQ(Camera::main()->name(), "Main Camera");
}
