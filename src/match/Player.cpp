/*
 * Moves one footballer through his states at the physics step. FixedUpdate measures the ball,
 * keeps him upright, lets his acceleration decay and then has stepState run the method for the
 * current state. Those methods turn and shift the transform directly, scaled by
 * currentAcceleration, and choose the next state through SetState. Who has the ball is shared by
 * all through the ball's owner, which a step reads to choose its branch and writes to take the
 * ball. Awake and Start come first, filling in the ball, match, speeds, bones and both squads.
 */
#include "match/Player.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "host/animation/animator.h"
#include "host/animation/bones.h"
#include "host/camera.h"
#include "host/engine.h"
#include "host/input.h"
#include "host/log.h"
#include "host/physics/collider.h"
#include "host/physics/rigidbody.h"
#include "host/random.h"
#include "match/Ball.h"
#include "match/CoreGame.h"
#include "presentation/HudButtonListener.h"
#include "sound/SoundEffectManager.h"
#include "state/ControllerScript.h"
#include "state/GameConstants.h"

using host::Transform;
using host::Vector3;

Player::ActivePlayersToMove Player::MoveNow;
std::vector<float> Player::Rand = {0, 0.5f, 1.5f};
float Player::KICk = 0;

namespace {
// Indexed by state value, so the order has to follow Player_State; a name too few would leave a
// null entry at the end.
constexpr const char* kStateNames[Player::kStateCount] = {
    "PREPARE_TO_KICK_OFF", "KICK_OFFER", "RESTING", "GO_ORIGIN", "CONTROLLING", "PASSING", "SHOOTING",
    "MOVE_AUTOMATIC", "ONE_STEP_BACK", "WAITING_TO_STOLE_BALL", "STOLE_BALL", "STOLE_BALLER", "OPONENT_ATTACK",
    "PICK_BALL", "CHANGE_DIRECTION", "SAQUE_BANDA", "SAQUE_CORNER", "TACKLE", "WAITING_FOR_PASS", "CELEBRATION",
    "CELEBRATION_WAITING", "SAD", "CORNER_KICK", "VICTORY_RUN", "FREE_KICK_PLAYER", "THROW_IN", "WALK_OUT_GROUND",
    "WALK_IN_GROUND"};

// NaN and infinity become 0 before the clamp, since a NaN would pass through it into the speeds.
float clampSkill(float v) { return std::isfinite(v) ? std::clamp(v, 0.f, 100.f) : 0.f; }
}  // namespace

const Player::AnimatorParams& Player::params() {
  using A = host::Animator;
  // Filled by position, so the order has to match the fields of AnimatorParams. The hashes are
  // computed at the first call and kept.
  static const AnimatorParams p = {
      A::StringToHash("moving"),   A::StringToHash("action"),      A::StringToHash("celebration"),
      A::StringToHash("Happy"),    A::StringToHash("idle"),        A::StringToHash("back"),
      A::StringToHash("BlendVal"), A::StringToHash("BlendAction"), A::StringToHash("Turn"),
      A::StringToHash("Blend"),    A::StringToHash("fiction"),     A::StringToHash("Shoot")};
  return p;
}

Player* Player::of(const host::GameObject* g) { return g ? g->GetComponent<Player>() : nullptr; }

const char* Player::stateName(Player_State s) {
  return s >= 0 && s < kStateCount ? kStateNames[s] : "?";
}

// Rises in a straight line with skill: 0 gives (-7 + 43) / 10 = 3.6, 50 gives 5.35 and 100 gives
// 7.1.
float Player::speedFromSkill(float v) { return ((clampSkill(v) / 10 - 2) * 3.5f + 43) / 10; }
// Flatter than the general speed: skill 0 gives 3.3 - 0.1 = 3.2, and 75 gives 5.05 - 0.1 = 4.95.
float Player::ownAttackSpeedFromSkill(float v) { return ((clampSkill(v) / 15 - 2) * 3.5f + 40) / 10 - 0.1f; }
// The take-off speed that just reaches the height, from v * v = 2 * g * h: a height of 1.25 under
// gravity 10 needs 5. Gravity is passed as a positive amount; a negative one gives NaN.
float Player::CalculateJumpSpeed(float jumpHeight, float gravity) { return std::sqrt(2 * jumpHeight * gravity); }

