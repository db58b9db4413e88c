/*
 * Runs the ball as state that the match shares: Awake publishes it in share, Update turns input
 * into fields and picks who is controlled and who presses, and FixedUpdate moves a held ball.
 * Possession changes by writing owner; lastBallOwner is brought level with it in Update only after
 * the two have been compared. The nearest-footballer loops skip unsuitable candidates, measure
 * with localDistance and keep the best. The Search methods leave their result in fields, while the
 * Activate methods also change footballers' states. A replay or a trick-shot follow ends Update
 * before input is read.
 */
#include "match/Ball.h"

#include <algorithm>

#include "host/animation/animator.h"
#include "host/audio.h"
#include "host/engine.h"
#include "host/input.h"
#include "host/log.h"
#include "host/physics/collider.h"
#include "host/physics/rigidbody.h"
#include "host/ui/text.h"
#include "match/CoreGame.h"
#include "match/Player.h"
#include "match/RotateSelector.h"
#include "menus/TexturesAssignScript.h"
#include "state/CustomizationItems.h"
#include "state/ControllerScript.h"
#include "state/GameConstants.h"
#include "state/GameModeManager.h"

using host::GameObject;
using host::Transform;
using host::Vector3;

host::Ref<Ball> Ball::share;

namespace {
bool trainingMode() { return GameModeManager::mode == GameModeManager::GameMode::TRAINING; }
bool stickOffCentre(const Ball& b) { return b.fHorizontal != 0 || b.fVertical != 0; }
// +1 for the player's side (footballers and keeper), -1 for the opponents', 0 for anybody else.
int sideOf(const GameObject* g) {
  if (!g) return 0;
  if (g->CompareTag("PlayerTeam1") || g->CompareTag("GoalKeeper")) return 1;
  if (g->CompareTag("OponentTeam") || g->CompareTag("GoalKeeper_Opponent")) return -1;
  return 0;
}
// A footballer who takes the ball in open play from the other side's last holder wins it.
void logBallWon(const CoreGame* game, GameObject* holder, GameObject* last) {
  // Update copies owner to lastBallOwner right after this call, so holder equals last on the next
  // frame and one win is logged once.
  if (!game || game->state != CoreGame::PLAYING || holder == last) return;
  const Player* p = Player::of(holder);
  // The sides must be opposite and known: holder 1 with last -1 passes, while a last holder of
  // side 0 (nobody yet, for instance) fails the comparison.
  if (!p || sideOf(last) != -sideOf(holder) || sideOf(holder) == 0) return;
  host::Log::Debug("ball won ", p->sideLabel(), " by ", holder->name(), " from ", last->name());
}
}  // namespace

Ball::Ball() = default;

void Ball::Awake() {
  // In training mode coreGame is not filled here, which is why the methods that need the match
  // test it for null.
  if (!trainingMode()) coreGame = CoreGame::inGame.get();
  isPassing = false;
  if (GameObject* s = host::FindWithTag("ShadowBall")) shadowBall = &s->transform();
  share = this;
  ballT = &transform();
  if (ballMaterial) {
    if (const TexturesAssignScript* store = TexturesAssignScript::instance())
      if (host::TextureRef t = store->worn(items::Kind::Balls)) ballMaterial->setMainTexture(t);
  }
}

void Ball::Start() {
  owner = nullptr;
  bShootButton = false;
  BallRigidbody = GetComponent<host::Rigidbody>();
  audio_ = GetComponent<host::AudioSource>();
  if (GameObject* ring = host::FindWithTag("PlayerSelected")) {
    blobPlayerSelected = &ring->transform();
    ring_ = ring;
  }
}

// The ball's rotation keeps lengths and its scale is uniform, so this is the world distance over the scale.
float Ball::localDistance(Vector3 worldPoint) const {
  // Needs ballT, which Awake sets.
  const Transform& t = *ballT;
  return (worldPoint - t.position()).magnitude() / t.lossyScale().x;
}

Player* Ball::holderFootballer() const {
  GameObject* o = owner.get();
  return o ? Player::of(o) : nullptr;
}

bool Ball::ownSideHolds() const {
  GameObject* o = owner.get();
  return o && o->CompareTag("PlayerTeam1");
}

// --- every frame ---

