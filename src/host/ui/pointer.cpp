/*
 * Sends pointer events to the receivers found at the press, driven either by direct UiPointer
 * calls or by one scheduled gesture that a frame hook plays. Both ways go through press, moveTo
 * and release of a per-engine service and share its held state. Only the press searches the
 * parents; the drags and the release reuse what it found.
 */
#include "host/ui/pointer.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "host/input.h"
#include "host/ui/canvas.h"
#include "host/ui/rect_transform.h"

namespace host {

namespace {

// Refs, not pointers, because a receiver may be destroyed between the press and the release.
struct Receivers {
  std::vector<Ref<Behaviour>> handlers;
  Ref<EventTrigger> trigger;
  bool empty() const { return handlers.empty() && !trigger; }
};

Receivers receiversOn(GameObject& g) {
  Receivers r;
  for (auto& c : g.components()) {
    if (!c->alive()) continue;
    if (auto* b = c->asBehaviour(); b && b->isActiveAndEnabled() && dynamic_cast<PointerHandler*>(b))
      r.handlers.emplace_back(b);
    else if (auto* t = dynamic_cast<EventTrigger*>(c.get()); t && !r.trigger)
      r.trigger = t;
  }
  return r;
}

class PointerService final : public EngineService {
 public:
  PointerService() {
    hook_ = Engine::current().addHook(Phase::FrameStart, [this] { frame(); }, 10);
  }
  ~PointerService() override {
    // The hook captures this, so it must not outlive the service while the engine is still there.
    if (Engine::exists()) Engine::current().removeHook(hook_);
  }

  bool press(GameObject& obj, Vector2 at) {
    // The earlier receivers get their pointer up before the new press replaces them.
    if (held_) release();
    if (!obj.alive() || !obj.activeInHierarchy()) return false;
    Receivers r;
    // The climb stops at the first object with a receiver, so a child's receiver hides those of
    // its ancestors.
    for (Transform* t = &obj.transform(); t && r.empty(); t = t->parent()) r = receiversOn(t->gameObject());
    if (r.empty()) return false;
    receivers_ = std::move(r);
    held_ = true;
    data_ = {at, at, {}};
    send(&PointerHandler::OnPointerDown, &EventTrigger::onPointerDown);
    return true;
  }

  void moveTo(Vector2 at) {
    if (!held_ || at == data_.position) return;
    // Taken before position is overwritten: a move from (100, 50) to (130, 50) gives a delta of
    // (30, 0).
    data_.delta = at - data_.position;
    data_.position = at;
    send(&PointerHandler::OnDrag, &EventTrigger::onDrag);
  }

  void release() {
    if (!held_) return;
    // Cleared before the send, so a handler that calls release again returns at once instead of
    // repeating the pointer up.
    held_ = false;
    data_.delta = {};
    send(&PointerHandler::OnPointerUp, &EventTrigger::onPointerUp);
    receivers_ = {};
  }

  bool held() const { return held_; }

  bool schedule(GameObject& obj, Vector2 delta, float seconds) {
    if (!obj.alive() || !obj.activeInHierarchy() || coveringModal(obj)) return false;
    bool any = false;
    for (Transform* t = &obj.transform(); t && !any; t = t->parent()) any = !receiversOn(t->gameObject()).empty();
    if (!any) return false;
    // The start point is fixed here, not at the press. There is one slot, so a new gesture
    // replaces one still being played.
    gesture_ = Gesture{Ref<GameObject>(&obj), UiPointer::screenPoint(obj), delta, std::max(0.f, seconds), 0, 0};
    return true;
  }
  bool playing() const { return gesture_.has_value(); }

 private:
  struct Gesture {
    Ref<GameObject> target;
    Vector2 start, delta;
    float seconds;
    float elapsed;
    int stage;  // 0: press due, 1: dragging, 2: release due
  };