Player::Player() {
  exposeMethod("resetPlayerPos", [this] { resetPlayerPos(); });
  exposeMethod("playPassSound", [this] { playPassSound(); });
  exposeMethod("playKickSound", [this] { playKickSound(); });
  exposeBallActions();
  // Drawn before any object of the scene wakes, so the controller's deal at its wake wins.
  randomCelebrationPoint = static_cast<float>(host::Random::Range(2, 7));
}

bool Player::isOwn() const { return CompareTag("PlayerTeam1"); }

const char* Player::sideLabel() const { return isOwn() ? "(player's side)" : "(opponents)"; }

void Player::Awake() {
  MoveNow.add(this, &Player::activePlayerToMove);
  coreGame = CoreGame::inGame.get();
  Ball = ::Ball::share.get();
  temporallyUnselectable = false;
  animator = GetComponent<host::Animator>();
  if (nodeBall) {
    nodeAnimation = nodeBall->gameObject().GetComponent<host::Animator>();
    if (nodeAnimation) nodeAnimation->setEnabled(false);
  }
}

// The list is static and outlives the footballer, so he has to leave it or it would go on calling
// a destroyed object.
void Player::OnDestroy() { MoveNow.remove(this, &Player::activePlayerToMove); }

void Player::Start() {
  myPosition = &transform();
  // Tried again here because the match or the ball may have woken after this footballer did.
  if (!coreGame) coreGame = CoreGame::inGame.get();
  if (!Ball) Ball = ::Ball::share.get();
  float v;
  // His own side draws both speeds from one skill value; an opponent sets Speed alone and keeps
  // the playerAttackSpeed he already has.
  if (isOwn()) {
    v = GameConstants::PLAYER_PERFORMANCE_VALUE;
    playerAttackSpeed = ownAttackSpeedFromSkill(v);
  } else {
    v = GameConstants::ENEMY_SPEED_VALUE;
  }
  Speed = speedFromSkill(v);
  playerRunningSpeed = playerAttackSpeed;
  randomDistanceToShoot = host::Random::Range(10.f, 18.f);
  // The height FixedUpdate puts him back to at each step.
  altura = transform().position().y;
  hand_bone = bone = SearchHierarchyForBone(&transform(), "mixamorig:RightHand");
  if (bone) {
    // A child of the hand bone, offset to where the ball is held, so it follows the hand without
    // further work. rightHandBone is this anchor, while hand_bone stays the bone itself.
    host::GameObject* anchor = host::GameObject::Create("HandBone", bone.get());
    anchor->transform().setLocalPosition({0.01f, 0.15f, 0.15f});
    anchor->transform().setLocalScale({0.2f, 0.2f, 0.2f});
    anchor->transform().setLocalRotation(host::Quaternion::identity());
    rightHandBone = &anchor->transform();
  } else {
    host::Log::Warning("Footballer ", name(), " has no right-hand bone");
  }
  headTransform = SearchHierarchyForBone(&transform(), "mixamorig:Head");
  capsuleCollider = GetComponent<host::CapsuleCollider>();
  if (capsuleCollider) originalCapsuleHeight = capsuleCollider->height();
  // Emptied first so that a second Start does not list anyone twice. A tagged object without a
  // Player component leaves an empty entry, so users of the lists have to test each one.
  players.clear();
  opponents.clear();
  for (host::GameObject* g : host::FindGameObjectsWithTag("PlayerTeam1")) players.emplace_back(of(g));
  for (host::GameObject* g : host::FindGameObjectsWithTag("OponentTeam")) opponents.emplace_back(of(g));
  hbl = host::FindWithTag("HudButtonListener");
  opponentOriginalSpeed = 3.2f;
}

Transform* Player::SearchHierarchyForBone(Transform* current, std::string_view name) {
  return current ? host::findBone(*current, name) : nullptr;
}

// --- animation ---

bool Player::animBool(int param) const { return animator && animator->GetBool(param); }
float Player::animFloat(int param) const { return animator ? animator->GetFloat(param) : 0.f; }

void Player::playAnimation(std::string_view animName, float blendValue, float /*delayStop*/, float /*turnVal*/) {
  playAnimation(host::Animator::StringToHash(animName), blendValue);
}

