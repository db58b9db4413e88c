/*
 * Steps a goalkeeper through one state per physics step, with the animator and the contact
 * callbacks pushing him between states. In the usual flow stepResting sees a near ball,
 * stepStealBall runs it down, GET_BALL pins it to the hand while waitToPass counts, and
 * stepPassHand waits for the throw clip before sending him home. Dives arrive from outside as JUMP
 * or STRAIGHT; OnCollisionEnter marks a catch in despeje and stepDive acts on it. Movement shares
 * currentAcceleration, a speed factor that the steps raise and FixedUpdate drains. Start must have
 * run first, because the steps use the bones, collider and ball it looks up.
 */
#include "match/GoalKeeper.h"

#include <algorithm>

#include "host/animation/animator.h"
#include "host/audio.h"
#include "host/engine.h"
#include "host/log.h"
#include "host/physics/collider.h"
#include "host/physics/rigidbody.h"
#include "host/random.h"
#include "match/Ball.h"
#include "match/CoreGame.h"
#include "match/Player.h"
#include "sound/SoundEffectManager.h"
#include "state/GameConstants.h"

using host::GameObject;
using host::Transform;
using host::Vector3;

// Static, so both keepers share it: an Awake of either clears it and waitToPass sets it.
bool GoalKeeper::keeperThrow = false;
// The strings must match the animator's parameter names exactly. playAnimation and stopAnimation
// reach the same parameters by text instead of by id.
int GoalKeeper::idWalk = host::Animator::StringToHash("walk");
int GoalKeeper::idBlend = host::Animator::StringToHash("Blend");
int GoalKeeper::idThrow = host::Animator::StringToHash("throw");
int GoalKeeper::idJumpLeft = host::Animator::StringToHash("JumpLeft");
int GoalKeeper::idJumpRight = host::Animator::StringToHash("JumpRight");
int GoalKeeper::idStraight = host::Animator::StringToHash("Straight");
int GoalKeeper::idShoot = host::Animator::StringToHash("shoot");
int GoalKeeper::idAction = host::Animator::StringToHash("action");
int GoalKeeper::idSpeedM = host::Animator::StringToHash("SpeedM");

namespace {
// Indexed by the state's number, so the order must follow GoalKeeper_State; a state added there
// needs its name at the same place here.
constexpr const char* kStateNames[GoalKeeper::kStateCount] = {
    "RESTING", "GO_ORIGIN_GOALKEEPER", "GO_ON_SPOT", "STOLE_BALL", "PICK_BALL",
    "GET_BALL", "PASS_HAND", "JUMP", "STRAIGHT", "GOAL_KICK"};
// A dive that meets the shot: "catch" or "parry".
void logSave(const host::GameObject& keeper, const char* how) {
  host::Log::Debug("keeper save ", keeper.CompareTag("GoalKeeper") ? "(player's side) " : "(opponents) ",
                             keeper.name(), ": ", how);
}
}

const char* GoalKeeper::stateName(int s) { return s >= 0 && s < kStateCount ? kStateNames[s] : "?"; }

GoalKeeper::GoalKeeper() {
  // Callbacks are registered by name, so renaming one breaks whoever calls it by that string. The
  // two kick events just raise kickState; the impulse itself waits for the next FixedUpdate, which
  // keeps the force inside the physics step.
  exposeMethod("_eventHitGround", [this] {
    if (audio_ && hitGround) audio_->PlayOneShot(hitGround);
  });
  exposeMethod("GoalKeeperKickEvent", [this] { kickState = true; });
  exposeMethod("GoalKeeperKickEvent2", [this] { kickState = true; });
}

bool GoalKeeper::isOwn() const { return gameObject().CompareTag("GoalKeeper"); }

// --- animator ---

