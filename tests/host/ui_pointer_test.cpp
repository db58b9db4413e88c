/*
 * Drives a simulated pointer over UI objects and checks what reaches their handlers. A press goes
 * to an object or to a receiver above it, later moves become drags, and a release ends the
 * sequence; UiPointer holds that state between calls, so the order of calls matters. One receiver
 * implements the handler interface and logs text, the other is bound by method name and reads the
 * mouse position itself. The last test hands the whole gesture to the engine, which plays it out
 * frame by frame.
 */
#include <gtest/gtest.h>

#include "host/engine.h"
#include "host/input.h"
#include "host/ui/ui.h"

using namespace host;

namespace {

// A swiped panel: records what it is told.
struct Panel : Behaviour, PointerHandler {
  std::vector<std::string> log;
  Vector2 total;
  void OnPointerDown(const PointerEventData& e) override { log.push_back("down " + at(e.position)); }
  void OnDrag(const PointerEventData& e) override {
    // Summing the deltas lets a drag cut into many steps be compared with the whole distance asked
    // for.
    total += e.delta;
    log.push_back("drag " + at(e.position) + " from " + at(e.pressPosition));
  }
  void OnPointerUp(const PointerEventData& e) override { log.push_back("up " + at(e.position)); }
  // Rounds to whole pixels, so small float errors in a position do not break the text comparison.
  static std::string at(Vector2 p) { return std::to_string(int(std::lround(p.x))) + "," + std::to_string(int(std::lround(p.y))); }
};

// Reads the mouse position from methods bound by name, as a scene-bound panel handler does.
struct BoundHandler : Behaviour {
  std::vector<Vector3> downs, drags;
  // The names given here are the ones AddBinding must use; the position is read at the moment of
  // the call, not passed in.
  BoundHandler() {
    exposeMethod("OnDown", [this] { downs.push_back(Input::mousePosition()); });
    exposeMethod("OnDragged", [this] { drags.push_back(Input::mousePosition()); });
  }
};

struct Pointer : ::testing::Test {
  // Declared before `screen`, so the engine exists when the member initializer below creates its
  // object.
  Engine e;
  GameObject* screen = GameObject::Create("Screen");
  void SetUp() override {
    // With this size the screen's centre is at pixel 960,540, from which the expected positions
    // are worked out.
    screen->AddComponent<RectTransform>().setSizeDelta({1920, 1080});
    screen->AddComponent<Canvas>();
  }
  // The position is an offset from the parent's centre, as the anchors are left at their defaults.
  GameObject* child(const char* name, GameObject* parent, Vector2 pos, Vector2 size) {
    GameObject* g = GameObject::Create(name, &parent->transform());
    auto& r = g->AddComponent<RectTransform>();
    r.setSizeDelta(size);
    r.setAnchoredPosition(pos);
    return g;
  }
};

}  // namespace

TEST_F(Pointer, PressDragReleaseReachThePanelAndTheMousePosition) {
  // 960 - 460 = 500 and 540 - 240 = 300, the point the press lands on.
  GameObject* shot = child("ShotPanel", screen, {-460, -240}, {400, 300});
  auto& panel = shot->AddComponent<Panel>();
  EXPECT_EQ(Panel::at(UiPointer::screenPoint(*shot)), "500,300") << "pixels from the screen's bottom-left";
  ASSERT_TRUE(UiPointer::press(*shot));
  UiPointer::moveTo({500, 300});  // no movement, no drag
  UiPointer::moveTo({800, 350});
  EXPECT_EQ(Input::mousePosition().x, 800);
  UiPointer::release();
  UiPointer::moveTo({900, 350});  // released: nothing
  EXPECT_EQ(panel.log, (std::vector<std::string>{"down 500,300", "drag 800,350 from 500,300", "up 800,350"}));
  EXPECT_FALSE(UiPointer::pressed());
}

TEST_F(Pointer, ReceiversBubbleUpAndBindingsRunByName) {
  GameObject* keeper = child("KeeperPanel", screen, {0, 0}, {1920, 1080});
  auto& h = keeper->AddComponent<BoundHandler>();
  auto& trigger = keeper->AddComponent<EventTrigger>();
  trigger.onPointerDown.AddBinding(keeper, "OnDown");
  trigger.onDrag.AddBinding(keeper, "OnDragged");
  // Its centre is at x = 960 + 100 = 1060, which the press reports although the panel's own centre
  // is at 960.
  GameObject* label = child("Label", keeper, {100, 0}, {50, 50});
  ASSERT_TRUE(UiPointer::press(*label)) << "a label without receivers passes the press to its panel";
  UiPointer::moveTo({1360, 540});
  UiPointer::release();
  ASSERT_EQ(h.downs.size(), 1u);
  EXPECT_EQ(h.downs[0].x, 1060);
  ASSERT_EQ(h.drags.size(), 1u);
  EXPECT_EQ(h.drags[0].x, 1360);

  // Refused: a hidden panel, and an object with no receiver on it or above it.
  keeper->SetActive(false);
  EXPECT_FALSE(UiPointer::press(*keeper));
  EXPECT_FALSE(UiPointer::press(*child("Loose", screen, {}, {10, 10})));
  EXPECT_FALSE(UiPointer::drag(*keeper, {10, 0}, 0.1f));
  EXPECT_EQ(h.downs.size(), 1u);
}

TEST_F(Pointer, GestureSpreadsTheDragOverFrames) {
  struct Case {
    float seconds;
    size_t drags;
  };
  // Half a second at 60 frames a second is 30 drags covering 300 pixels; zero seconds still gives
  // one drag with the whole distance.
  for (Case c : {Case{0.5f, 30}, Case{0, 1}}) {
    SCOPED_TRACE(c.seconds);
    GameObject* shot = child("ShotPanel", screen, {0, 0}, {200, 200});
    auto& panel = shot->AddComponent<Panel>();
    ASSERT_TRUE(UiPointer::drag(*shot, {-300, 0}, c.seconds));
    EXPECT_TRUE(panel.log.empty()) << "nothing before the next frame";
    e.step(1.0 / 60);
    ASSERT_EQ(panel.log.size(), 1u);
    EXPECT_EQ(panel.log[0], "down 960,540");
    int frames = 1;
    // The cap makes a gesture that does not end fail the checks below instead of hanging the test.
    while (UiPointer::dragging() && frames < 200) {
      e.step(1.0 / 60);
      ++frames;
    }
    // The two extra entries are the down and the up: 32 for the long gesture, 3 for the instant
    // one.
    EXPECT_EQ(panel.log.size(), c.drags + 2);
    EXPECT_EQ(panel.log.back(), "up 660,540");
    EXPECT_NEAR(panel.total.x, -300, 1e-3);
    EXPECT_EQ(frames, int(c.drags) + 2) << "press, one drag a frame, release";
    Destroy(shot);
    e.step(1.0 / 60);
  }
}