void Player::playAnimation(int param, float blendValue) {
  if (!animator) return;
  const AnimatorParams& a = params();
  animator->SetBool(param, true);
  // An action has its own blend and a trigger that fires it; other animations share BlendVal.
  // Under root motion that value is shifted by 4, so a blend of 1 is stored as 5, and code reading
  // it back has to allow for this.
  if (param == a.action) {
    animator->SetFloat(a.BlendAction, blendValue);
    animator->SetTrigger(a.fiction);
  } else {
    animator->SetFloat(a.BlendVal, animator->applyRootMotion() ? blendValue + 4 : blendValue);
  }
}

void Player::stopAnimation(std::string_view boolState) { stopAnimation(host::Animator::StringToHash(boolState)); }

void Player::stopAnimation(int param) {
  if (animator) animator->SetBool(param, false);
}

void Player::Reposo() {
  if (animBool(params().moving)) stopAnimation(params().moving);
}

void Player::SelectWalkOrPlay(float result) {
  // Up to and including 0.5 he walks; above it he runs, or sprints while the shared sprint flag is
  // set.
  playAnimation(params().moving, result <= 0.5f ? 0.f : (ControllerScript::sprintEnabled ? 2.f : 1.f));
}

void Player::SelectTurnOrPlay(Vector3 v) {
  if (!animator) return;
  // The first test wins where both would hold: (1, 0, 1) gives 0.5, and so does (-1, 0, -1)
  // through its z. A vector with neither x nor z leaves the turn as it was.
  if (v.x > 0 || v.z < 0) animator->SetFloat(params().Turn, 0.5f);
  else if (v.x < 0 || v.z > 0) animator->SetFloat(params().Turn, -0.5f);
}

void Player::playRestAnimation() { (void)animBool(params().idle); }

void Player::PlayCelebrationAnimation() {
  int b = host::Random::Range(0, 7);
  // Holds him to one celebration until the flag is cleared again; the draw above it is made even
  // when nothing is played.
  if (celebCompleted) return;
  stopAnimation(params().moving);
  playAnimation(params().celebration, static_cast<float>(b));
  celebCompleted = true;
}

// --- movement ---

void Player::moveForward(float s) {
  Transform& t = transform();
  t.setPosition(t.position() + t.forward() * (host::Time::deltaTime() * s));
}

void Player::lookAtFlat(Vector3 p) {
  Transform& t = transform();
  p.y = t.position().y;
  if ((p - t.position()).sqrMagnitude() > 1e-10f) t.LookAt(p);
}

// Turns by a quarter of the remaining angle times 30 per second and slows him for sharp turns. At
// 90 degrees c is 22.5, so currentAcceleration is multiplied by 0.875 and a step of 0.02 s turns
// him 13.5 degrees.
void Player::TurnControlPlayer(Vector3 target) {
  Transform& t = transform();
  float a = Vector3::Angle(t.forward(), target - t.position());
  float c = a / 4;
  currentAcceleration *= 1 - std::min(c / 180, 0.5f);
  float side = t.InverseTransformPoint(target).x > 0 ? 1.f : -1.f;
  t.Rotate(Vector3::up(), side * c * host::Time::deltaTime() * 30, Transform::Space::World);
}

void Player::PlayerComeBack() {
  currentAcceleration += accelerationValue * host::Time::deltaTime();
  TurnControlPlayer(initialPosition);
  playAnimation(params().moving, ControllerScript::sprintEnabled ? 2.f : 1.f);
  moveForward(Speed * currentAcceleration);
}

void Player::MoveInsideLimits(float distBall) {
  Transform& t = transform();
  Vector3 pos = t.position();
  Vector3 toBall = ::Ball::share ? ::Ball::share->transform().position() - pos : Vector3{};
  // With the ball on top of him there is no direction, and the zero vector leaves the goal at his
  // home position.
  Vector3 dir = toBall.magnitude() < host::kEpsilon ? Vector3{} : toBall.normalized();
  // The goal is his home position moved towards the ball by the full distance he may stray, so he
  // leans to the ball's side without leaving his area.
  Vector3 P = initialPosition + dir * maxDistanceFromPosition;
  Vector3 L;
  if (distBall > 5) L = t.InverseTransformPoint(P);
  else if (distBall > 2 && distBall < 5) L = t.InverseTransformPoint(pos);
  else L = P;
  if (L.magnitude() < 1.5f) {
    timeToRemove = 0;
    // No acceleration is added here, so the decay in FixedUpdate runs it down and he coasts to a
    // stop before resting.
    if (currentAcceleration > 0) {
      moveForward(2 * Speed * currentAcceleration);
      SelectWalkOrPlay(currentAcceleration);
    } else {
      Reposo();
    }
    return;
  }
  if (distBall > 5) TurnControlPlayer(P);
  currentAcceleration += accelerationValue * host::Time::deltaTime();
  SelectWalkOrPlay(currentAcceleration);
  moveForward(stamina * Speed * currentAcceleration);
}

