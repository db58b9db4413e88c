/*
 * Drives the match camera from CoreGame's state, once per frame in LateUpdate. The frame first
 * settles the offset and the target, then moves the camera by view (state) and by phase of the
 * game; a later block overrides the position set by an earlier one. Updater comes last, puts in
 * the fixed view of two phases and clamps the position. In TRAINING mode a short path replaces the
 * blocks but still ends in Updater. goalShot, which picks the player to show after a goal, is
 * static and shared with CameraSmoothFollow.
 */
#include "presentation/Camera_Script.h"

#include <algorithm>

#include "host/animation/legacy_animation.h"
#include "host/camera.h"
#include "host/engine.h"
#include "match/Ball.h"
#include "match/CoreGame.h"
#include "state/GameModeManager.h"

using host::GameObject;
using host::Quaternion;
using host::Transform;
using host::Vector3;

Camera_Script::Camera_State Camera_Script::state = Camera_Script::NORMAL;
Camera_Script::Camera_State Camera_Script::prev_state = Camera_Script::NORMAL;

namespace {

bool tagged(const GameObject* g, const char* tag) { return g && g->CompareTag(tag); }

bool oneOf(int s, std::initializer_list<int> states) { return std::find(states.begin(), states.end(), s) != states.end(); }

// Turns t towards looking at p by the fraction f of the way.
void turnTowards(Transform& t, Vector3 p, float f) {
  Vector3 d = p - t.position();
  if (d.sqrMagnitude() < 1e-12f) return;
  t.setRotation(Quaternion::Slerp(t.rotation(), Quaternion::LookRotation(d), f));
}

void lookAt(Transform& t, Vector3 p) {
  if ((p - t.position()).sqrMagnitude() > 1e-12f) t.LookAt(p);
}

}  // namespace

// Both values are static and would otherwise carry the last chosen view over to a new camera
// object.
void Camera_Script::ResetStatics() { state = prev_state = NORMAL; }

Camera_Script::Camera_Script() {
  exposeMethod("changeCamera", [this] { changeCamera(); });
  exposeMethod("FrontCameraPositionOfPlayer", [this] { FrontCameraPositionOfPlayer(); });
}

void Camera_Script::Awake() {
  myCam = GetComponent<host::Camera>();
  coregame = GetComponent<CoreGame>();
}

void Camera_Script::Start() {
  prevTarget = target;
  normalOffset = kNormalOffset;
  if (!coregame) coregame = GetComponent<CoreGame>();
}

// Steps through NORMAL, FAR, BACK_VIEW, NEAR and back to NORMAL. The offset has to be kept in
// normalOffset, because LateUpdate recomputes targetOffsetPos from it.
void Camera_Script::changeCamera() {
  Vector3 offset;
  switch (state) {
    case NORMAL: state = FAR; offset = {19.4f, 0.7f, 0}; break;
    case FAR: state = BACK_VIEW; offset = {13, 2, 0}; break;
    case BACK_VIEW: state = NEAR; offset = {15, 4, 0}; break;
    case NEAR: state = NORMAL; offset = kNormalOffset; break;
    default: prev_state = state; return;
  }
  normalOffset = targetOffsetPos = offset;
  prev_state = state;
}

// The power shot's offset lasts as long as its animation plays on a PlayerTeam1 owner; after that
// normalOffset applies again without any reset.
Vector3 Camera_Script::offsetOf(const Ball* b) const {
  const GameObject* owner = b ? b->owner.get() : nullptr;
  if (tagged(owner, "PlayerTeam1"))
    if (auto* anim = owner->GetComponent<host::Animation>(); anim && anim->IsPlaying("PowerShoot"))
      return kPowerShotOffset;
  return normalOffset;
}

