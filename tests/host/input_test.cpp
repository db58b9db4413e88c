/*
 * Injects keys, buttons, touches and axes and checks what the following frame sees. Presses,
 * releases and touches take effect at the next step, and down and up hold for a single frame,
 * whereas axes and the mouse position can be read back at once. The calls are static but the state
 * behind them belongs to the Engine, so each test creates one first.
 */
#include <gtest/gtest.h>

#include "host/input.h"

using namespace host;

namespace {

struct Edge {
  bool held, down, up;
  bool operator==(const Edge&) const = default;
};
// Lets a failed comparison print the three flags as digits, such as 110 for held and just pressed.
std::ostream& operator<<(std::ostream& os, const Edge& e) { return os << e.held << e.down << e.up; }

Edge key(KeyCode k) { return {Input::GetKey(k), Input::GetKeyDown(k), Input::GetKeyUp(k)}; }
Edge button(const char* n) { return {Input::GetButton(n), Input::GetButtonDown(n), Input::GetButtonUp(n)}; }
Edge mouse(int b) { return {Input::GetMouseButton(b), Input::GetMouseButtonDown(b), Input::GetMouseButtonUp(b)}; }

// Each step: what is injected before the frame, then what the frame sees.
TEST(Input, KeysButtonsAndMouseGetOneFrameEdges) {
  // Pressing a key already held gives no second down. A tap between two frames shows down and up
  // together with held false, so code that reads only GetKey would miss it.
  enum Act { Nothing, Press, Release, Tap };
  struct Step {
    Act act;
    Edge seen;
  } steps[] = {
      {Press, {true, true, false}},    {Nothing, {true, false, false}}, {Press, {true, false, false}},
      {Release, {false, false, true}}, {Nothing, {false, false, false}},
      {Tap, {false, true, true}},  // pressed and released between two frames
      {Nothing, {false, false, false}},
  };
  Engine e;
  int i = 0;
  for (auto& s : steps) {
    SCOPED_TRACE(i++);
    if (s.act == Press || s.act == Tap) {
      Input::pressKey(KeyCode::Z);
      Input::pressButton("Jump");
      Input::pressMouseButton(0);
    }
    if (s.act == Release || s.act == Tap) {
      Input::releaseKey(KeyCode::Z);
      Input::releaseButton("Jump");
      Input::releaseMouseButton(0);
    }
    e.step(1.0 / 60);
    EXPECT_EQ(key(KeyCode::Z), s.seen);
    EXPECT_EQ(button("Jump"), s.seen);
    EXPECT_EQ(mouse(0), s.seen);
    EXPECT_EQ(key(KeyCode::X), (Edge{false, false, false}));
    EXPECT_EQ(mouse(1), (Edge{false, false, false}));
  }
}

TEST(Input, TouchPhasesFollowTheFingers) {
  Engine e;
  struct Step {
    // A finger that ends or is cancelled stays listed for one frame, then goes. Unlike a key's, a
    // quick tap is spread over two frames, Began then Ended. Moves and lifts of an unknown finger
    // are dropped.
    std::function<void()> inject;
    std::vector<std::pair<int, TouchPhase>> seen;
  } steps[] = {
      {[] { Input::touchDown(1, {10, 10}); }, {{1, TouchPhase::Began}}},
      {[] {}, {{1, TouchPhase::Stationary}}},
      {[] { Input::touchMove(1, {15, 12}); Input::touchDown(2, {50, 50}); },
       {{1, TouchPhase::Moved}, {2, TouchPhase::Began}}},
      {[] { Input::touchUp(1); Input::touchCancel(2); }, {{1, TouchPhase::Ended}, {2, TouchPhase::Canceled}}},
      {[] {}, {}},
      {[] { Input::touchDown(3, {1, 1}); Input::touchUp(3); }, {{3, TouchPhase::Began}}},  // a quick tap
      {[] {}, {{3, TouchPhase::Ended}}},
      {[] { Input::touchMove(9, {1, 1}); Input::touchUp(9); }, {}},  // unknown finger
  };
  int i = 0;
  for (auto& s : steps) {
    SCOPED_TRACE(i++);
    s.inject();
    e.step(1.0 / 60);
    std::vector<std::pair<int, TouchPhase>> seen;
    for (auto& t : Input::touches()) seen.emplace_back(t.fingerId, t.phase);
    EXPECT_EQ(seen, s.seen);
    EXPECT_EQ(Input::touchCount(), static_cast<int>(s.seen.size()));
    // The trace line has already raised i, so 3 means the third step: finger 1 went from (10, 10)
    // to (15, 12), a delta of (5, 2).
    if (i == 3) {
      EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{5, 2}));
    }
  }
  // An index past the end gives a default touch.
  EXPECT_EQ(Input::GetTouch(5).fingerId, 0);
}

TEST(Input, AxesMouseAndKeyNames) {
  Engine e;
  EXPECT_EQ(Input::GetAxis("Horizontal"), 0);
  Input::setAxis("Horizontal", 0.5f);
  Input::setAxis("Vertical", -3);
  EXPECT_EQ(Input::GetAxis("Horizontal"), 0.5f);
  EXPECT_EQ(Input::GetAxis("Vertical"), -1);
  Input::setMousePosition({320, 240});
  EXPECT_EQ(Input::mousePosition(), (Vector3{320, 240, 0}));
  Input::pressKey(KeyCode::Q);
  e.step(0.02);
  EXPECT_TRUE(Input::anyKey());
  // Q still gets its up edge in the next frame, and the axes go back to 0.
  Input::releaseAll();
  e.step(0.02);
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Q));
  EXPECT_EQ(Input::GetAxis("Horizontal"), 0);

  struct Case {
    const char* name;
    KeyCode key;
  } cases[] = {{"z", KeyCode::Z},         {"J", KeyCode::J},         {"Comma", KeyCode::Comma},
               {"alpha7", KeyCode::Alpha7}, {"Escape", KeyCode::Escape}, {"zz", KeyCode::None},
               {"", KeyCode::None}};
  for (auto& c : cases) EXPECT_EQ(keyFromName(c.name), c.key) << c.name;
}

TEST(Input, StateBelongsToItsEngine) {
  {
    // This engine ends with A still held, and the next one must not inherit it.
    Engine e;
    Input::pressKey(KeyCode::A);
    e.step(0.02);
    EXPECT_TRUE(Input::GetKey(KeyCode::A));
  }
  Engine e;
  e.step(0.02);
  EXPECT_FALSE(Input::GetKey(KeyCode::A));
}

}  // namespace