bool GoalKeeper::animBool(int id) const { return animator && animator->GetBool(id); }
// Without an animator the reads give false or 0 and the writes do nothing, so callers need no
// check of their own.
float GoalKeeper::animFloat(int id) const { return animator ? animator->GetFloat(id) : 0.f; }
void GoalKeeper::setAnimBool(int id, bool v) {
  if (animator) animator->SetBool(id, v);
}
void GoalKeeper::setAnimFloat(int id, float v) {
  if (animator) animator->SetFloat(id, v);
}
void GoalKeeper::playAnimation(std::string_view name) {
  if (animator) animator->SetBool(name, true);
}
void GoalKeeper::stopAnimation(std::string_view name) {
  if (animator) animator->SetBool(name, false);
}
// The blend is written before the bool, so the clip's variant is already chosen when the bool
// turns on.
void GoalKeeper::startNewAnimation(std::string_view name, float blendValue) {
  setAnimFloat(idBlend, blendValue);
  playAnimation(name);
}
void GoalKeeper::SelectWalkOrPlay(float x) {
  // Snaps the blend to one of two values: 0.5 gives 0, 0.51 gives 1. The throw uses the same
  // parameter, and stepPassHand compares it with exactly 1.
  setAnimFloat(idBlend, x > 0.5f ? 1.f : 0.f);
  setAnimBool(idWalk, true);
}
void GoalKeeper::clearDives() {
  setAnimBool(idStraight, false);
  setAnimBool(idJumpRight, false);
  setAnimBool(idJumpLeft, false);
}

// --- life cycle ---

void GoalKeeper::Awake() {
  animator = GetComponent<host::Animator>();
  keeperThrow = false;
  // Has to happen before Start, which stores the shifted position as the spot he returns to.
  setKeeperPositions();
}

void GoalKeeper::setKeeperPositions() {
  Transform& t = transform();
  Vector3 p = t.position();
  if (isOwn()) p.z += (50 - GameConstants::PLAYER_DEFENCE_VALUE) / 100;
  else p.z -= (50 - GameConstants::ENEMY_DEFENCE_VALUE) / 100;
  t.setPosition(p);
}

void GoalKeeper::Start() {
  Transform& t = transform();
  // The height he starts at; FixedUpdate puts him back on it every step.
  altura = t.position().y;
  audio_ = GetComponent<host::AudioSource>();
  hand_bone = SearchHierarchyForBone(&t, "mixamorig:RightHand");
  head_bone = SearchHierarchyForBone(&t, "mixamorig:Head");
  if (!hand_bone) {
    host::Log::Error(name(), " has no bone mixamorig:RightHand; a held ball sits at his body");
    // Falling back to his own transform keeps hand_bone non-null, which ballToHand relies on
    // because it does not check it.
    hand_bone = &t;
  }
  capsuleCollider = GetComponent<host::CapsuleCollider>();
  if (capsuleCollider) radiusCapsule = capsuleCollider->radius();
  else host::Log::Error(name(), " has no body collider; he neither saves nor is pushed");
  if (!coreGame) coreGame = CoreGame::inGame;
  if (!Ball) Ball = ::Ball::share;
  if (!centro_campo && coreGame) centro_campo = coreGame->center;
  if (!centro_campo) host::Log::Error(name(), " has no centre spot; he throws towards his own facing");
  // Both are copies of the start position. The walk home, rest and the walk-back in waitToPass aim
  // at initial_Position.
  initial_Position = rest_Position = t.position();
  state = RESTING;
  players.clear();
  oponents.clear();
  for (GameObject* g : host::FindGameObjectsWithTag("PlayerTeam1")) players.emplace_back(Player::of(g));
  for (GameObject* g : host::FindGameObjectsWithTag("OponentTeam")) oponents.emplace_back(Player::of(g));
}

// Depth-first search that tests the node itself before its children and returns the first match,
// or null when the name is nowhere below.
Transform* GoalKeeper::SearchHierarchyForBone(Transform* current, std::string_view name) {
  if (!current) return nullptr;
  if (current->name() == name) return current;
  for (Transform* c : current->children())
    if (Transform* hit = SearchHierarchyForBone(c, name)) return hit;
  return nullptr;
}