void Ball::Update() {
  CoreGame* game = coreGame.get();
  // During a replay the input fields, the shadow and the selection keep the values of the last
  // live frame.
  if (game && game->isReplayPlaying) return;
  Transform& t = transform();
  if (shadowBall) {
    Vector3 p = t.position();
    shadowBall->setPosition({p.x, 0.01f, p.z});
  }
  // A followed ball takes its position from the animated object alone, so the height clamp, the
  // input and the selection below are skipped until endFollow clears the flag.
  if (FollowAnimationBall) {
    followStep();
    return;
  }
  // Height clamp.
  Vector3 p = t.position();
  // For a free ball, heights between 0.122 and 1.0 restart timeInAir, and anything under 0.09 is
  // lifted to 0.09.
  if (!owner && p.y > 0.122f && p.y < 1.0f) {
    timeInAir = 0;
  } else if (!owner && p.y < 0.09f) {
    p.y = 0.09f;
    t.setPosition(p);
  }
  // A free ball has already been lifted to 0.09 in p, so this catches a held one: at -0.3 it is
  // put at 0.09, at -0.1 it is left where it is.
  if (p.y < -0.2f) t.setPosition({p.x, 0.09f, p.z});

  if (owner) {
    // Compare first, copy second: once lastBallOwner is overwritten the change of possession can
    // no longer be seen. A holder who has been deactivated loses the ball but stays recorded as
    // the last owner.
    logBallWon(game, owner.get(), lastBallOwner.get());
    lastBallOwner = owner;
    if (!owner->activeInHierarchy()) owner = nullptr;
  }
  if (host::Input::GetKeyUp(host::KeyCode::Comma) && game && game->passed_opponent) {
    owner = &game->passed_opponent->gameObject();
    lastBallOwner = owner;
  }
  fVertical = host::Input::GetAxis("Vertical");
  fHorizontal = host::Input::GetAxis("Horizontal");
  bPassButton = host::Input::GetKey(host::KeyCode::Z) || pressiPhonePassButton;
  bShootButton = host::Input::GetKey(host::KeyCode::X) || pressiPhoneShootButton;
  if (bShootButton) {
    // Written only while somebody holds the ball, so the footballer who began the press is still
    // known after the ball has left him.
    if (owner) playerPressing_ = owner;
    // Adds up the length of the press in seconds; the first frame without the button sets it back
    // to zero.
    timeShootButtonPressed += host::Time::deltaTime();
  } else {
    timeShootButtonPressed = 0;
  }
  if (!trainingMode() && game) {
    if (game->state != CoreGame::PLAYING || ControllerScript::powerEnabled) {
      if (ring_ && ring_->activeSelf()) ring_->SetActive(false);
    } else {
      if (ring_ && !ring_->activeSelf()) ring_->SetActive(true);
      ActivateNearestPlayer();
      // ownSideHolds looks for the footballers' tag only, so no opponent is sent to press while a
      // keeper has the ball.
      if (!owner || ownSideHolds()) ActivateNearestOponent();
    }
  }
  // Must stay after the assignment of bPassButton above, which would overwrite it. The next Update
  // computes the flag afresh, so releasing Q counts as a pass press for one frame.
  if (host::Input::GetKeyUp(host::KeyCode::Q)) bPassButton = true;
}

// Copies the followed object's position and derives its velocity from two successive positions, so
// that endFollow can hand the motion over to the rigidbody. A lost object ends the follow at once.
void Ball::followStep() {
  Transform* followed = followObjectTransform.get();
  const float dt = host::Time::deltaTime();
  if (!followed) {
    endFollow();
    return;
  }
  Vector3 p = followed->position();
  // On the first step followTime_ is zero and followLast_ holds no position of this follow, so no
  // velocity is taken. Later, a move of 0.2 in 0.02 s gives a speed of 10.
  if (dt > 0 && followTime_ > 0) followVelocity_ = (p - followLast_) / dt;
  followLast_ = p;
  transform().setPosition(p);
  followTime_ += dt;
  bool clipDone = false;
  if (auto* anim = followed->gameObject().GetComponentInParent<host::Animator>()) {
    host::AnimatorStateInfo info = anim->GetCurrentAnimatorStateInfo();
    // A looping clip never counts as done; it is followed until kFollowLimit.
    clipDone = !info.loop && info.normalizedTime >= 1;
  }
  if (clipDone || followTime_ >= kFollowLimit) endFollow();
}

