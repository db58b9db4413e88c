// Touches, mouse, keys, the on-screen stick's named axes and named virtual buttons.
//
// Tests and scripts inject the state at any time (usually between frames); at the start of each
// frame the engine turns what changed since the previous frame into this frame's edges: a key
// pressed since then is "down" for this frame, one released is "up". A press and release between
// two frames gives both edges in the same frame. Reads and injection go to the current engine's
// input service.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "host/engine.h"
#include "host/math.h"

namespace host {

enum class KeyCode {
  None,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  Space, Return, Escape, Backspace, Tab, Comma, Period,
  UpArrow, DownArrow, LeftArrow, RightArrow,
  LeftShift, RightShift, LeftControl, RightControl,
};
// "A", "z", "Alpha1", "comma", "Space", ... (case ignored); None when unknown.
KeyCode keyFromName(std::string_view name);
// The name keyFromName reads back: "A", "Alpha1", "Space", "UpArrow", ...
std::string keyName(KeyCode key);

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position;
  Vector2 deltaPosition;  // since the previous frame
  TouchPhase phase = TouchPhase::Began;
};

// Per-engine input state (reach it through the static Input functions).
class InputService : public EngineService {
 public:
  InputService();
  ~InputService() override;

  struct Edges {
    std::set<std::string, std::less<>> held, down, up;
    std::set<std::string, std::less<>> pressedSince, releasedSince;
    void press(const std::string& k);
    void release(const std::string& k);
    void frame();
  };
  struct Finger {
    Vector2 position, framePosition;
    bool began = false, ended = false, canceled = false;
  };

  Edges keys, mouse, buttons;
  std::map<std::string, float, std::less<>> axes;
  Vector2 mousePosition;
  std::map<int, Finger> fingers;
  std::vector<Touch> touches;  // this frame's

  void frameStart();

 private:
  int hook_ = 0;
};

class Input {
 public:
  // --- reading ---
  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  static bool anyKey();
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static Vector3 mousePosition();
  static int touchCount();
  static Touch GetTouch(int index);  // a default touch when out of range
  static const std::vector<Touch>& touches();
  // The named axes ("Horizontal", "Vertical"): -1..1, 0 when never set.
  static float GetAxis(std::string_view name);
  static bool GetButton(std::string_view name);
  static bool GetButtonDown(std::string_view name);
  static bool GetButtonUp(std::string_view name);

  // --- injection ---
  static void pressKey(KeyCode key);
  static void releaseKey(KeyCode key);
  static void setMousePosition(Vector2 screenPixels);
  static void pressMouseButton(int button);
  static void releaseMouseButton(int button);
  // Clamped to -1..1.
  static void setAxis(std::string_view name, float value);
  static void pressButton(std::string_view name);
  static void releaseButton(std::string_view name);
  static void touchDown(int fingerId, Vector2 position);
  static void touchMove(int fingerId, Vector2 position);
  static void touchUp(int fingerId);
  static void touchCancel(int fingerId);
  // Lets go of every key, button, touch and axis.
  static void releaseAll();
};

}  // namespace host
