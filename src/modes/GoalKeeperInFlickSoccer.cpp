/*
 * Times and shapes the free-kick keeper's save, places it before the shot and runs the turns up to
 * the final result. A shot event opens the dive logic: each physics step measures where the ball
 * will cross, feeds the animators and starts the save clip once the ball is close enough in time.
 * The finish event closes it and moves the match on through delayed calls by name. _isShootEnd and
 * _isJumped gate the dive, while judging_ and finalized_ gate the turns.
 */
#include "modes/GoalKeeperInFlickSoccer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "host/engine.h"
#include "host/log.h"
#include "host/physics/rigidbody.h"
#include "host/prefs.h"
#include "host/texture.h"
#include "match/CoreLevels.h"
#include "modes/FreeKickManager.h"
#include "modes/GoalKeeperHorizontalFly.h"
#include "modes/RunAfter.h"
#include "modes/Shoot.h"
#include "modes/SwitchCamera.h"
#include "shell/Screens.h"
#include "state/ControllerScript.h"
#include "state/GameConstants.h"
#include "state/GameModeManager.h"
#include "state/PrefKeys.h"

using host::Log;
using host::Vector3;
using State = FreeKickManager::FreeKickState;

host::Ref<GoalKeeperClone> GoalKeeperClone::share;
host::Ref<GoalKeeperInFlickSoccer> GoalKeeperInFlickSoccer::share;
host::Event<> GoalKeeperInFlickSoccer::EventBallHitGK;

namespace {

const int kDirection = host::Animator::StringToHash("direction");
const int kDistance = host::Animator::StringToHash("distance");
const int kHeight = host::Animator::StringToHash("height");

bool inSave(const host::Animator& a) {
  // These two names are the states doJump plays, so they have to change together.
  std::string_view s = a.currentStateName();
  return s == "save" || s == "save center";
}

// By Country value.
constexpr std::array<const char*, 8> kCountryNames = {"Brazil",  "Croatia", "Mexico",    "Spain",
                                                      "Germany", "France",  "Argentina", "England"};
const char* countryName(GoalKeeperInFlickSoccer::Country c) {
  const auto i = static_cast<size_t>(c);
  // A value outside the table, negative ones included since they turn into huge indexes, falls
  // back to the first name.
  return i < kCountryNames.size() ? kCountryNames[i] : kCountryNames[0];
}

}  // namespace

void GoalKeeperClone::OnDestroy() {
  if (share.get() == this) share = nullptr;
}

// Invoke and the animation clips reach these methods by name, so the strings must match theirs.
// Two of the names lead to reset().
GoalKeeperInFlickSoccer::GoalKeeperInFlickSoccer() {
  exposeMethod("reset", [this] { reset(); });
  exposeMethod("onAnimEnd_Idle", [this] { reset(); });
  exposeMethod("nextTurn", [this] { nextTurn(); });
  exposeMethod("Finalize", [this] { Finalize(); });
  exposeMethod("waitForSeconds", [this] { waitForSeconds(); });
  exposeMethod("OnAnimatorIK", [this] { onAnimatorIK(); });
  exposeMethod("UpdateIK", [this] { UpdateIK(); });
}

void GoalKeeperInFlickSoccer::Awake() {
  share = this;
  _cachedTrans = &transform();
  _animator = GetComponent<host::Animator>();
}

void GoalKeeperInFlickSoccer::Start() {
  Shoot::EventShoot.add(this, &GoalKeeperInFlickSoccer::eventShootBegin);
  GoalDetermine::EventFinishShoot.add(this, &GoalKeeperInFlickSoccer::eventShootFinish);
  if (BallTarget* t = BallTarget::share.get()) _ballTarget = &t->transform();
  if (GoalKeeperClone* clone = GoalKeeperClone::share.get()) _animatorSave = clone->GetComponent<host::Animator>();
  if (Shoot* ball = Shoot::share.get()) {
    _ball = &ball->transform();
    _previousPos = ball->transform().position();
  }
  // No shot is running yet, so FixedUpdate does nothing until eventShootBegin.
  _isShootEnd = true;
}

