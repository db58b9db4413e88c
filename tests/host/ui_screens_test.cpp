// Screen changes raised from the root canvases, and the on-screen stick.
#include <gtest/gtest.h>

#include <functional>

#include "host/engine.h"
#include "host/input.h"
#include "host/ui/ui.h"

using namespace host;

namespace {

using V = std::vector<std::string>;

// Turns each screen change into a short text, so a test can compare a whole frame's events, order
// included, with one list.
struct ScreenEvents : ::testing::Test {
  Engine e;
  V heard;
  void SetUp() override {
    Screens::current().changed.add(nullptr, "test", [this](const ScreenChange& c) {
      using K = ScreenChange::Kind;
      std::string s = c.kind == K::Shown ? "shown " : c.kind == K::Hidden ? "hidden " : "destroyed ";
      s += c.name;
      // Whether the screen was open is only written for destroyed ones, as shown and hidden
      // already say it.
      if (c.kind == K::Destroyed) s += c.wasOpen ? " (open)" : " (hidden)";
      heard.push_back(s);
    });
  }
  // Without a parent the canvas is a root of the scene; with one it may be nested in another
  // canvas.
  GameObject* screen(const char* name, GameObject* parent = nullptr) {
    GameObject* g = GameObject::Create(name, parent ? &parent->transform() : nullptr);
    g->AddComponent<Canvas>();
    return g;
  }
};

}  // namespace

// The steps share one scene and build on each other: a step's expected events depend on the state
// the earlier ones left, so they can't be reordered or removed singly. Events come out at the
// engine step, as the difference from the previous frame, which is why hiding and showing within
// one frame gives none.
TEST_F(ScreenEvents, RaisedForRootCanvasesOncePerFrame) {
  GameObject* outer = screen("Outer");
  GameObject* inner = screen("Inner", outer);
  GameObject* other = screen("Other");
  GameObject* holder = GameObject::Create("Holder");
  GameObject* held = screen("Held", holder);
  struct Step {
    const char* what;
    std::function<void()> change;
    V want;
  };
  std::vector<Step> steps = {
      {"new screens, the nested canvas is no screen", [] {}, {"shown Outer", "shown Other", "shown Held"}},
      {"nothing changed", [] {}, {}},
      {"the outer canvas off: the nested one is a screen", [&] { outer->GetComponent<Canvas>()->setEnabled(false); },
       {"hidden Outer", "shown Inner"}},
      {"and on again", [&] { outer->GetComponent<Canvas>()->setEnabled(true); }, {"hidden Inner", "shown Outer"}},
      {"moved out of its screen", [&] { inner->transform().SetParent(nullptr); }, {"shown Inner"}},
      {"hidden and shown within one frame", [&] { other->SetActive(false); other->SetActive(true); }, {}},
      {"an ancestor hidden", [&] { holder->SetActive(false); }, {"hidden Held"}},
      {"destroyed while hidden", [&] { Destroy(held); }, {"destroyed Held (hidden)"}},
      {"hidden first, then shown, in creation order",
       [&] { screen("Late"); other->SetActive(false); inner->SetActive(false); }, {"hidden Inner", "hidden Other", "shown Late"}},
      {"destroyed while open, with its nested canvas", [&] { Destroy(outer); }, {"destroyed Outer (open)"}},
      {"the canvas destroyed alone", [&] { other->SetActive(true); }, {"shown Other"}},
      {"", [&] { Destroy(other->GetComponent<Canvas>()); }, {"destroyed Other (open)"}},
  };
  for (auto& s : steps) {
    // Cleared before the change, so that just this step's events are compared.
    heard.clear();
    s.change();
    e.step(0.01);
    EXPECT_EQ(heard, s.want) << s.what;
  }
}

TEST_F(ScreenEvents, RefreshComparesWithinAFrame) {
  GameObject* a = screen("A");
  // Raises the change at once, without an engine step; the step further down must then find
  // nothing new to report.
  Screens::current().refresh();
  EXPECT_EQ(heard, (V{"shown A"}));
  EXPECT_EQ(Screens::current().open(), (std::vector<Canvas*>{a->GetComponent<Canvas>()}));
  e.step(0.01);
  EXPECT_EQ(heard, (V{"shown A"})) << "raised once";
  a->SetActive(false);
  Screens::current().refresh();
  EXPECT_EQ(heard, (V{"shown A", "hidden A"}));
  EXPECT_TRUE(Screens::current().open().empty());
}

TEST(OnScreenStick, WritesTheAxesOnlyWhileShownAndHeld) {
  Engine e;
  GameObject* g = GameObject::Create("Stick");
  auto& stick = g->AddComponent<OnScreenStick>();
  // Reads both axes anew at each call, so one comparison covers the stick and anything else that
  // writes them.
  auto axes = [] { return Vector2{Input::GetAxis("Horizontal"), Input::GetAxis("Vertical")}; };

  Input::setAxis("Horizontal", 0.25f);  // keys write the axes as before
  EXPECT_EQ(axes(), Vector2(0.25f, 0));
  // The 2 is cut to 1 while -0.5 is in range and stays.
  EXPECT_TRUE(stick.Hold({2, -0.5f}));
  EXPECT_EQ(axes(), Vector2(1, -0.5f)) << "clamped";
  e.step(0.01);
  EXPECT_EQ(stick.value(), Vector2(1, -0.5f)) << "held across frames";
  EXPECT_EQ(axes(), Vector2(1, -0.5f));

  // No engine step follows: letting go has to zero the axes at the moment of hiding.
  g->SetActive(false);
  EXPECT_EQ(axes(), Vector2(0, 0)) << "hiding lets go";
  EXPECT_EQ(stick.value(), Vector2(0, 0));
  EXPECT_FALSE(stick.Hold({0.5f, 0.5f})) << "a hidden stick cannot be held";
  // Written past the stick while it is hidden, so the check after showing it again would notice if
  // the stick overwrote the axis with its own zero.
  Input::setAxis("Vertical", -1);
  g->SetActive(true);
  EXPECT_EQ(axes(), Vector2(0, -1)) << "a stick not held writes nothing";

  stick.Hold({-0.5f, 0.5f});
  // Follows a real hold, so there are non-zero axes to reset; holding the centre counts as a
  // release.
  stick.Hold({0, 0});
  EXPECT_FALSE(stick.held());
  EXPECT_EQ(axes(), Vector2(0, 0)) << "(0, 0) lets go";
  // Held again first, as otherwise the axes would already be zero and disabling would prove
  // nothing.
  stick.Hold({0.5f, 0});
  stick.setEnabled(false);
  EXPECT_EQ(axes(), Vector2(0, 0)) << "disabling lets go";
}