void Camera_Script::LateUpdate() {
  CoreGame* game = coregame.get();
  Ball* b = sphere ? sphere.get() : ball.get();
  Transform& cam = transform();
  const float dt = host::Time::deltaTime();
  const int s = game ? game->state : CoreGame::PLAYING;

  targetOffsetPos = offsetOf(b);
  // target is rewritten each frame from prevTarget, which Start saved, so a new object to follow
  // has to go into prevTarget; only BREAK_TIME swaps in the centre.
  target = s == CoreGame::BREAK_TIME && game && game->center ? game->center : prevTarget;
  Transform* tgt = target.get();
  GameObject* owner = b ? b->owner.get() : nullptr;
  const Vector3 off = targetOffsetPos;

  if (GameModeManager::mode == GameModeManager::GameMode::TRAINING) {
    oldPos = cam.position();
    if (owner) {
      // The shares are per frame, not per second: a gap of 10 units shrinks to 3 in one frame when
      // there is an owner, but only to 9.3 when the bare target is followed.
      cam.setPosition(oldPos + (owner->transform().position() + off - oldPos) * 0.7f);
      lookAt(cam, owner->transform().position());
    } else if (tgt) {
      cam.setPosition(oldPos + (tgt->position() + off - oldPos) * 0.07f);
      lookAt(cam, tgt->position());
    }
    Updater();
    return;
  }

  const bool playLike = oneOf(s, {CoreGame::PLAYING, CoreGame::PREPARE_TO_KICK_OFF, CoreGame::KICK_OFF,
                                  CoreGame::GOAL_KICK_RUNNING, CoreGame::GOAL_KICK_KICKING, CoreGame::TRAINING_MODE});
  if (state == BACK_VIEW) {
    if (playLike && s != CoreGame::PLAYING) {
      oldPos = cam.position();
      if (owner || tgt) {
        Vector3 follow = owner ? owner->transform().position() : tgt->position();
        cam.setPosition(Vector3::Slerp(oldPos, follow + off + Vector3{0, 4, 0}, smoothTime * dt));
      }
      if (owner && game && game->center) lookAt(cam, game->center->position());
      else if (!owner && tgt) lookAt(cam, tgt->position());
    } else if (s == CoreGame::PLAYING) {
      SmoothFollow();
    }
  } else if (playLike) {
    // Narrows the view by half a degree per frame, undoing the widening done at corners: from 50
    // to 40 takes 20 frames.
    if (myCam && myCam->fieldOfView > 40) myCam->fieldOfView -= 0.5f;
    if (owner && tgt) {
      oldPos = cam.position();
      Vector3 o = owner->transform().position();
      cam.setPosition(Vector3::Slerp(oldPos, {o.x + off.x, tgt->position().y + off.y + 4, o.z + off.z}, 0.7f));
      turnTowards(cam, tgt->position(), smoothTime * dt);
    } else if (!owner && tgt && game && game->lastTouched) {
      cam.setPosition(Vector3::Slerp(oldPos, tgt->position() + off + Vector3{0, 4, 0}, 0.7f));
      lookAt(cam, tgt->position());
    }
  }

  if (s == CoreGame::BREAK_TIME && tgt) {
    cam.setPosition(Vector3::Slerp(cam.position(), tgt->position() + off, 0.7f));
    lookAt(cam, tgt->position());
  }
  if (s == CoreGame::CORNER_CHASING || s == CoreGame::CORNER_DOING) {
    if (myCam && myCam->fieldOfView < 50) myCam->fieldOfView += 0.5f;
    if (GameObject* taker = game ? game->candidateToThrowIn.get() : nullptr) {
      Transform& t = taker->transform();
      cam.setPosition(t.position() - t.forward() * 6.5f + t.up() * 2.3f);
      if (tgt) turnTowards(cam, tgt->position(), smoothTime * dt);
    }
  }
  // GOAL_KICK_RUNNING and GOAL_KICK_KICKING are play-like as well, so this block has to come after
  // the follow code for the place behind the keeper to win.
  if (oneOf(s, {CoreGame::GOAL_KICK, CoreGame::GOAL_KICK_RUNNING, CoreGame::GOAL_KICK_KICKING}))
    if (GameObject* keeper = game ? game->goalKeeper.get() : nullptr) {
      Transform& t = keeper->transform();
      cam.setPosition(t.position() - t.forward() * 10 + t.up() * 4);
      if (tgt) turnTowards(cam, tgt->position(), smoothTime * dt);
    }
  if (s == CoreGame::THROW_IN_CHASING || s == CoreGame::THROW_IN_DOING)
    if (GameObject* thrower = game ? game->candidateToThrowIn.get() : nullptr) {
      Transform& t = thrower->transform();
      cam.setPosition(t.position() - t.forward() * 10 + t.up() * 3);
      if (tgt) lookAt(cam, tgt->position());
    }
  if (s == CoreGame::GOAL) {
    goalView();
    if (b) b->owner = nullptr;
  }
  if (s == CoreGame::START_TIME) PrepareToKickOffCameraPosition();
  Updater();
}

void Camera_Script::SmoothFollow() {
  Transform* tgt = target.get();
  if (!tgt) return;
  Ball* b = sphere ? sphere.get() : ball.get();
  const GameObject* owner = b ? b->owner.get() : nullptr;
  // The two flags work as a latch: the target turns half round once when the ball passes to the
  // other side, not on every frame of possession. A ball without an owner changes nothing.
  if (tagged(owner, "PlayerTeam1") && shouldChangeRotationtoZero) {
    tgt->Rotate(Vector3::up(), 180, host::Transform::Space::World);
    shouldChangeRotationtoZero = false;
    shouldChangeRotationto180 = true;
  } else if (tagged(owner, "OponentTeam") && shouldChangeRotationto180) {
    tgt->Rotate(Vector3::up(), 180, host::Transform::Space::World);
    shouldChangeRotationto180 = false;
    shouldChangeRotationtoZero = true;
  }
  Transform& cam = transform();
  const float dt = host::Time::deltaTime();
  const float camYaw = cam.eulerAngles().y;
  // DeltaAngle takes the short way round: from 350 to 10 degrees it is +20, so a share of 0.1
  // gives 352 rather than a swing back to 316.
  const float yaw = camYaw + host::mathf::DeltaAngle(camYaw, tgt->eulerAngles().y) * host::mathf::Clamp01(rotationDamping * dt);
  const float h = cam.position().y +
                  (tgt->position().y + height - cam.position().y) * host::mathf::Clamp01(heightDamping * dt);
  Vector3 p = tgt->position() - Quaternion::Euler(0, yaw, 0) * Vector3::forward() * distance;
  p.y = h;
  cam.setPosition(p);
  lookAt(cam, tgt->position());
}