// --- events and helpers ---

host::Routine Player::WaitAndPrint(float seconds) {
  // Suspends this routine alone; the physics steps go on, and stepKickOffer finds the flag at a
  // later one.
  co_await host::WaitForSeconds(seconds);
  isWaitFor3SecondsComplete = true;
}

void Player::resetPlayerPos() {
  if (coreGame) coreGame->SetState(CoreGame::KICK_OFF);
}

void Player::playPassSound() {
  auto* source = GetComponent<host::AudioSource>();
  // Pass and kick share one audio source, so a sound asked for while another is playing is
  // dropped, not queued.
  if (ControllerScript::isSoundOn() && source && !source->isPlaying() && passSound) source->PlayOneShot(passSound);
}

void Player::playKickSound() {
  auto* source = GetComponent<host::AudioSource>();
  if (ControllerScript::isSoundOn() && source && !source->isPlaying() && kickSound) source->PlayOneShot(kickSound);
}

// The pass follow-up: once the pass has been taken, this footballer stops following it.
void Player::activePlayerToMove() {
  if (Ball && Ball->owner && Ball->lastBallOwner && activePlayer) MoveNow.remove(this, &Player::activePlayerToMove);
}

// Fills the rectangle for a footballer of the player's side who holds the ball; otherwise it
// returns false and leaves the output untouched. The y is flipped against the camera's height,
// with 1080 standing in without a camera, and the width stays from 10 to 40: a barPosition of 64
// gives 40.
bool Player::powerBarRect(host::Rect& out) const {
  if (!holdsBall() || !isOwn()) return false;
  float h = 1080;
  if (host::Camera* cam = host::Camera::main()) h = static_cast<float>(cam->pixelHeight);
  out = {posBar.x - 30, h - posBar.y, host::mathf::Clamp(barPosition, 10.f, 40.f), 10};
  return true;
}

bool Player::holdsBall() const { return Ball && Ball->owner.get() == &gameObject(); }

// --- the physics step ---

void Player::FixedUpdate() {
  CoreGame* game = coreGame.get();
  ::Ball* ball = Ball.get();
  // Leaves before any timer or state moves, so a replay resumes play where it stopped.
  if (game && game->isReplayPlaying) return;
  // Several step methods use the ball without testing it and rely on this return.
  if (!ball) return;
  const float dt = host::Time::deltaTime();
  Transform& t = transform();
  // Measured before he moves, so the steps that use it see the distance at the start of this
  // physics step.
  PlayerAndBallDistance = Vector3::Distance(t.position(), ball->transform().position());

  // Power bar while the player holds shoot.
  if (holdsBall() && isOwn() && ball->inputPlayer.get() == &gameObject() && ball->timeShootButtonPressed > 0 &&
      (ball->pressiPhoneShootButton || host::Input::GetKey(host::KeyCode::X)) && !(game && game->sideTrigger))
    barPosition = std::min(std::floor(ball->timeShootButtonPressed * 128), 100.f);

  if (GameConstants::headerPlayerCheck) headerStep();

  // Upright, at the start height.
  Vector3 p = t.position();
  if (p.y != altura) t.setPosition({p.x, altura, p.z});
  host::Quaternion q = t.rotation();
  if (q.x != 0 || q.z != 0) t.setRotation(host::Quaternion::Euler(0, t.eulerAngles().y, 0));

  // The throw-in hold.
  if (game && game->sideTrigger) game->ballTransformToHand = true;
  // The match's flag is common to all footballers; the action animation at blend 2 picks out the
  // one who carries the ball.
  if (game && game->ballTransformToHand && rightHandBone && animBool(params().action) && animFloat(params().BlendAction) == 2)
    ball->transform().setPosition(rightHandBone->position());

  // Pass follow-up.
  if (shouldGetPass) {
    timeSpan += dt;
    if (!MoveNow.empty()) activePlayerToMove();
    // The follow-up ends when the chosen receiver has the ball, or after 1.5 s if he does not get
    // it.
    if (timeSpan > 1.5f || (activePlayer && ball->owner.get() == &activePlayer->gameObject())) {
      shouldGetPass = false;
      timeSpan = 0;
    }
  }

  // Takes off 1 per second before the state adds its own gain, so a state that adds nothing lets
  // him slow down within a second. The upper limit is applied here alone, so the value may pass 1
  // slightly during a step.
  currentAcceleration = std::clamp(currentAcceleration - dt, 0.f, 1.f);
  stepState();
  timeToBeSelectable -= dt;
  if (timeToBeSelectable < 0) temporallyUnselectable = false;
}