void Ball::endFollow() {
  FollowAnimationBall = false;
  followTime_ = 0;
  // Ending before a second step has been measured leaves followVelocity_ at zero, so the ball is
  // released at rest. The timer and the velocity are both cleared here, ready for the next follow.
  for (host::Collider* c : gameObject().GetComponents<host::Collider>()) c->setEnabled(true);
  if (BallRigidbody) {
    BallRigidbody->setIsKinematic(false);
    BallRigidbody->setVelocity(followVelocity_);
  }
  followVelocity_ = {};
}

// Looks for the nearest selectable own footballer on each call but hands him the control only when
// more than 0.1 s has built up. With frames of 0.03 s that is the fourth one, at 0.12 s. In
// between, the previous candidate is used again, so marker and control do not flicker between two
// footballers at similar distances.
void Ball::ActivateNearestPlayer() {
  CoreGame* game = coreGame.get();
  lastInputPlayer = inputPlayer;
  GameObject* candidate = nullptr;
  if (!trainingMode() && game) {
    float best = 100000;
    for (const auto& ref : game->players) {
      Player* p = ref.get();
      GameObject* g = p ? &p->gameObject() : nullptr;
      if (!g || !g->activeInHierarchy()) continue;
      if (p->temporallyUnselectable) continue;
      float d = localDistance(g->transform().position());
      if (d < best) {
        best = d;
        candidate = g;
      }
    }
  }
  timeToSelectAgain += host::Time::deltaTime();
  if (timeToSelectAgain > 0.1f) {
    inputPlayer = candidate;
    timeToSelectAgain = 0;
  } else {
    candidate = lastCandidatePlayer.get();
  }
  lastCandidatePlayer = candidate;
  GameObject* input = inputPlayer.get();
  if (!input || !candidate || !input->CompareTag("PlayerTeam1")) return;
  if (blobPlayerSelected) {
    blobPlayerSelected->setPosition(candidate->transform().position());
    if (auto* selector = blobPlayerSelected->gameObject().GetComponent<RotateSelector>())
      selector->player = Player::of(input);
  }
  if (Player* p = Player::of(input)) {
    // The listed states are left to run to their end; forcing CONTROLLING here would cut off a
    // pass, shot or tackle in the middle. From any other state the footballer is put under control
    // again on each call.
    switch (p->state) {
      case Player::PASSING:
      case Player::SHOOTING:
      case Player::PICK_BALL:
      case Player::CHANGE_DIRECTION:
      case Player::TACKLE:
      case Player::WAITING_FOR_PASS:
      case Player::FREE_KICK_PLAYER:
        break;
      default:
        p->SetState(Player::CONTROLLING);
    }
  }
}

// Puts the eligible opponents back to automatic movement, then singles out the nearest one to
// steal the ball or to wait for his chance. Opponents 100 or more away, in the ball's own units,
// are not chosen.
void Ball::ActivateNearestOponent() {
  CoreGame* game = coreGame.get();
  if (!game) return;
  GameObject* holder = owner.get();
  GameObject* taker = game->candidateToThrowIn.get();
  Player* nearest = nullptr;
  float best = 100;
  for (const auto& ref : game->opponents) {
    Player* p = ref.get();
    GameObject* g = p ? &p->gameObject() : nullptr;
    if (!g || !g->activeInHierarchy()) continue;
    if (p->temporallyUnselectable || p->state == Player::TACKLE || p->state == Player::WAITING_FOR_PASS)
      continue;
    if (g == holder || g == taker) continue;
    // This reset has to come before the choice below, which then overrides the state of the
    // nearest one.
    p->SetState(Player::MOVE_AUTOMATIC);
    float d = localDistance(g->transform().position());
    if (d < best) {
      best = d;
      nearest = p;
    }
  }
  if (!nearest) return;
  // With no holder, an opposing holder or a moving stick the nearest goes for the ball at once,
  // and his waiting time is set back to 3.
  if (!holder || holder->CompareTag("OponentTeam") || stickOffCentre(*this)) {
    nearest->state = Player::STOLE_BALL;
    nearest->timeToWaitStole = 3;
    return;
  }
  // The wait runs at double speed: from 3 it reaches zero after 1.5 s of a centred stick, and then
  // he steals as well.
  nearest->timeToWaitStole -= 2 * host::Time::deltaTime();
  if (nearest->timeToWaitStole <= 0)
    nearest->state = Player::STOLE_BALL;
  else if (nearest->state != Player::TACKLE && nearest->state != Player::STOLE_BALL)
    nearest->state = Player::WAITING_TO_STOLE_BALL;
}

