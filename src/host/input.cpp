/*
 * Keeps the input state of the current engine and answers the static Input calls from it.
 * Injection changes the held sets, finger records and axes at once, while edges and touches gather
 * until frameStart, run by a hook at the start of a frame, publishes them. So GetKey sees a press
 * immediately, but GetKeyDown and touches() only after the next frameStart. Keys, mouse buttons
 * and named buttons share one edge mechanism, keyed by strings.
 */
#include "host/input.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace host {

namespace {

std::string keyId(KeyCode k) { return std::to_string(static_cast<int>(k)); }
std::string mouseId(int button) { return std::to_string(button); }

InputService& svc() { return Engine::current().service<InputService>(); }

}  // namespace

// ---------------- service ----------------

void InputService::Edges::press(const std::string& k) {
  // Only a change of the held set makes an edge, so pressing a key that is already held gives no
  // second "down".
  if (held.insert(k).second) pressedSince.insert(k);
}
void InputService::Edges::release(const std::string& k) {
  if (held.erase(k)) releasedSince.insert(k);
}
// Publishes the gathered edges for one frame and leaves held alone. A moved-from set has
// unspecified contents, hence the clears: leftovers would come back as edges in the next frame.
void InputService::Edges::frame() {
  down = std::move(pressedSince);
  up = std::move(releasedSince);
  pressedSince.clear();
  releasedSince.clear();
}

InputService::InputService() {
  // The hook captures this, so the destructor has to take it out while an engine still exists.
  hook_ = Engine::current().addHook(Phase::FrameStart, [this] { frameStart(); }, -1000);
}
InputService::~InputService() {
  if (Engine::exists()) Engine::current().removeHook(hook_);
}

void InputService::frameStart() {
  keys.frame();
  mouse.frame();
  buttons.frame();
  touches.clear();
  for (auto it = fingers.begin(); it != fingers.end();) {
    Finger& f = it->second;
    Touch t;
    t.fingerId = it->first;
    t.position = f.position;
    // The step is measured between frames, not between touchMove calls: moves from x 10 to 12 to
    // 15 within one frame give 5. A new touch has no earlier frame, so its step is zero.
    t.deltaPosition = f.began ? Vector2{} : f.position - f.framePosition;
    // A touch that begins and ends between two frames begins in one and ends in the next.
    if (f.began) t.phase = TouchPhase::Began;
    else if (f.canceled) t.phase = TouchPhase::Canceled;
    else if (f.ended) t.phase = TouchPhase::Ended;
    else if (t.deltaPosition == Vector2{}) t.phase = TouchPhase::Stationary;
    else t.phase = TouchPhase::Moved;
    touches.push_back(t);
    // A finger reported as Began stays for one more frame even if it has already ended, so its end
    // is reported too. erase returns the next finger, so the loop must not advance again.
    if (!f.began && (f.ended || f.canceled)) {
      it = fingers.erase(it);
      continue;
    }
    f.began = false;
    f.framePosition = f.position;
    ++it;
  }
}

// ---------------- reading ----------------

bool Input::GetKey(KeyCode key) { return svc().keys.held.count(keyId(key)) > 0; }
bool Input::GetKeyDown(KeyCode key) { return svc().keys.down.count(keyId(key)) > 0; }
bool Input::GetKeyUp(KeyCode key) { return svc().keys.up.count(keyId(key)) > 0; }
// Counts held keys and mouse buttons, but not touches or named buttons.
bool Input::anyKey() { return !svc().keys.held.empty() || !svc().mouse.held.empty(); }
bool Input::GetMouseButton(int button) { return svc().mouse.held.count(mouseId(button)) > 0; }
bool Input::GetMouseButtonDown(int button) { return svc().mouse.down.count(mouseId(button)) > 0; }
bool Input::GetMouseButtonUp(int button) { return svc().mouse.up.count(mouseId(button)) > 0; }
Vector3 Input::mousePosition() {
  Vector2 p = svc().mousePosition;
  return {p.x, p.y, 0};
}
int Input::touchCount() { return static_cast<int>(svc().touches.size()); }
Touch Input::GetTouch(int index) {
  auto& t = svc().touches;
  return index >= 0 && index < static_cast<int>(t.size()) ? t[index] : Touch{};
}
// The vector is refilled at each frameStart, so copy it to keep one frame's touches.
const std::vector<Touch>& Input::touches() { return svc().touches; }
float Input::GetAxis(std::string_view name) {
  auto& a = svc().axes;
  auto it = a.find(name);
  return it == a.end() ? 0.0f : it->second;
}
bool Input::GetButton(std::string_view name) { return svc().buttons.held.count(name) > 0; }
bool Input::GetButtonDown(std::string_view name) { return svc().buttons.down.count(name) > 0; }
bool Input::GetButtonUp(std::string_view name) { return svc().buttons.up.count(name) > 0; }

// ---------------- injection ----------------

void Input::pressKey(KeyCode key) {
  // keyFromName gives None for an unknown name, so such a press is dropped here. Releasing None
  // needs no check, as it is never held.
  if (key != KeyCode::None) svc().keys.press(keyId(key));
}
void Input::releaseKey(KeyCode key) { svc().keys.release(keyId(key)); }
void Input::setMousePosition(Vector2 screenPixels) { svc().mousePosition = screenPixels; }
void Input::pressMouseButton(int button) { svc().mouse.press(mouseId(button)); }
void Input::releaseMouseButton(int button) { svc().mouse.release(mouseId(button)); }
void Input::setAxis(std::string_view name, float value) {
  // std::clamp would let NaN through, because every comparison with it is false.
  if (std::isnan(value)) value = 0;
  auto& a = svc().axes;
  float v = std::clamp(value, -1.0f, 1.0f);
  auto it = a.find(name);
  if (it == a.end()) a.emplace(std::string(name), v);
  else it->second = v;
}
void Input::pressButton(std::string_view name) { svc().buttons.press(std::string(name)); }
void Input::releaseButton(std::string_view name) { svc().buttons.release(std::string(name)); }

void Input::touchDown(int fingerId, Vector2 position) {
  // Both positions start equal and only began is set; the touch shows up at the next frameStart.
  svc().fingers[fingerId] = InputService::Finger{position, position, true, false, false};
}
void Input::touchMove(int fingerId, Vector2 position) {
  auto& fingers = svc().fingers;
  auto it = fingers.find(fingerId);
  // A finger that has ended or been cancelled stays where it was until frameStart reports it.
  if (it != fingers.end() && !it->second.ended && !it->second.canceled) it->second.position = position;
}
void Input::touchUp(int fingerId) {
  auto& fingers = svc().fingers;
  auto it = fingers.find(fingerId);
  if (it != fingers.end()) it->second.ended = true;
}
void Input::touchCancel(int fingerId) {
  auto& fingers = svc().fingers;
  auto it = fingers.find(fingerId);
  if (it != fingers.end()) it->second.canceled = true;
}

void Input::releaseAll() {
  auto& s = svc();
  for (auto* e : {&s.keys, &s.mouse, &s.buttons}) {
    // Works on a copy, because release erases from the set being walked.
    auto held = e->held;
    for (auto& k : held) e->release(k);
  }
  // Fingers are marked, not erased, so that the next frameStart can still report their end.
  for (auto& [id, f] : s.fingers) f.ended = true;
  s.axes.clear();
}

}  // namespace host