void GoalKeeperInFlickSoccer::OnDestroy() {
  Shoot::EventShoot.remove(this, &GoalKeeperInFlickSoccer::eventShootBegin);
  GoalDetermine::EventFinishShoot.remove(this, &GoalKeeperInFlickSoccer::eventShootFinish);
  if (share.get() == this) share = nullptr;
}

// ---------------- dive ----------------

void GoalKeeperInFlickSoccer::FixedUpdate() {
  if (_isShootEnd) return;
  updateFrame = true;
  evaluateTarget();
}

void GoalKeeperInFlickSoccer::evaluateTarget() {
  if (!_ballTarget || !_ball) return;
  const Vector3 target = _ballTarget->position();
  if (isEvaluateTarget) {
    const float dx = target.x - transform().position().x;
    const float mn = _minDistance, mx = _maxDistance;
    // Sideways distance scaled to 0..1, whichever side it is on: with limits 0.5 and 2.5, a target
    // 1.5 away gives 0.5. Equal limits would divide by zero and give 0.
    _distance = mx != mn ? (clampInOrder(std::fabs(dx), mn, mx) - mn) / (mx - mn) : 0.f;
    // The side as 0..1: 0 is fully toward -x, 0.5 straight ahead, 1 fully toward +x. With a
    // minimum distance of 0.5, dx = 0.25 gives 0.75, and anything beyond 0.5 saturates at 1.
    _direction = mn > 0 ? (mn + std::clamp(dx, -mn, mn)) / (2 * mn) : 0.5f;
    _height = _maxHeight != _minHeight
                  ? (std::clamp(target.y, _minHeight, _maxHeight) - _minHeight) / (_maxHeight - _minHeight)
                  : 0.f;
  }
  const auto* body = _ball->gameObject().GetComponent<host::Rigidbody>();
  const Vector3 ballAt = body ? body->position() : _ball->position();
  // The animators follow the target only until the ball reaches z = 0; later values would bend a
  // save that is already decided.
  if (updateParams && ballAt.z < 0) setParams();
  if (_isJumped) return;
  const host::Animator* timing = _animatorSave ? _animatorSave.get() : _animator.get();
  // Length of the clip in the clone's current state, or in the keeper's own without a clone,
  // scaled by the delay factor. With no animator it counts as 1 second.
  _jumpDuration = (timing ? timing->GetCurrentAnimatorStateInfo(0).length : 1.f) * _delayFactor;
  _speedBall = body ? body->velocity().z : 0.f;
  // A ball that is still or coming back has no arrival time, and this also keeps zero out of the
  // division below.
  if (_speedBall <= 0) return;
  _timeLeftForBallToReachEndPoint = (target.z - ballAt.z) / _speedBall;
  // Waits until the remaining flight fits in the jump. With a jump of 0.8 seconds and a ball at
  // speed 20, 20 units away is 1 second and too early; at 11 units, 0.55 seconds are left and the
  // dive starts.
  if (_timeLeftForBallToReachEndPoint < 0 || _timeLeftForBallToReachEndPoint > _jumpDuration) return;
  _isJumped = true;
  // The later the dive starts, the further into the clip it begins: in the case above 0.8 - 0.55 =
  // 0.25, times the predict factor.
  _startTime = (_jumpDuration - _timeLeftForBallToReachEndPoint) * _predictFactor;
  doJump(_startTime);
}

void GoalKeeperInFlickSoccer::setParams() {
  if (!_animator || !_animator->enabled()) return;
  // Both animators get the same values, so that the clone's save, which supplies the timing,
  // matches the visible one.
  for (host::Animator* a : {_animator.get(), _animatorSave.get()}) {
    if (!a) continue;
    if (_updateDirection) a->SetFloat(kDirection, _direction);
    a->SetFloat(kDistance, _distance);
    // The flag reads backwards: 1 means not touched yet. After a touch the height is frozen.
    if (_isTouchedTheBall == 1) a->SetFloat(kHeight, _height);
  }
}