int GoalKeeper::matchState() const { return coreGame ? coreGame->state : CoreGame::PLAYING; }

bool GoalKeeper::holdsBall() const { return Ball && Ball->owner.get() == &gameObject(); }

void GoalKeeper::setUpright() {
  if (!capsuleCollider) return;
  // Direction 1 is the capsule's Y axis and 0 its X axis, so standing and lying differ by axis and
  // centre while the radius stays the same.
  capsuleCollider->setDirection(1);
  capsuleCollider->setCenter(kUprightCentre);
}

void GoalKeeper::setLying(float height) {
  if (!capsuleCollider) return;
  capsuleCollider->setDirection(0);
  // With a radius of 0.3 the centre stays between 0.4 and 2, so a requested height of -0.2 becomes
  // 0.4. The lower bound must not exceed the upper one, so the radius may be at most 1.9.
  capsuleCollider->setCenter({0, std::clamp(height, radiusCapsule + kLowDiveLift, kHighestDive), 0});
}

void GoalKeeper::ballToHand() {
  ::Ball* ball = Ball.get();
  if (!ball) return;
  ball->transform().SetPositionAndRotation(hand_bone->position(), hand_bone->rotation());
  if (host::Rigidbody* rb = ball->BallRigidbody.get()) {
    // Both velocities are zeroed before the body turns kinematic, so no old motion is left to
    // carry on when a throw or kick frees it.
    rb->setVelocity({});
    rb->setAngularVelocity({});
    rb->setIsKinematic(true);
  }
  ball->owner = &gameObject();
}

// Touches position and state alone; the hold timer, the speed factor and the ball's owner stay as
// they were.
void GoalKeeper::rest(bool atStartSpot) {
  if (atStartSpot) transform().setPosition(initial_Position);
  state = RESTING;
}

// --- movement ---

void GoalKeeper::moveForward(float s) {
  Transform& t = transform();
  // The real speed is s times currentAcceleration: moveForward(4) at a factor of 0.5 covers 2
  // units a second.
  t.setPosition(t.position() + t.forward() * (s * host::Time::deltaTime() * currentAcceleration));
}

void GoalKeeper::lookAtFlat(Vector3 p) {
  Transform& t = transform();
  // The target is raised or lowered to his own height so that he turns without tilting. A target
  // within about 0.00001 units is skipped, since it gives no direction to face.
  Vector3 at{p.x, t.position().y, p.z};
  if ((at - t.position()).sqrMagnitude() > 1e-10f) t.LookAt(at);
}

void GoalKeeper::TurnControlPlayer(Vector3 target) {
  Transform& t = transform();
  Vector3 fwd = t.forward(), dir = target - t.position();
  // A quarter of the angle to the target drives both the turn and the slowdown. At 90 degrees a is
  // 22.5 and f is 0.125, so the speed factor drops to 0.875 of itself and he turns at 22.5 * 25 =
  // 562.5 degrees a second. The turn eases off as he lines up.
  float a = fwd.sqrMagnitude() * dir.sqrMagnitude() < 1e-15f ? 0.f : Vector3::Angle(fwd, dir) * 0.25f;
  float f = a / 180;
  currentAcceleration *= f < 0 ? 1.f : 1 - std::min(f, 0.5f);
  // Positive local x means the target is on his right, and a positive turn about the up axis goes
  // right.
  float side = t.InverseTransformPoint(target).x > 0 ? 1.f : -1.f;
  t.Rotate(Vector3::up(), side * a * host::Time::deltaTime() * 25, Transform::Space::World);
}

// --- the physics step ---