void Player::stepState() {
  switch (state) {
    case KICK_OFFER: stepKickOffer(); break;
    case GO_ORIGIN: stepGoOrigin(); break;
    case CONTROLLING: stepControlling(); break;
    case OPONENT_ATTACK:
      // An opponent with the ball stands still in this state while a throw-in is under way.
      if (!isOwn() && !(coreGame && coreGame->state == CoreGame::THROW_IN)) Case_Oponent_Attack();
      break;
    case SHOOTING: stepShooting(); break;
    case MOVE_AUTOMATIC: stepMoveAutomatic(); break;
    case WAITING_TO_STOLE_BALL: stepWaitingToSteal(); break;
    case STOLE_BALL: stepStealBall(); break;
    case PICK_BALL: stepPickBall(); break;
    case TACKLE: stepTackle(); break;
    case WAITING_FOR_PASS: stepWaitingForPass(); break;
    case THROW_IN: stepThrowIn(); break;
    case VICTORY_RUN: stepVictoryRun(); break;
    case CELEBRATION:
      PlayCelebrationAnimation();
      SetState(CELEBRATION_WAITING);
      break;
    case CELEBRATION_WAITING:
      // Goes back once the animation's bool is cleared; whether another celebration starts there
      // depends on celebCompleted.
      if (!animBool(params().celebration)) SetState(CELEBRATION);
      break;
    case WALK_OUT_GROUND:
      playAnimation(params().moving, 3);
      if (animator) animator->SetFloat(params().Turn, 0);
      if (groundEntryGatePosition) lookAtFlat(groundEntryGatePosition->position());
      moveForward(Speed * 0.3f);
      break;
    case WALK_IN_GROUND:
      playAnimation(params().moving, 3);
      moveForward(Speed * 0.3f);
      break;
    case SAD: stopAnimation(params().moving); break;
    case RESTING:
      if (Ball) lookAtFlat(Ball->transform().position());
      Reposo();
      break;
    case PREPARE_TO_KICK_OFF:
      stopAnimation(params().celebration);
      stopAnimation(params().action);
      stopAnimation(params().moving);
      if (Ball) lookAtFlat(Ball->transform().position());
      break;
    case PASSING:
      // A pass is the action at blend 0; once the bool falls or another action takes over, he
      // returns to free movement.
      if (!animBool(params().action) || animFloat(params().BlendAction) != 0) SetState(MOVE_AUTOMATIC);
      break;
    default:
      break;
  }
}

void Player::stepKickOffer() {
  CoreGame* game = coreGame.get();
  bool pressed = Ball && (Ball->bPassButton || Ball->bShootButton);
  // The player's side waits for a button, an opponent for the flag that WaitAndPrint raises after
  // 3 s.
  if (pressed || (!isOwn() && isWaitFor3SecondsComplete)) {
    playAnimation(params().action, 0);
    SetState(PASSING);
    isWaitFor3SecondsComplete = false;
    if (game && game->state == CoreGame::TRAINING_MODE) {
      host::Log::Debug(".... in training mode player ", name());
      if (HudButtonListener* hud = HudButtonListener::share.get()) hud->tutorialKickOff();
      // The call goes by name, so it is made only where such a method has been registered.
      if (hasMethod("joyStickActivate")) Invoke("joyStickActivate", 0.1f);
    }
    if (game) game->SetState(CoreGame::KICK_OFF);
  } else if (!isOwn()) {
    StartCoroutine(WaitAndPrint(3));
  }
}