void GoalKeeperInFlickSoccer::doJump(float startTime) {
  if (!_animator) return;
  // A late dive starts at the clip's end at the latest, so that no pass of it is played twice.
  _animator->Play(_distance < 0.1f ? "save center" : "save", 0, std::clamp(startTime, 0.f, 1.f));
  // Asks Update to record the clip length once, when the save state has become current.
  isShot = true;
}

void GoalKeeperInFlickSoccer::Update() {
  if (!_animator) return;
  std::string_view s = _animator->currentStateName();
  if (s == "idle" || s == "move left" || s == "move right") {
    updateParams = true;
    _updateDirection = true;
  } else if (s == "save" || s == "save center") {
    // In a save the distance and height may still follow the ball, but the direction is locked,
    // since switching sides in mid-dive would show. States other than these and the idle and
    // moving ones lock everything.
    if (isShot) {
      isShot = false;
      trueLength = _animator->GetCurrentAnimatorStateInfo(0).length;
    }
    updateParams = true;
    _updateDirection = false;
  } else {
    updateParams = false;
    _updateDirection = false;
  }
}

float GoalKeeperInFlickSoccer::computeHitWeight() const {
  if (!_animator || !_ballTarget || !_ball || !inSave(*_animator)) return 0;
  const Vector3 target = _ballTarget->position();
  // A ball crossing at 2.5 or higher gets no reach of the hands at all.
  if (target.y >= 2.5f) return 0;
  const float t = _animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
  // The factors multiply, so the pull drops to zero as soon as one of them does: the clip curve,
  // the touch flag or the curve over the ball's z distance to the target.
  return clipHitWeight.Evaluate(t) * static_cast<float>(_isTouchedTheBall) *
         distanceWeight.Evaluate(std::fabs(target.z - _ball->position().z));
}

void GoalKeeperInFlickSoccer::onAnimatorIK() {
  if (!_animator || !_ballTarget) return;
  hitWeight = computeHitWeight();
  const Vector3 target = _ballTarget->position();
  _animator->SetIKPosition(host::AvatarIKGoal::LeftHand, target);
  _animator->SetIKPosition(host::AvatarIKGoal::RightHand, target);
  // The two hands share the weight by side: at direction 0.5 both get hitWeight * _weight, at 1
  // the left gets double and the right none.
  _animator->SetIKPositionWeight(host::AvatarIKGoal::LeftHand, _direction * 2 * hitWeight * _weight);
  _animator->SetIKPositionWeight(host::AvatarIKGoal::RightHand, (1 - _direction) * 2 * hitWeight * _weight);
}

void GoalKeeperInFlickSoccer::LateUpdate() {
  // FixedUpdate sets the flag, so several physics steps in one frame still cost one refresh here.
  if (!updateFrame) return;
  updateFrame = false;
  hitWeight = computeHitWeight();
}

void GoalKeeperInFlickSoccer::UpdateIK() { hitWeight = computeHitWeight(); }

void GoalKeeperInFlickSoccer::OnCollisionEnter(const host::Collision& c) {
  if (!c.gameObject || !c.gameObject->CompareTag("Ball")) return;
  // Zero marks the touch and switches the hand reach off through computeHitWeight until reset().
  _isTouchedTheBall = 0;
  if (!_isShootEnd) EventBallHitGK.raise();
}

// ---------------- placement ----------------

void GoalKeeperInFlickSoccer::reset() {
  _isTouchedTheBall = 1;
  // Marked as already jumped so that no dive starts before eventShootBegin clears it.
  _isJumped = true;
  if (_animator) _animator->Play("idle");
  placeGK();
  // Has to come after placeGK(), because placed() takes the keeper's current x as its home.
  if (GoalKeeperHorizontalFly* fly = GoalKeeperHorizontalFly::share.get()) fly->placed();
}