void Camera_Script::PrepareToKickOffCameraPosition() {
  if (GameObject* first = host::FindWithTag("PlayerTeam1")) lookAt(transform(), first->transform().position());
}

void Camera_Script::FrontCameraPositionOfPlayer() {
  // goalView fills PlayerScored; until it is set the camera stays as it is.
  if (!PlayerScored) return;
  transform().SetPositionAndRotation(PlayerScored->transform().position() + Vector3{-2, 1.5f, 1.5f},
                                     Quaternion::Euler(6.8f, 145, 0));
}

void Camera_Script::Updater() {
  Transform& cam = transform();
  const int s = coregame ? coregame->state : CoreGame::PLAYING;
  // These two states get a fixed view, which overwrites whatever LateUpdate worked out before
  // calling here.
  if (s == CoreGame::PREPARE_TO_KICK_OFF || s == CoreGame::TRAINING_MODE)
    cam.SetPositionAndRotation({1, 7.3f, -17.2f}, Quaternion::Euler(24.13f, 0, 0));
  Vector3 p = cam.position();
  // The ranges rest on the numeric order of CoreGame's states, so a state inserted between their
  // ends would also skip the z clamp. x is clamped in every state: 45 becomes 38.
  const bool setPiece = (s >= CoreGame::CORNER && s <= CoreGame::GOAL_KICK_RUNNING) ||
                        (s >= CoreGame::GOAL_KICK_KICKING && s <= CoreGame::THROW_IN_DOING);
  if (!setPiece) p.z = std::clamp(p.z, -41.f, 41.f);
  p.x = std::clamp(p.x, -35.f, 38.f);
  cam.setPosition(p);
}

// Tries the rows in order and returns the first match, so a later row is reached only when the
// earlier ones have failed. With no player to show it returns an empty GoalShot, which callers
// detect by testing shown. first and second stand for isHalfTime being false and true.
Camera_Script::GoalShot Camera_Script::goalShot(const CoreGame& game, const Ball* b) {
  const GameObject* input = b ? b->lastInputPlayer.get() : nullptr;
  const GameObject* lastOwner = b ? b->lastBallOwner.get() : nullptr;
  GameObject* last = game.lastFootballer.get();
  const bool first = !game.isHalfTime, second = game.isHalfTime;
  const bool ownScored = game.scoredbylocal, otherScored = game.scoredbyvisiting;
  auto shot = [](int row, GameObject* g) { return g ? GoalShot{row, g} : GoalShot{}; };
  if (tagged(input, "PlayerTeam1") && first && ownScored && last) return shot(1, last);
  if (tagged(input, "PlayerTeam1") && second && ownScored && last) return shot(2, last);
  // The own side scored although the last owner was not tagged PlayerTeam1, so lastFootballer is
  // passed over and a PlayerTeam1 object found by tag is shown. If none exists the search goes on.
  if (lastOwner && !tagged(lastOwner, "PlayerTeam1") && first && ownScored)
    if (GameObject* g = host::FindWithTag("PlayerTeam1")) return shot(3, g);
  if (tagged(input, "OponentTeam") && first && otherScored && last) return shot(4, last);
  // With isHalfTime false the last owner's tag is enough here; with it true the visiting side must
  // have scored.
  if (((tagged(input, "OponentTeam") && second && otherScored) || (tagged(lastOwner, "OponentTeam") && first)) && last)
    return shot(5, last);
  if (tagged(lastOwner, "OponentTeam") && second && last) return shot(6, last);
  return shot(7, last);
}

void Camera_Script::goalView() {
  CoreGame* game = coregame.get();
  if (!game) return;
  GoalShot g = goalShot(*game, sphere ? sphere.get() : ball.get());
  if (!g.shown) return;
  PlayerScored = g.shown;
  Transform& cam = transform();
  const Vector3 p = g.shown->transform().position();
  switch (g.row) {
    case 1:
      cam.SetPositionAndRotation({p.x - 3, p.y + 1.5f, std::clamp(p.z + 1, -61.f, 61.f)}, Quaternion::Euler(6.8f, 107, 0));
      break;
    case 2:
    case 5: cam.SetPositionAndRotation({p.x - 3, p.y + 1.5f, p.z - 1}, Quaternion::Euler(15, 0, 0)); break;
    case 3:
    case 6: cam.SetPositionAndRotation({p.x - 3, p.y + 1.5f, p.z + 1}, Quaternion::Euler(15, 180, 0)); break;
    case 4: cam.SetPositionAndRotation({p.x - 3, p.y + 1.5f, p.z - 1}, Quaternion::Euler(15, 180, 0)); break;
    // Row 7, the fallback, keeps the camera's place and only turns it to the player.
    default: lookAt(cam, p); break;
  }
}