void Player::stepGoOrigin() {
  currentAcceleration += accelerationValue * host::Time::deltaTime();
  SelectWalkOrPlay(currentAcceleration);
  // Taken before the move, so arriving within 1 of home is noticed at the next step.
  float homeDistance = transform().InverseTransformPoint(initialPosition).magnitude();
  TurnControlPlayer(initialPosition);
  moveForward(Speed * currentAcceleration);
  if (homeDistance < 1) SetState(RESTING);
}

void Player::stepControlling() {
  if (isOwn() && !animBool(params().action)) Case_Controlling();
  // He takes a ball without an owner within 0.8; one held by anybody is left alone here.
  if (isOwn() && Ball && !Ball->owner && PlayerAndBallDistance <= 0.8f) {
    timeToWaitStole = 0;
    Ball->owner = &gameObject();
  }
}

void Player::stepShooting() {
  bool action = animBool(params().action);
  float blendAction = animFloat(params().BlendAction), blendVal = animFloat(params().BlendVal);
  // The shot lasts while the action plays with its blend at 1, or with BlendVal at 2 or 4. The
  // button time is cleared at the end so that the next shot does not start with this one's power.
  if (!action || (blendAction != 1 && blendVal != 2 && blendVal != 4)) {
    if (Ball) Ball->timeShootButtonPressed = 0;
    SetState(MOVE_AUTOMATIC);
  }
}

void Player::stepWaitingToSteal() {
  Transform& t = transform();
  Vector3 b = t.InverseTransformPoint(Ball->transform().position());
  float len = b.magnitude();
  // The sideways share of the direction to the ball, from -1 to 1. A ball straight to his right
  // gives 1 and a turn of 20 degrees in this step; one straight ahead gives 0.
  inputSteer = len < 1e-5f ? 0.f : b.x / len;
  t.Rotate(Vector3::up(), 20 * inputSteer, Transform::Space::World);
  if (host::GameObject* holder = Ball->owner.get()) {
    stopAnimation(params().celebration);
    stopAnimation(params().Happy);
    stopAnimation(params().moving);
    // The limit is a squared distance, so he backs away from a holder within about 1.73.
    if ((holder->transform().position() - t.position()).sqrMagnitude() <= 3) moveForward(-4);
  }
}

void Player::stepStealBall() {
  const float dt = host::Time::deltaTime();
  if (capsuleCollider) capsuleCollider->setHeight(originalCapsuleHeight);
  currentAcceleration += accelerationValue * dt;
  destination = Ball->transform().position();
  TurnControlPlayer(destination);
  SelectWalkOrPlay(currentAcceleration);
  moveForward(Speed * currentAcceleration);
  float f = std::clamp(stamina / STAMINA_DIVIDER, STAMINA_MIN, STAMINA_MAX);
  host::GameObject* holder = Ball->owner.get();
  bool ownHolds = holder && holder->CompareTag("PlayerTeam1");
  if (!isOwn() && ownHolds) {
    // This comes on top of the move above. With Speed 6, playerRunningSpeed 3, f 1 and full
    // acceleration he covers 6 + 18 / 1.5 = 18 per second.
    moveForward(f * playerRunningSpeed * Speed / 1.5f);
    // Measured afresh because he has moved twice since PlayerAndBallDistance was taken.
    if (Vector3::Distance(transform().position(), Ball->transform().position()) <= 0.8f) {
      timeToWaitStole = 3;
      playAnimation(params().action, 3);
      if (SoundEffectManager* s = SoundEffectManager::mInstance.get()) s->playSkitSound();
      SetState(TACKLE);
      host::Log::Debug("slide tackle ", sideLabel(), " ", name());
    }
  } else if (!isOwn() && !holder) {
    if (PlayerAndBallDistance <= 0.4f) {
      timeToWaitStole = 0;
      Ball->owner = &gameObject();
    }
  } else {
    // Reached by the player's side, and by an opponent whose own side has the ball.
    moveForward(Speed * f * playerRunningSpeed);
  }
  // After a tackle has begun the ball still belongs to the other side, so this does not overwrite
  // TACKLE.
  if (!isOwn() && holdsBall()) SetState(OPONENT_ATTACK);
}