void GoalKeeperInFlickSoccer::placeGK() {
  if (!_ball)
    if (Shoot* ball = Shoot::share.get()) _ball = &ball->transform();
  const GoalDetermine* judge = GoalDetermine::share.get();
  if (!_ball || !judge || !judge->poleLeft || !judge->poleRight) return;
  const Vector3 b3 = _ball->position(), l3 = judge->poleLeft->position(), r3 = judge->poleRight->position();
  const host::Vector2 B{b3.x, b3.z}, L{l3.x, l3.z}, R{r3.x, r3.z};
  const float toLeft = (L - B).magnitude(), toRight = (R - B).magnitude();
  constexpr float kTiny = 1e-4f;
  if (toLeft < kTiny || toRight < kTiny) {
    Log::Debug("Keeper kept in place: the ball lies on a post");
    return;
  }
  const float c = toRight / toLeft;
  // The point on the goal line where the bisector of the angle between the posts, seen from the
  // ball, meets it. With the left post 10 away and the right 20, c = 2 and P = (R + 2L) / 3, a
  // third of the way from the left post.
  const host::Vector2 P = (R + L * c) / (c + 1);
  // The y of these flat vectors holds the world's z.
  const float d = P.y - B.y;
  if (std::fabs(d) < kTiny) {
    Log::Debug("Keeper kept in place: the ball lies on the goal line");
    return;
  }
  // Fraction of the way from the ball to P at which the keeper's z is reached: ball at -20, P at 0
  // and keeper line at -1 give 0.95. The clamp keeps the keeper between the two, and the height
  // sinks along with it, to -0.2375 here.
  const float e = std::clamp((_goalKeeperZ - B.y) / d, 0.f, 1.f);
  const Vector3 at{B.x + (P.x - B.x) * e, -0.25f * e, B.y + d * e};
  if (auto* body = GetComponent<host::Rigidbody>()) body->setPosition(at);
  else transform().setPosition(at);
}

void GoalKeeperInFlickSoccer::setUniform(Country country) {
  const std::string path = host::str("Uniform/UniformFootball_", countryName(country));
  host::TextureRef texture = host::Resources::Load<host::Texture>(path);
  // A missing picture leaves the current shirt on.
  if (!texture) {
    Log::Warning(host::str("No keeper shirt at ", path));
    return;
  }
  if (_matGK) _matGK->setMainTexture(texture);
}

// ---------------- turns and result ----------------

GoalKeeperInFlickSoccer::Turn GoalKeeperInFlickSoccer::whoseTurn() const {
  const FreeKickManager* manager = FreeKickManager::share.get();
  if (finalized_ || !manager) return Turn::None;
  switch (manager->state) {
    case State::OnlySave: return turnCount < 10 ? Turn::Computer : Turn::None;
    // Between a judged duel shot and nextTurn() the turn belongs to nobody, so no kick can be
    // claimed in the pause.
    case State::ShootAndSave: return judging_ ? Turn::None : duelTurn_;
    case State::GameOver: return Turn::None;
    default: return turnCount < 10 ? Turn::Player : Turn::None;
  }
}

void GoalKeeperInFlickSoccer::eventShootBegin() {
  _isJumped = false;
  _isShootEnd = false;
}

void GoalKeeperInFlickSoccer::eventShootFinish(bool, GoalDetermine::_Area) {
  _isShootEnd = true;
  if (finalized_) return;
  const FreeKickManager* manager = FreeKickManager::share.get();
  if (manager && manager->state == State::ShootAndSave) {
    judging_ = true;
    // The duel counts its turns in nextTurn(), not here, so at 9 or more the match ends and below
    // that the next turn follows.
    Invoke(turnCount > 8 ? "Finalize" : "nextTurn", 3);
    return;
  }
  ++turnCount;
  if (turnCount >= 10 && !GameConstants::matchWin) Invoke("Finalize", 2);
}