void GoalKeeper::FixedUpdate() {
  // A replay freezes the whole machine, timers and a pending kick included; kickState stays raised
  // until play resumes.
  if (coreGame && coreGame->isReplayPlaying) return;
  if (kickState) kickShootEvent();
  Transform& t = transform();
  Vector3 p = t.position();
  // Height and tilt are reset before the state runs, so neither contacts nor a clip's root motion
  // can leave him raised or leaning. Just his yaw survives.
  if (p.y != altura) t.setPosition({p.x, altura, p.z});
  t.setRotation(host::Quaternion::Euler(0, t.eulerAngles().y, 0));
  // The factor drains by 1 a second and is held to 0..1 here, ahead of any movement. A state must
  // add more than that to speed up: accelerationValue 3 gives a net gain of 2 a second.
  currentAcceleration -= host::Time::deltaTime();
  currentAcceleration = currentAcceleration < 0 ? 0.f : std::min(currentAcceleration, 1.f);
  // The step methods below use Ball without checking it, so this test has to stay in front of the
  // switch.
  if (!Ball) return;
  switch (state) {
    case RESTING: stepResting(); break;
    case GO_ORIGIN_GOALKEEPER: stepGoOrigin(false); break;
    case GO_ON_SPOT: stepGoOrigin(true); break;
    case STOLE_BALL: stepStealBall(); break;
    case PICK_BALL: stepPickBall(); break;
    // The ball is pinned to the hand again each step, since he may be walking while he waits.
    case GET_BALL:
      ballToHand();
      waitToPass();
      break;
    case PASS_HAND: stepPassHand(); break;
    case JUMP:
    case STRAIGHT: stepDive(); break;
    // Nothing else happens here; GKActionSMB moves him during the kick and sets RESTING when its
    // clip ends.
    case GOAL_KICK: setAnimBool(idWalk, false); break;
    default: break;
  }
}

void GoalKeeper::stepResting() {
  setAnimBool(idWalk, false);
  clearDives();
  Vector3 b = Ball->transform().position();
  lookAtFlat(b);
  int m = matchState();
  // During these corner states he watches the ball but starts no rush.
  if (m >= CoreGame::CORNER_CHASING && m <= CoreGame::CORNER_DONE) return;
  setUpright();
  float d = Vector3::Distance(transform().position(), b);
  // At exactly kRushDistance he stays at rest, and stepStealBall gives up just beyond it. A ball
  // he already holds starts no rush either.
  if (d >= kRushDistance) {
    stoleSpeed = 5;
  } else if (!holdsBall()) {
    stoleSpeed = 10;
    state = STOLE_BALL;
  }
}

void GoalKeeper::stepGoOrigin(bool onSpot) {
  const float dt = host::Time::deltaTime();
  if (!onSpot) {
    // This does not return, so the walk below still runs in this step and reaching the spot can
    // replace PICK_BALL with RESTING.
    if (holdsBall()) state = PICK_BALL;
    // While a side dive's bool is still set he does not walk, and the body collider is left as the
    // dive placed it.
    if (animBool(idJumpRight) || animBool(idJumpLeft)) return;
    if (host::Rigidbody* rb = Ball->BallRigidbody.get()) rb->setIsKinematic(false);
    if (capsuleCollider) {
      capsuleCollider->setEnabled(true);
      capsuleCollider->setCenter(kUprightCentre);
    }
  }
  originTime += dt;
  SelectWalkOrPlay(currentAcceleration);
  if (!coreGame || !coreGame->CheckIfGKisFlying(&gameObject())) TurnControlPlayer(initial_Position);
  moveForward(4);
  currentAcceleration += accelerationValue * dt;
  // Arrival is within 0.03 units or after 1.5 seconds of walking, so a blocked keeper does not
  // walk for ever. GO_ON_SPOT has no next state of its own: he stays in it with the walk switched
  // off.
  if (transform().InverseTransformPoint(initial_Position).magnitude() < 0.03f || originTime > 1.5f) {
    originTime = 0;
    if (onSpot) setAnimBool(idWalk, false);
    else state = RESTING;
  }
}

