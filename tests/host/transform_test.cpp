/*
 * Checks positions, directions, parenting, rotations and child order of transforms against values
 * worked out by hand. The fixture gives each test a new engine with a moved, turned and scaled
 * parent and one child, so a result is right only if scale, rotation and translation are applied
 * in the proper order. Vectors are compared through Near, which allows for the rounding that
 * rotations leave behind.
 */
#include <gtest/gtest.h>

#include "host/engine.h"

using namespace host;

namespace {

::testing::AssertionResult Near(Vector3 got, Vector3 want) {
  if (Vector3::Distance(got, want) < 1e-4f) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got (" << got.x << ", " << got.y << ", " << got.z << "), want (" << want.x
                                       << ", " << want.y << ", " << want.z << ")";
}

// Members are initialised in the order they are declared: the engine must come before the objects,
// and the parent before the child and the references that use them.
struct Transforms : ::testing::Test {
  Engine e;
  // A parent at (1, 2, 3), turned a quarter to the right, scaled 2, with a child one unit ahead.
  GameObject* parent = GameObject::Create("Parent");
  GameObject* child = GameObject::Create("Child", &parent->transform());
  Transform& p = parent->transform();
  Transform& c = child->transform();
  void SetUp() override {
    p.setPosition({1, 2, 3});
    p.setEulerAngles({0, 90, 0});
    p.setLocalScale({2, 2, 2});
    c.setLocalPosition({0, 0, 1});
  }
};

}  // namespace

TEST_F(Transforms, WorldAndLocalSpaces) {
  // The local offset (0, 0, 1) is scaled to (0, 0, 2), turned to (2, 0, 0), then moved by (1, 2,
  // 3).
  EXPECT_TRUE(Near(c.position(), {3, 2, 3}));
  EXPECT_TRUE(Near(c.forward(), {1, 0, 0}));
  EXPECT_TRUE(Near(c.right(), {0, 0, -1}));
  EXPECT_TRUE(Near(c.up(), {0, 1, 0}));
  EXPECT_TRUE(Near(c.lossyScale(), {2, 2, 2}));
  EXPECT_TRUE(Near(p.TransformPoint({0, 0, 1}), {3, 2, 3}));
  EXPECT_TRUE(Near(p.InverseTransformPoint({3, 2, 3}), {0, 0, 1}));
  // Directions are only rotated, so unlike points they keep length 1 despite the parent's scale of
  // 2.
  EXPECT_TRUE(Near(p.InverseTransformDirection({1, 0, 0}), {0, 0, 1}));
  EXPECT_TRUE(Near(p.TransformDirection({0, 0, 1}), {1, 0, 0}));

  c.setPosition({1, 2, 5});  // two units behind the parent's right-hand side, in world terms
  // The world offset (0, 0, 2) is -2 along the parent's right, which is (0, 0, -1). Dividing by
  // the scale gives -1.
  EXPECT_TRUE(Near(c.localPosition(), {-1, 0, 0}));
  p.setPosition({0, 0, 0});
  EXPECT_TRUE(Near(c.position(), {0, 0, 2})) << "children follow their parent";
}

TEST_F(Transforms, ReparentingKeepsWorldOrLocalValues) {
  GameObject* other = GameObject::Create("Other");
  other->transform().setPosition({10, 0, 0});
  struct Case {
    const char* what;
    bool worldStays;
    Vector3 local, world;
  };
  // The new parent is at (10, 0, 0) without turn or scale. Keeping the world position gives 3 - 10
  // = -7 for local x; keeping the local one gives 0 + 10 for world x.
  std::vector<Case> cases = {
      {"world position stays", true, {-7, 2, 3}, {3, 2, 3}},
      {"local position stays", false, {0, 0, 1}, {10, 0, 1}},
  };
  for (auto& k : cases) {
    // Puts the child back under the first parent, so the second case doesn't start from the first
    // one's result.
    c.SetParent(&p, false);
    c.setLocalPosition({0, 0, 1});
    c.SetParent(&other->transform(), k.worldStays);
    EXPECT_EQ(c.parent(), &other->transform()) << k.what;
    EXPECT_TRUE(Near(c.localPosition(), k.local)) << k.what;
    EXPECT_TRUE(Near(c.position(), k.world)) << k.what;
  }
  EXPECT_EQ(p.childCount(), 0);
  c.SetParent(nullptr);
  EXPECT_EQ(c.parent(), nullptr);
  EXPECT_EQ(&c.root(), &c);
}

TEST_F(Transforms, RotationsInOwnAndWorldSpace) {
  GameObject* g = GameObject::Create("Turner");
  Transform& t = g->transform();
  // From (0, 5, 0) to the fixture's parent at (1, 2, 3) is (1, -3, 3), whose length is the root of
  // 19.
  const Vector3 ahead = Vector3{1, -3, 3} / std::sqrt(19.0f);
  struct Case {
    const char* what;
    std::function<void()> act;
    Vector3 forward, up;
  };
  // All cases turn the same transform, so each sets what it depends on first. After the 90 degree
  // pitch, its own up is the world's z axis: a turn about that swings forward to x, while a turn
  // about the world's up leaves the vertical forward alone and swings up to x.
  std::vector<Case> cases = {
      {"pitched down", [&] { t.setEulerAngles({90, 0, 0}); }, {0, -1, 0}, {0, 0, 1}},
      {"a turn about its own up", [&] { t.setEulerAngles({90, 0, 0}); t.Rotate({0, 90, 0}, Transform::Space::Self); },
       {1, 0, 0}, {0, 0, 1}},
      {"a turn about the world's up", [&] { t.setEulerAngles({90, 0, 0}); t.Rotate({0, 90, 0}, Transform::Space::World); },
       {0, -1, 0}, {1, 0, 0}},
      {"an angle about an axis", [&] { t.setRotation(Quaternion::identity()); t.Rotate({0, 1, 0}, -90, Transform::Space::World); },
       {-1, 0, 0}, {0, 1, 0}},
      {"looking at a point", [&] { t.setPosition({0, 0, 0}); t.LookAt(Vector3{3, 0, 3}); },
       {0.70710678f, 0, 0.70710678f}, {0, 1, 0}},
      {"looking at a transform from above", [&] { t.setPosition({0, 5, 0}); t.LookAt(p); },
       ahead, Vector3::Cross(ahead, Vector3::Cross({0, 1, 0}, ahead).normalized())},
  };
  for (auto& k : cases) {
    k.act();
    EXPECT_TRUE(Near(t.forward(), k.forward)) << k.what;
    EXPECT_TRUE(Near(t.up(), k.up)) << k.what;
  }
  t.setEulerAngles({10, 20, 30});
  EXPECT_TRUE(Near(t.eulerAngles(), {10, 20, 30})) << "Euler angles read back as set";
  t.setLocalEulerAngles({-10, 0, 0});
  EXPECT_TRUE(Near(t.localEulerAngles(), {350, 0, 0})) << "angles read in 0..360";
}

TEST_F(Transforms, ChildOrderAndSiblingIndex) {
  GameObject* b = GameObject::Create("B", &p);
  GameObject* d = GameObject::Create("D", &p);
  auto names = [&] {
    std::vector<std::string> out;
    for (int i = 0; i < p.childCount(); ++i) out.push_back(p.GetChild(i)->gameObject().name());
    return out;
  };
  using V = std::vector<std::string>;
  EXPECT_EQ(names(), (V{"Child", "B", "D"}));
  d->transform().SetAsFirstSibling();
  EXPECT_EQ(names(), (V{"D", "Child", "B"}));
  // The index counts the list after the move: the child goes from 1 to the end and B shifts down
  // to 1.
  c.SetSiblingIndex(2);
  EXPECT_EQ(names(), (V{"D", "B", "Child"}));
  EXPECT_EQ(c.GetSiblingIndex(), 2);
  GameObject* grandchild = GameObject::Create("G", &b->transform());
  EXPECT_EQ(&grandchild->transform().root(), &p);
  // A grandchild counts too, not just a direct child.
  EXPECT_TRUE(grandchild->transform().IsChildOf(p));
  EXPECT_EQ(p.FindDeep("G"), &grandchild->transform());
  EXPECT_EQ(p.Find("G"), nullptr) << "Find looks at direct children only";
  // The search begins at the object itself, so it finds the grandchild's own transform, not B's.
  EXPECT_EQ(grandchild->GetComponentInParent<Transform>(), &grandchild->transform());
}
