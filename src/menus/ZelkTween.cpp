/*
 * Builds one tween from the configured fields when the component starts, and again on each outside
 * call to PlayAnimation. Awake must settle the target first, since a null target makes every
 * operation do nothing. The saved position in from is separate and is not used by the tween.
 */
#include "menus/ZelkTween.h"

#include "host/log.h"
#include "host/ui/rect_transform.h"

ZelkTween::ZelkTween() {
  exposeMethod("PlayAnimation", [this] { PlayAnimation(); });
  exposeMethod("Objectfrom", [this] { Objectfrom(); });
  exposeMethod("ObjectBackToFrom", [this] { ObjectBackToFrom(); });
}

void ZelkTween::Awake() {
  if (!_object) _object = &gameObject();
}

void ZelkTween::Start() { PlayAnimation(); }

void ZelkTween::PlayAnimation() {
  host::GameObject* target = _object.get();
  if (!target) return;
  host::Transform& t = target->transform();
  host::Tween tween;
  switch (_tweentype) {
    case TweenType::tweenPosition: tween = host::Tween::Move(t, _destination, _time, _isLocal); break;
    case TweenType::tweenRotation: tween = host::Tween::Rotate(t, _destination, _time, _isLocal); break;
    // Unlike the other two kinds, scaling takes no notice of _isLocal.
    case TweenType::tweenScale: tween = host::Tween::Scale(t, _destination, _time); break;
  }
  tween.setDelay(_delay).setEase(_easeType).setUnscaled();
  // A count of -1 repeats without end; Once keeps the single run.
  if (_loopType != host::LoopType::Once) tween.setLoops(-1, _loopType);
}

void ZelkTween::Objectfrom() {
  host::GameObject* target = _object.get();
  if (!target) return;
  if (auto* r = target->GetComponent<host::RectTransform>()) {
    host::Vector2 a = r->anchoredPosition();
    from = {a.x, a.y, target->transform().localPosition().z};
  } else {
    from = target->transform().localPosition();
  }
  host::Log::Debug("here");
}

void ZelkTween::ObjectBackToFrom() {
  if (host::GameObject* target = _object.get()) target->transform().setLocalPosition(from);
}