void GoalKeeper::stepStealBall() {
  const float dt = host::Time::deltaTime();
  // Lowered here so that the next dive's watchdog counts until its clip reports that it has begun.
  jumpState = false;
  Vector3 b = Ball->transform().position();
  float d = Vector3::Distance(transform().position(), b);
  int m = matchState();
  if (m == CoreGame::CORNER || m == CoreGame::CORNER_CHASING) state = GO_ORIGIN_GOALKEEPER;
  if (d > kRushDistance) {
    state = GO_ORIGIN_GOALKEEPER;
    return;
  }
  // This is where a catch ends up: stepDive leaves the ball in his hand, then moves to STOLE_BALL,
  // and the next step finds it owned and close and starts the hold. During GOAL this branch is
  // closed.
  if (d <= 3 && holdsBall() && m != CoreGame::GOAL) {
    state = GET_BALL;
    host::Log::Debug("shoot ball: Gr", d);
    return;
  }
  GameObject* holder = Ball->owner.get();
  // Against a ball someone else holds he gains 6 a second, against a loose one 6 *
  // accelerationValue, which is 18 by default. He also cannot pick it up on this path, because it
  // returns before the reach test.
  if (holder && holder != &gameObject()) {
    TurnControlPlayer(b);
    SelectWalkOrPlay(currentAcceleration);
    moveForward(stoleSpeed);
    currentAcceleration += 6 * dt;
    return;
  }
  if (host::Rigidbody* rb = Ball->BallRigidbody.get())
    if (rb->isKinematic()) rb->setIsKinematic(false);
  TurnControlPlayer(b);
  SelectWalkOrPlay(currentAcceleration);
  moveForward(stoleSpeed);
  currentAcceleration += 6 * accelerationValue * dt;
  // The distance is taken in his local space, so his scale counts. GET_BALL then claims the ball
  // through ballToHand on the next step.
  if (transform().InverseTransformPoint(b).magnitude() < 1) state = GET_BALL;
}

void GoalKeeper::stepPickBall() {
  clearDives();
  if (matchState() == CoreGame::CORNER) state = GO_ORIGIN_GOALKEEPER;
  if (capsuleCollider) capsuleCollider->setCenter(kUprightCentre);
  SelectWalkOrPlay(currentAcceleration);
  // The later assignment wins: an owned ball sets RESTING, but one within reach still goes to
  // GET_BALL below.
  if (Ball->owner) state = RESTING;
  Vector3 b = Ball->transform().position();
  lookAtFlat(b);
  moveForward(stoleSpeed);
  currentAcceleration += 2 * accelerationValue * host::Time::deltaTime();
  if (transform().InverseTransformPoint(b).magnitude() < 1) state = GET_BALL;
}

void GoalKeeper::stepPassHand() {
  if (centro_campo) lookAtFlat(centro_campo->position());
  // Ownership is renewed until the throw bool drops, which covers a contact ending in between.
  Ball->owner = &gameObject();
  // waitToPass set the bool and the blend together. A cleared bool with the blend still at 1
  // therefore means the clip has finished with the throw, and he can let go and walk home.
  if (!animBool(idThrow) && animFloat(idBlend) == 1) {
    if (Ball->owner.get() == &gameObject()) Ball->owner = nullptr;
    state = GO_ORIGIN_GOALKEEPER;
  }
}

void GoalKeeper::stepDive() {
  checkJump_StraightState();
  // A caught ball follows the hand through the rest of the dive.
  if (despeje) ballToHand();
  // The animator bools, not the state, tell whether the dive still plays. Once they clear, a catch
  // first goes through waitToPass and drops despeje; the step after that finds no catch and moves
  // to STOLE_BALL.
  bool diving = state == JUMP ? animBool(idJumpRight) || animBool(idJumpLeft) : animBool(idStraight);
  if (diving) return;
  if (despeje) waitToPass();
  else state = STOLE_BALL;
  setUpright();
  despeje = false;
}