// Sends the nearest opponent other than candidate1 to steal the ball. Unlike
// ActivateNearestOponent it has no waiting phase and does not leave out the throw-in taker.
void Ball::ActivateNearest2ndOponent(GameObject* candidate1) {
  CoreGame* game = coreGame.get();
  if (!game) return;
  GameObject* holder = owner.get();
  Player* nearest = nullptr;
  float best = 100000;
  for (const auto& ref : game->opponents) {
    Player* p = ref.get();
    GameObject* g = p ? &p->gameObject() : nullptr;
    if (!g || !g->activeInHierarchy() || g == holder) continue;
    if (p->temporallyUnselectable || p->state == Player::TACKLE || p->state == Player::WAITING_FOR_PASS)
      continue;
    p->SetState(Player::MOVE_AUTOMATIC);
    // Tested after SetState on purpose of order: candidate1 also returns to automatic movement, he
    // just cannot be chosen.
    if (g == candidate1) continue;
    float d = localDistance(g->transform().position());
    if (d < best) {
      best = d;
      nearest = p;
    }
  }
  if (!nearest) return;
  host::Log::Debug("////////////////////3 ");
  nearest->SetState(Player::STOLE_BALL);
}

// Finds the nearest own footballer and, on the way, writes whoever beats the best distance so far
// into the next slot of nearestFourPlayers. Distances of 30, 40 and 20 fill slot 0 with the first
// and slot 1 with the third, so later slots are nearer. Slots that are not reached keep what an
// earlier call put there.
void Ball::SearchNearestMyTeamPlayer() {
  CoreGame* game = coreGame.get();
  if (!game) return;
  distance = 200;
  size_t i = 0;
  GameObject* holder = owner.get();
  GameObject* taker = game->candidateToThrowIn.get();
  for (const auto& ref : game->players) {
    Player* p = ref.get();
    GameObject* g = p ? &p->gameObject() : nullptr;
    if (!g || !g->activeInHierarchy() || g == holder || g == taker) continue;
    if (p->temporallyUnselectable || p->state == Player::TACKLE) continue;
    newdistance = localDistance(g->transform().position());
    if (newdistance < distance) {
      distance = newdistance;
      nearestMyTeamPlayer = g;
      game->nearestFourPlayers[i] = g;
      // The index stops at the last slot, which further improvements then overwrite instead of
      // running past the end.
      if (i < game->nearestFourPlayers.size() - 1) ++i;
    }
  }
}

// If no opponent is closer than 100, nearestOpponent keeps its earlier value.
void Ball::SearchNearestOponent() {
  CoreGame* game = coreGame.get();
  if (!game) return;
  float best = 100;
  GameObject* holder = owner.get();
  GameObject* taker = game->candidateToThrowIn.get();
  for (const auto& ref : game->opponents) {
    GameObject* g = ref ? &ref->gameObject() : nullptr;
    if (!g || !g->activeInHierarchy() || g == holder || g == taker) continue;
    float d = localDistance(g->transform().position());
    if (d < best) {
      best = d;
      nearestOpponent = g;
    }
  }
}

// --- every physics step ---

void Ball::rollBy(const Player& holder) {
  // Turns the ball about the holder's sideways axis, so it rolls the way he faces; an acceleration
  // of 0.5 gives a turn of 10 per call.
  transform().Rotate(holder.transform().right(), 20 * holder.currentAcceleration, Transform::Space::World);
}

void Ball::stopRolling() {
  if (BallRigidbody) BallRigidbody->setAngularVelocity({});
}

