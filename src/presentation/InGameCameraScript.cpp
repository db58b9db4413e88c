/*
 * Drives the camera from the match state, once per physics step. FixedUpdate works out the easing
 * factor first, then its switch picks a spot, a target and a way of turning; open play and goal
 * kicks share playView, which moves the spot itself before the camera follows it. The target and
 * isImediateLerp outlive a state: a goal sets both, and the next kick-off or training step sets
 * them back.
 */
#include "presentation/InGameCameraScript.h"

#include "host/camera.h"
#include "host/engine.h"
#include "host/log.h"
#include "host/ui/text.h"
#include "match/Ball.h"
#include "match/CoreGame.h"

using host::Quaternion;
using host::Transform;
using host::Vector3;

InGameCameraScript::InGameCameraScript() { exposeMethod("changeCameraState", [this] { changeCameraState(); }); }

void InGameCameraScript::Awake() {
  if (!core) core = CoreGame::inGame.get();
  if (core && core->Ball_) core->Ball_->setEnabled(true);
}

void InGameCameraScript::Start() {
  core = CoreGame::inGame.get();
  if (!myTransform) myTransform = &transform();
  camera_ = myTransform->gameObject().GetComponent<host::Camera>();
  if (playingConditionLabel) playingConditionLabel->setText("1");
}

// An unexpected playingCondition returns early, leaving view and label as they were.
void InGameCameraScript::changeCameraState() {
  const char* label = nullptr;
  switch (playingCondition) {
    case 1: playingCondition = 7; label = "2"; break;
    case 7: playingCondition = 8; label = "3"; break;
    case 8: playingCondition = 1; label = "1"; break;
    default: return;
  }
  if (playingConditionLabel) playingConditionLabel->setText(label);
  host::Log::Debug("Camera view ", label);
}

// Gives null for an index out of range or an unset spot, so callers test the result and skip the
// move.
Transform* InGameCameraScript::spotAt(int i) const {
  return i >= 0 && i < static_cast<int>(camPositions.size()) ? camPositions[i].get() : nullptr;
}

void InGameCameraScript::easeTo(Vector3 p, float f) {
  myTransform->setPosition(Vector3::Lerp(myTransform->position(), p, f));
}

// The field of view narrows, the view's spot follows the target and the camera eases to it.
void InGameCameraScript::playView(float dt) {
  (void)dt;
  // Undoes the widening of a corner by half a degree per step: from 50 it takes 20 steps to reach
  // 40.
  if (camera_ && camera_->fieldOfView > 40) camera_->fieldOfView -= 0.5f;
  Transform* followed = target.get();
  if (!followed && Ball::share) followed = &Ball::share->transform();
  int index = playingCondition == 7 ? 7 : (playingCondition == 8 ? 8 : 1);
  Transform* s = spotAt(index);
  if (!s || !followed) return;
  Vector3 t = followed->position(), p = s->position();
  // The spot's x leads the target within limits, its height stays as authored, and its z closes
  // 70% of the gap each step. With the target at x 20 and z 10 and the spot at z 0, view 1 gives x
  // 46 (50 clamped) and z 7, then 9.1.
  if (index == 1)
    p = {host::mathf::Clamp(t.x + 30, 0.f, 46.f), p.y, p.z + (t.z - p.z) * 0.7f};
  else if (index == 7)
    p = {host::mathf::Clamp(t.x + 25, 0.f, 42.f), p.y, p.z + (t.z - p.z) * 0.7f};
  else
    p = {t.x, p.y, p.z + (t.z - 23 - p.z) * 0.7f};
  s->setPosition(p);
  easeTo(p, time);
}