void GoalKeeper::checkJump_StraightState() {
  // jumpState is raised by NewSmb when the dive clip starts. If that does not happen within
  // kDiveWatchdog seconds, clearing the bools here lets stepDive leave the dive in this same step.
  if (jumpState) {
    timeInJumpState = 0;
    return;
  }
  timeInJumpState += host::Time::deltaTime();
  if (timeInJumpState > kDiveWatchdog) {
    clearDives();
    setUpright();
  }
}

void GoalKeeper::waitToPass() {
  const float dt = host::Time::deltaTime();
  if (host::Rigidbody* rb = Ball->BallRigidbody.get()) rb->setIsKinematic(true);
  // Run on every step of the hold, so footballers of both sides are kept in automatic movement
  // until the throw.
  auto toAutomatic = [](const std::vector<host::Ref<Player>>& list) {
    for (const auto& p : list)
      if (p) p->SetState(Player::MOVE_AUTOMATIC);
  };
  toAutomatic(players);
  toAutomatic(oponents);
  timeToWaitForThrow += dt;
  setAnimBool(idWalk, false);
  if (timeToWaitForThrow > kHoldTime) {
    setAnimFloat(idBlend, 1);
    setAnimBool(idThrow, true);
    // Reset as the throw starts, so the next hold counts from zero.
    timeToWaitForThrow = 0;
    state = PASS_HAND;
    if (host::Rigidbody* rb = Ball->BallRigidbody.get()) rb->setIsKinematic(true);
    keeperThrow = true;
    return;
  }
  // Between 1.5 and 2.3 seconds of the hold he walks back towards his spot, if he is at least 0.5
  // away. JUMP is excluded because stepDive also calls this method straight after a catch.
  if (timeToWaitForThrow > 1.5f && timeToWaitForThrow <= 2.3f && state != JUMP &&
      transform().InverseTransformPoint(initial_Position).magnitude() >= 0.5f) {
    if (!coreGame || !coreGame->CheckIfGKisFlying(&gameObject())) lookAtFlat(initial_Position);
    startNewAnimation("walk", 0);
    moveForward(4);
    currentAcceleration += accelerationValue * dt;
  }
}

// --- the throw ---

GameObject* GoalKeeper::SearchPlayerNearBall(const std::vector<host::Ref<Player>>& arrayPlayers) const {
  if (!Ball) return nullptr;
  GameObject* best = nullptr;
  // Nearest to the ball wins, and the first listed wins a tie. A candidate must be closer than
  // 1000, active, selectable and more than 2 units in front of the keeper; otherwise the result is
  // null.
  float bound = 1000;
  for (const auto& ref : arrayPlayers) {
    Player* p = ref.get();
    if (!p || !p->gameObject().activeInHierarchy() || p->temporallyUnselectable) continue;
    GameObject* g = &p->gameObject();
    float d = Ball->localDistance(g->transform().position());
    if (d < bound && transform().InverseTransformPoint(g->transform().position()).z > 2) {
      bound = d;
      best = g;
    }
  }
  return best;
}

Vector3 GoalKeeper::SetPlayerToPassWithHand() {
  const auto& side = isOwn() ? players : oponents;
  GameObject* receiver = SearchPlayerNearBall(side);
  // With no suitable receiver, the first existing footballer of his side is taken, even one behind
  // him. With an empty side the aim falls back to the centre spot, then to a point 10 units ahead.
  if (!receiver)
    for (const auto& g : side)
      if (g) {
        receiver = &g->gameObject();
        break;
      }
  if (!receiver) {
    host::Log::Warning(name(), " has nobody of his side to throw to; he throws towards the centre");
    if (centro_campo) return centro_campo->position();
    return transform().position() + transform().forward() * 10;
  }
  if (Player* p = receiver->GetComponent<Player>()) {
    p->SetState(Player::WAITING_FOR_PASS);
    if (p->isOwn() && Ball) p->transform().LookAt(Ball->transform().position());
  }
  return receiver->transform().position();
}