void Ball::FixedUpdate() {
  CoreGame* game = coreGame.get();
  Player* holder = holderFootballer();
  // The name label and the marker are shown for a footballer in open play only. The text is
  // rewritten just when the holder's name differs.
  if (playerName) {
    GameObject& label = playerName->gameObject();
    if (holder && game && game->state == CoreGame::PLAYING) {
      if (!label.activeSelf()) label.SetActive(true);
      if (playerName->text() != holder->name()) playerName->setText(holder->name());
      if (currentPlayerBlob) currentPlayerBlob->setPosition(holder->transform().position());
    } else if (label.activeSelf()) {
      label.SetActive(false);
    }
  } else if (holder && game && game->state == CoreGame::PLAYING && currentPlayerBlob) {
    currentPlayerBlob->setPosition(holder->transform().position());
  }
  if (holder) {
    const bool own = holder->isOwn();
    if (holder->state == Player::TACKLE) {
      if (!own && holder->currentAcceleration > 0.1f) rollBy(*holder);
      else stopRolling();
    } else if (own) {
      if (stickOffCentre(*this) || ControllerScript::powerEnabled) rollBy(*holder);
      else stopRolling();
    }
    host::Animator* anim = holder->animator.get();
    const Player::AnimatorParams& a = Player::params();
    auto getBool = [anim](int id) { return anim && anim->GetBool(id); };
    auto getFloat = [anim](int id) { return anim ? anim->GetFloat(id) : 0.f; };
    // Early in this action clip, before 40 percent of it has played, the ball sits exactly on
    // nodeBall; afterwards it goes back to being pulled in front of the holder.
    if (own && getBool(a.action) && getFloat(a.BlendVal) == 4 && holder->nodeBall &&
        anim->GetCurrentAnimatorStateInfo().normalizedTime < 0.4f) {
      transform().setPosition(holder->nodeBall->position());
    } else {
      // m is how far ahead of the holder the ball is carried. The order of the tests matters: for
      // the own side sprint wins over power, and the running clip counts only when neither is on.
      float m = 1;
      const bool runClip = getBool(a.moving) && getFloat(a.BlendVal) == 1;
      if (own && ControllerScript::sprintEnabled) {
        m = 1.6f;
      } else if (own && ControllerScript::powerEnabled) {
        m = 3;
        if (ring_ && ring_->activeSelf()) ring_->SetActive(false);
      } else if (!own && runClip) {
        // The rolling code above turns an opponent's ball only during a tackle, so his normal run
        // is handled here.
        rollBy(*holder);
        m = 1.5f;
      } else if (runClip) {
        m = 1.6f;
      }
      Transform& h = holder->transform();
      Vector3 target = h.position() + h.forward() * m;
      // The ball covers a share of the remaining gap per step: 0.02 s gives 0.2, a fifth. The
      // clamp keeps steps longer than 0.1 s from overshooting the target.
      float f = std::clamp(10 * host::Time::deltaTime(), 0.f, 1.f);
      transform().setPosition(Vector3::Lerp(transform().position(), target, f));
    }
  }
  // Runs for a free ball too, so the receiver list follows the footballers even when nobody has
  // possession.
  SearchNearestMyTeamPlayer();
}

// --- contacts ---

void Ball::OnCollisionEnter(const host::Collision& c) {
  float speed = c.relativeVelocity.magnitude();
  if (speed > 1 && audio_) {
    // Volume grows with the impact: a relative speed of 15 plays at 0.5.
    audio_->volume = speed / 30;
    audio_->Play();
  }
  GameObject* other = c.gameObject;
  // Only contacts with the ball above a height of 1 go on; the footballer's capsule is then
  // switched off for a second so that the ball can pass.
  if (!other || transform().position().y <= 1.0f) return;
  if (!other->CompareTag("PlayerTeam1") && !other->CompareTag("OponentTeam")) return;
  Player* p = Player::of(other);
  if (!p || !p->capsuleCollider) return;
  p->capsuleCollider->setEnabled(false);
  StartCoroutine(enablePlayerCollider(p));
}

// Takes a Ref and looks the footballer up again after the wait, because he or his collider may be
// gone by then.
host::Routine Ball::enablePlayerCollider(host::Ref<Player> player) {
  co_await host::WaitForSeconds(1);
  if (Player* p = player.get())
    if (p->capsuleCollider) p->capsuleCollider->setEnabled(true);
}