  // One sender for all three events: call picks the handler method and event the matching trigger
  // field. Handlers run before the trigger.
  template <class Trigger>
  void send(void (PointerHandler::*call)(const PointerEventData&), Trigger EventTrigger::*event) {
    Input::setMousePosition(data_.position);
    // Event and handler list are copied because a handler may press, move or release and so change
    // the members during the loop.
    PointerEventData e = data_;
    auto handlers = receivers_.handlers;
    // An earlier handler may have destroyed or disabled a later one, so each is tested just before
    // its call.
    for (auto& b : handlers)
      if (b && b->isActiveAndEnabled())
        if (auto* h = dynamic_cast<PointerHandler*>(b.get())) (h->*call)(e);
    if (EventTrigger* t = receivers_.trigger.get()) (t->*event).Invoke();
  }

  // Advances the gesture by one step a frame. For 100 pixels over 1 second with frames of 0.25
  // seconds: one frame presses, four drag to 25, 50, 75 and 100, and the next releases.
  void frame() {
    if (!gesture_) return;
    Gesture& g = *gesture_;
    switch (g.stage) {
      case 0:
        // The target may have gone or lost its receivers since scheduling; the gesture is then
        // dropped.
        if (!g.target || !press(*g.target, g.start)) {
          gesture_.reset();
          return;
        }
        g.stage = 1;
        return;
      case 1: {
        g.elapsed += static_cast<float>(Time::unscaledDeltaTime());
        // Zero seconds finishes in one drag and avoids the division; the cap keeps a long frame
        // from overshooting the end.
        float t = g.seconds <= 0 ? 1.f : std::min(1.f, g.elapsed / g.seconds);
        moveTo(g.start + g.delta * t);
        if (t >= 1) g.stage = 2;
        return;
      }
      default:
        // Released before the reset, so dragging() is still true inside the pointer up handlers.
        release();
        gesture_.reset();
    }
  }

  int hook_ = 0;
  bool held_ = false;
  PointerEventData data_;
  Receivers receivers_;
  std::optional<Gesture> gesture_;
};

PointerService& service() { return Engine::current().service<PointerService>(); }

}  // namespace

// Climbs to the outermost canvas that has a rectangle and measures from its bottom-left corner.
// Opposite corners (100, 50) and (300, 150) have the centre (200, 100); with the canvas corner at
// (-960, -540) the result is (1160, 640). An object without a rectangle takes the centre of that
// canvas, and with no canvas rectangle either, a fixed point.
Vector2 UiPointer::screenPoint(const GameObject& obj) {
  const RectTransform* root = nullptr;
  for (Transform* t = &obj.transform(); t; t = t->parent())
    if (t->gameObject().GetComponent<Canvas>())
      if (auto* r = t->gameObject().GetComponent<RectTransform>()) root = r;
  const RectTransform* rect = obj.GetComponent<RectTransform>();
  if (!rect) rect = root;
  if (!rect) return {960, 540};
  auto c = rect->GetWorldCorners();
  Vector3 centre = (c[0] + c[2]) * 0.5f;
  Vector3 origin = root ? root->GetWorldCorners()[0] : Vector3{};
  return {centre.x - origin.x, centre.y - origin.y};
}

bool UiPointer::press(GameObject& obj, Vector2 screen) { return service().press(obj, screen); }
void UiPointer::moveTo(Vector2 screen) { service().moveTo(screen); }
void UiPointer::release() { service().release(); }
bool UiPointer::pressed() { return service().held(); }
// The cast is needed only because receiversOn takes a non-const object; it changes nothing on it.
bool UiPointer::takesPointer(const GameObject& obj) {
  return obj.alive() && obj.activeInHierarchy() && !coveringModal(obj) &&
         !receiversOn(const_cast<GameObject&>(obj)).empty();
}
bool UiPointer::drag(GameObject& obj, Vector2 delta, float seconds) { return service().schedule(obj, delta, seconds); }
bool UiPointer::dragging() { return service().playing(); }

}  // namespace host