void GoalKeeper::kickShootEvent() {
  // Lowered first, so one event gives one kick even when there is no ball.
  kickState = false;
  ::Ball* ball = Ball.get();
  if (!ball) return;
  if (host::Rigidbody* rb = ball->BallRigidbody.get()) {
    // A kinematic body ignores forces, so it must be freed before the impulse. With a 0.02 second
    // step, a kickspeed of 4000 gives 80 forward, plus 50 upward; the random torque varies the
    // spin.
    rb->setIsKinematic(false);
    rb->AddForce(transform().forward() * (kickspeed * host::Time::fixedDeltaTime()) + Vector3{0, 50, 0},
                 host::ForceMode::Impulse);
    rb->AddTorque({host::Random::Range(-1000.f, 1000.f), host::Random::Range(-1000.f, 1000.f),
                   host::Random::Range(-1000.f, 1000.f)});
  }
  ball->owner = nullptr;
}

// --- contacts ---

void GoalKeeper::OnCollisionEnter(const host::Collision& c) {
  GameObject* other = c.gameObject;
  if (!other) return;
  if (other->CompareTag("PlayerTeam1") || other->CompareTag("OponentTeam")) {
    // A footballer he runs into pushes him out along the flattened contact normal until the
    // contact lies just outside his radius. With radius 0.3 and the contact 0.2 from the centre he
    // moves 0.15. A vertical normal gives no direction and is skipped, but he loses his speed in
    // either case.
    if (currentAcceleration > 0 && c.contactCount() > 0 && capsuleCollider) {
      const host::ContactPoint& cp = c.GetContact(0);
      Vector3 n{cp.normal.x, 0, cp.normal.z};
      Vector3 centre = capsuleCollider->bounds().center;
      Vector3 gap{cp.point.x - centre.x, 0, cp.point.z - centre.z};
      if (n.sqrMagnitude() > 1e-10f) {
        Transform& t = transform();
        t.setPosition(t.position() + n.normalized() * (radiusCapsule - gap.magnitude() + 0.05f));
      }
    }
    currentAcceleration = 0;
    return;
  }
  if (!other->CompareTag("Ball") || !Ball) return;
  host::Rigidbody* rb = Ball->BallRigidbody.get();
  float speed = c.relativeVelocity.magnitude();
  // The save sound needs a free ball arriving faster than 2; collecting it in STOLE_BALL or
  // letting it go in PASS_HAND stays silent.
  if (rb && !rb->isKinematic() && state != STOLE_BALL && state != PASS_HAND && speed > 2) {
    if (audio_ && kick) audio_->PlayOneShot(kick);
    if (SoundEffectManager* s = SoundEffectManager::mInstance.get()) s->goodSaveSound();
  }
  if (coreGame) coreGame->lastTouched = &gameObject();
  // Once caught, further contacts in the same dive must not turn the catch into a parry.
  if (despeje || !rb) return;
  if (state == JUMP) {
    // In a side dive the impact speed decides: 5 or less is a catch, anything faster a parry.
    despeje = speed <= 5;
    logSave(gameObject(), despeje ? "catch" : "parry");
    Vector3 h = coreGame ? coreGame->ballvelocity * 0.5f : Vector3{};
    Vector3 n = c.contactCount() > 0 ? c.GetContact(0).normal.normalized() : Vector3{};
    // Mirrors half the stored velocity about the contact normal. For (0,0,20) and normal (0,0,-1),
    // h is (0,0,10) and the ball leaves at (0,0,-10). After a catch, ballToHand zeroes this on the
    // next dive step.
    rb->setVelocity(h - n * (2 * Vector3::Dot(h, n)));
  } else if (state == STRAIGHT) {
    // A straight dive catches at any speed.
    despeje = true;
    logSave(gameObject(), "catch");
  }
}

// When the ball leaves his collider he gives up ownership, but not if somebody else has claimed it
// meanwhile.
void GoalKeeper::OnCollisionExit(const host::Collision& c) {
  if (c.gameObject && c.gameObject->CompareTag("Ball") && Ball && Ball->owner.get() == &gameObject())
    Ball->owner = nullptr;
}