void Player::stepTackle() {
  tackleTime += host::Time::deltaTime();
  if (animBool(params().action) && animFloat(params().BlendAction) == 3) {
    // The lower limit keeps the slide moving after his acceleration has run out.
    moveForward(std::clamp(currentAcceleration, 0.5f, 1.f));
    return;
  }
  tackleTime = 0;
  Reposo();
  temporallyUnselectable = false;
  SetState(isOwn() ? MOVE_AUTOMATIC : STOLE_BALL);
}

void Player::stepWaitingForPass() {
  const float dt = host::Time::deltaTime();
  timeToFinishWaitForPass -= dt;
  if (timeToFinishWaitForPass < 0) {
    SetState(MOVE_AUTOMATIC);
    // Refilled as the wait ends, so the next one starts with its full time.
    timeToFinishWaitForPass = periodTimeToFinishWaitForPass;
  }
  float side = transform().InverseTransformPoint(Ball->transform().position()).x > 0 ? 1.f : -1.f;
  transform().Rotate(Vector3::up(), side * dt * 180, Transform::Space::World);
}

void Player::stepThrowIn() {
  stopAnimation(params().moving);
  if (animator) animator->SetFloat(params().BlendVal, 0);
  host::Log::Debug("blend value ", animator ? std::string_view(animator->name()) : std::string_view("(none)"));
  if (ballInHand) {
    // Runs once per throw-in, as ballInHand is cleared below: the body is given back to the
    // physics and the ball starts from the hand.
    if (Ball->BallRigidbody) Ball->BallRigidbody->setIsKinematic(false);
    if (rightHandBone) Ball->transform().setPosition(rightHandBone->position());
    if (coreGame && coreGame->center) lookAtFlat(coreGame->center->position());
    ballInHand = false;
  }
}

void Player::stepMoveAutomatic() {
  timeToWaitStole = 0;
  // The state changes now, but the rest of this step still moves him as before; the attack begins
  // at the next one.
  if (holdsBall() && CompareTag("OponentTeam")) SetState(OPONENT_ATTACK);
  timeToRemove += host::Time::deltaTime();
  // Outside his area he heads straight home, and the ball's place counts again once he is back
  // inside.
  if (Vector3::Distance(transform().position(), initialPosition) > maxDistanceFromPosition) {
    PlayerComeBack();
    return;
  }
  MoveInsideLimits(Vector3::Distance(transform().position(), Ball->transform().position()));
}

void Player::stepPickBall() {
  playAnimation(params().moving, 1);
  // A single lunge, as the state is left at once: 0.24 forward in a step of 0.02 s.
  moveForward(12);
  SetState(isOwn() ? MOVE_AUTOMATIC : OPONENT_ATTACK);
}

void Player::stepVictoryRun() {
  CoreGame* game = coreGame.get();
  host::GameObject* last = Ball->lastBallOwner.get();
  // The side of the last holder decides where the run goes, so without one nobody sets off.
  if (!game || !last) return;
  bool ownScorer = last->CompareTag("PlayerTeam1");
  if (!ownScorer && !last->CompareTag("OponentTeam")) return;
  Transform* targetT = nullptr;
  Vector3 target;
  int kind = GameConstants::randomCelebration;
  if (kind == 1) {
    targetT = game->center.get();
    if (!targetT) return;
    target = targetT->position();
  } else if (kind == 2) {
    target = initialPosition;
  } else {
    // The half-time flag swaps the two spots: a scorer of the player's side runs to the player's
    // spot while it is off and to the opponents' while it is on.
    bool playerSpot = ownScorer ? !game->isHalfTime : game->isHalfTime;
    targetT = playerSpot ? game->playerCelebrationPosition.get() : game->opponentCelebrationPosition.get();
    if (!targetT) return;
    target = targetT->position();
  }
  // An opponent's goal with kind 1 or 2 stops the run at 3; in the other cases each footballer
  // stops at his own drawn distance, which spreads the group out.
  float radius = (kind == 1 || kind == 2) && !ownScorer ? 3.f : randomCelebrationPoint;
  float before = transform().InverseTransformPoint(target).magnitude();
  TurnControlPlayer(target);
  moveForward(7.5f);
  playAnimation(params().moving, 1);
  if (before < radius) SetState(CELEBRATION_WAITING);
}