void GoalKeeperInFlickSoccer::nextTurn() {
  if (finalized_) return;
  ++turnCount;
  GoalKeeperHorizontalFly* fly = GoalKeeperHorizontalFly::share.get();
  SwitchCamera* cameras = SwitchCamera::share.get();
  // The parity of _count alternates the sides: odd gives the computer's kick, even the player's.
  if (_count % 2 != 0) {
    if (fly) fly->setIsAIControl(false);
    if (cameras) cameras->setIsFront(false);
    host::Ref<GoalKeeperInFlickSoccer> self(this);
    // The keeper may be destroyed during the 2 seconds, so the reference is tested again before
    // use.
    RunAfter::runAfter(gameObject(), [self] {
      if (self) self->DoShootAI();
    }, 2);
    Log::Debug("opponent turn ");
    duelTurn_ = Turn::Computer;
  } else {
    if (fly) fly->setIsAIControl(true);
    if (cameras) cameras->setIsFront(true);
    Log::Debug("my turn ");
    duelTurn_ = Turn::Player;
  }
  ++_count;
  // Reopens the turn last, once control, camera and duelTurn_ agree on the side.
  judging_ = false;
}

void GoalKeeperInFlickSoccer::DoShootAI() {
  if (FreeKickManager* manager = FreeKickManager::share.get())
    if (manager->playerKick)
      if (auto* a = manager->playerKick->GetComponent<host::Animator>()) a->setSpeed(1);
  if (ShootAI* ai = ShootAI::shareAI.get()) ai->shoot(ShootAI::Direction::Both, 0.4f, 0.4f);
}

void GoalKeeperInFlickSoccer::Finalize() {
  // Delayed calls may overlap; without this guard a win would be recorded and counted twice.
  if (finalized_) return;
  finalized_ = true;
  FreeKickManager* manager = FreeKickManager::share.get();
  if (manager && manager->FootballCore) manager->FootballCore->SetActive(false);
  const GoalDetermine* judge = GoalDetermine::share.get();
  const int m = judge ? judge->myGoal : 0, o = judge ? judge->oponentGoal : 0;
  const State state = manager ? manager->state : State::OnlyShoot;
  // The level's target: own goals for the shooting variants, saves for the keeping one.
  const CoreLevels* levels = CoreLevels::instance.get();
  // At least 1, so that a level with target 0, or none loaded, can't be won without a goal or
  // save.
  const int target = std::max(levels && levels->cur_PenaltyLevel ? levels->cur_PenaltyLevel->matchGoal : 1, 1);
  int outcome = 0;  // 1 won, -1 lost, 0 a drawn duel
  // Just the duel can be drawn: 3 to 3 gives 0, while 3 own goals against a target of 4 is a loss
  // in a shooting variant.
  if (state == State::ShootAndSave) outcome = m > o ? 1 : m < o ? -1 : 0;
  else if (state == State::OnlySave) outcome = (judge ? judge->saves : 0) >= target ? 1 : -1;
  else outcome = m >= target ? 1 : -1;
  if (outcome > 0) {
    GameConstants::matchWin = true;
    Log::Debug("you win ");
    GameConstants::winner = GameConstants::Winner::PLAYER;
    ControllerScript::recordAMatchWon();
    GameConstants::countWinTowardsPlayerLevel();
  } else if (outcome < 0) {
    Log::Debug("you lose ");
    GameConstants::winner = GameConstants::Winner::AI;
    // A loss resets this stored count and saves at once; a draw leaves it as it is.
    host::Prefs::SetInt(keys::ContinounsMatchedWon, 0);
    host::Prefs::Save();
  } else {
    Log::Debug("Draw ");
    GameConstants::winner = GameConstants::Winner::DRAW;
  }
  // The result is set before this call, since waitForSeconds() picks the screen by matchWin.
  Invoke("waitForSeconds", 0.1f);
}

void GoalKeeperInFlickSoccer::waitForSeconds() {
  // Other modes open no screen from here. A draw without matchWin set shares the screen of a loss.
  if (GameModeManager::mode != GameModeManager::GameMode::WORLDMAP) return;
  screens::open(GameConstants::matchWin ? "CollectCoins" : "matchendQuick");
}