void InGameCameraScript::FixedUpdate() {
  if (!core || !myTransform) return;
  const float dt = host::Time::deltaTime();
  // A factor of 1 makes easeTo land on the spot at once; otherwise a 0.02 s step covers 4% of the
  // remaining way.
  time = isImediateLerp ? 1.f : 2 * dt;
  ::Ball* ball = Ball::share.get();
  Transform& cam = *myTransform;
  // What the camera turns to in play: the holder, or the ball when it is loose.
  auto lookTarget = [&]() -> Transform* {
    if (!ball) return nullptr;
    if (host::GameObject* o = ball->owner.get()) return &o->transform();
    return &ball->transform();
  };
  auto slerpLookAt = [&](Transform* at, float f) {
    if (!at) return;
    Vector3 d = at->position() - cam.position();
    // With the camera practically on the target there is no direction to look in, so the rotation
    // is kept.
    if (d.sqrMagnitude() < 1e-10f) return;
    cam.setRotation(Quaternion::Slerp(cam.rotation(), Quaternion::LookRotation(d), f));
  };
  switch (core->state) {
    case CoreGame::PLAYING:
      playView(dt);
      slerpLookAt(lookTarget(), smoothSpeed * dt);
      break;
    case CoreGame::PREPARE_TO_KICK_OFF:
    case CoreGame::TRAINING_MODE:
      // The factor was computed above, so the first step after a goal still jumps to the kick-off
      // spot with 1, and easing starts from the next step.
      isImediateLerp = false;
      if (ball) target = &ball->transform();
      if (Transform* s = spotAt(0)) {
        easeTo(s->position(), time);
        cam.setRotation(Quaternion::Slerp(cam.rotation(), s->rotation(), time));
      }
      break;
    case CoreGame::GOAL: {
      host::GameObject* scorer = core->lastFootballer.get();
      if (!scorer) break;
      target = &scorer->transform();
      if (Transform* s = spotAt(2)) {
        // As a child of the scorer the spot moves along with him; the world position set next
        // keeps its offset fixed whichever way he turns.
        s->SetParent(&scorer->transform());
        s->setPosition(scorer->transform().position() + Vector3(-10, 3, -1));
        cam.setPosition(Vector3::Slerp(cam.position(), s->position(), dt * smoothSpeed));
      }
      cam.setRotation(Quaternion::Euler(9.3f, 80, 0));
      // Stays set through the states that follow until a kick-off or training step clears it.
      isImediateLerp = true;
      break;
    }
    case CoreGame::CORNER_CHASING: {
      if (camera_ && camera_->fieldOfView < 50) camera_->fieldOfView += 0.5f;
      // Stays -1 without a corner source or with an unknown name; spotAt then gives null and the
      // camera keeps its place.
      int index = -1;
      if (Transform* source = core->cornerSource.get()) {
        const std::string& n = source->gameObject().name();
        if (n == "Corner_1") index = 3;
        else if (n == "Corner_2") index = 4;
        else if (n == "Corner_3") index = 5;
        else if (n == "Corner_4") index = 6;
      }
      Transform* s = spotAt(index);
      if (s) {
        if (index == 4) host::Log::Debug("Corner_2");
        if (index == 5) host::Log::Debug("Lerp value is", lerpPercent);
        cam.setPosition(Vector3::Slerp(cam.position(), s->position(), time));
        cam.setRotation(index == 5 ? Quaternion::Lerp(cam.rotation(), s->rotation(), time)
                                   : Quaternion::Slerp(cam.rotation(), s->rotation(), time));
      } else {
        lerpPercent = 0;
      }
      // While nobody holds the ball, this replaces the spot's rotation set above; once it has an
      // owner, the spot's rotation counts again.
      if (ball && !ball->owner) {
        cam.LookAt(ball->transform().position());
        lerpPercent = 0;
      }
      break;
    }
    case CoreGame::GOAL_KICK_KICKING:
      playView(dt);
      if (ball) cam.LookAt(ball->transform().position());
      break;
    case CoreGame::THROW_IN_CHASING: {
      if (Transform* t = target.get()) {
        if (Transform* s = spotAt(2)) s->SetParent(t);
        easeTo(t->position(), 4 * dt);
      }
      // With a thrower known, the camera sits 4 behind and 2 above him, overriding the easing just
      // done towards the target.
      if (host::GameObject* thrower = core->candidateToThrowIn.get()) {
        Transform& tt = thrower->transform();
        cam.setPosition(tt.position() - tt.forward() * 4 + tt.up() * 2);
        cam.setRotation(Quaternion::Slerp(cam.rotation(), tt.rotation(), time));
      }
      break;
    }
    case CoreGame::GOAL_CELEBRATION_DELAY:
      if (Transform* s = spotAt(9)) {
        // Uses its own slow factor instead of time, so the immediate flag left by the goal can't
        // make the camera jump here.
        easeTo(s->position(), 0.2f * dt);
        cam.setRotation(Quaternion::Lerp(cam.rotation(), s->rotation(), 0.2f * dt));
      }
      break;
    default:
      break;
  }
}
