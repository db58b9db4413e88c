/*
 * Gives each shot at most one verdict. EventShoot arms it through onShot; then either the trigger
 * meets the ball, which is a goal, or FixedUpdate finds the shot over, which is a miss. Both paths
 * end in judge, which clears awaiting_ first, so the earlier one wins. judge then updates the
 * scores, the manager's display and the sound, tells the ball, and finally raises
 * EventFinishShoot.
 */
#include "modes/GoalDetermine.h"

#include <cmath>
#include <string>

#include "host/engine.h"
#include "host/log.h"
#include "host/physics/rigidbody.h"
#include "host/ui/image.h"
#include "match/CoreLevels.h"
#include "modes/FreeKickManager.h"
#include "modes/Shoot.h"
#include "sound/SoundEffectManager.h"
#include "state/GameStatsScript.h"

using host::Vector3;

host::Ref<GoalDetermine> GoalDetermine::share;
host::Event<bool, GoalDetermine::_Area> GoalDetermine::EventFinishShoot;

namespace {
void show(const host::Ref<host::GameObject>& g, bool on) {
  if (g) g->SetActive(on);
}
}  // namespace

GoalDetermine::GoalDetermine() {
  exposeMethod("hideEffects", [this] { hideEffects(); });
  exposeMethod("hideHint", [this] { hideHint(); });
}

void GoalDetermine::Awake() { share = this; }

void GoalDetermine::Start() { Shoot::EventShoot.add(this, &GoalDetermine::onShot); }

void GoalDetermine::OnDestroy() {
  // The event does not belong to this object, so the handler added in Start has to be taken off
  // before the object goes.
  Shoot::EventShoot.remove(this, &GoalDetermine::onShot);
  if (share.get() == this) share = nullptr;
}

void GoalDetermine::onShot() {
  awaiting_ = true;
  shotStart_ = host::Time::time();
  // Clears the previous shot's effects if their timer has not yet done so.
  hideEffects();
}

void GoalDetermine::OnTriggerEnter(host::Collider& other) {
  if (awaiting_ && other.CompareTag("Ball")) judge(true);
}

void GoalDetermine::FixedUpdate() {
  if (!awaiting_) return;
  const Shoot* ball = Shoot::share.get();
  const host::Rigidbody* body = ball ? ball->ballRigidbody.get() : nullptr;
  if (!body) return;
  const Vector3 p = body->position(), v = body->velocity();
  const bool past = p.z > 0.6f;                              // beside or over the goal
  // Both parts must hold, so a rebound within 1.5 of the goal line is not yet judged a miss by
  // this test.
  const bool back = v.z < -1 && p.z < -1.5f;                 // off the keeper, the wall or a post
  // This also applies to the first physics step after onShot, so the ball must be moving at 1.5 or
  // more by then.
  const bool still = v.magnitude() < 1.5f;                   // stopped in front of the goal
  const bool late = host::Time::time() - shotStart_ > shotTimeout;
  if (past || back || still || late) judge(false);
}

// Numbers the goal mouth 1 to 3 along the top and 4 to 6 along the bottom, by rising x; _Area must
// keep that order. With the default posts, x 1.5 gives 5.16 / 7.32 * 3 = 2.11, so third 2: area 3
// in the top half, 6 in the bottom.
GoalDetermine::_Area GoalDetermine::areaOf(Vector3 c) const {
  const float left = poleLeft ? poleLeft->position().x : -3.66f, right = poleRight ? poleRight->position().x : 3.66f;
  // Sorting lets the posts be assigned either way round.
  const float lo = std::min(left, right), hi = std::max(left, right);
  if (c.x < lo || c.x > hi || c.y < 0 || c.y > crossbarHeight) return _Area::None;
  // A ball exactly at hi would give 3, so the result is capped at 2.
  const int third = std::min(static_cast<int>((c.x - lo) / (hi - lo) * 3), 2);
  const bool top = c.y > crossbarHeight / 2;
  return static_cast<_Area>((top ? 1 : 4) + third);
}

void GoalDetermine::judge(bool isGoal) {
  if (!awaiting_ || !gameObject().activeInHierarchy()) return;
  awaiting_ = false;
  Shoot* ball = Shoot::share.get();
  const bool computer = ball && ball->isComputerShot();
  // A computer shot that misses counts as a save, whatever stopped it.
  if (isGoal) ++(computer ? oponentGoal : myGoal);
  else if (computer) ++saves;
  GameStatsScript::ownTeamGoals = myGoal;
  GameStatsScript::otherTeamGoals = oponentGoal;
  CoreLevels* levels = CoreLevels::instance.get();
  if (levels) levels->goals = myGoal;

  FreeKickManager* manager = FreeKickManager::share.get();
  if (manager) {
    auto& row = computer ? manager->ScoreOponent : manager->ScorePlayer;
    // The count before this shot is its slot in the row. Turns beyond the row's length still count
    // but set no image.
    int& count = computer ? FreeKickManager::oponentTurnsCount : FreeKickManager::playerTurnsCount;
    if (count >= 0 && count < static_cast<int>(row.size()) && row[static_cast<size_t>(count)])
      row[static_cast<size_t>(count)]->setSprite(isGoal ? manager->success : manager->fail);
    ++count;
    if (manager->team1Score) manager->team1Score->setText(std::to_string(myGoal));
    if (manager->team2Score) manager->team2Score->setText(std::to_string(oponentGoal));
    // Effects take the player's side: a goal by the computer shows LossFx, its miss Excellent.
    if (computer) show(isGoal ? manager->LossFx : manager->Excellent, true);
    else show(isGoal ? manager->GoalFx : manager->TryAgain, true);
    Invoke("hideEffects", effectSeconds);
    // myGoal already includes this shot: with matchGoal 5 and a third goal just scored, 2 are left
    // and the hint appears. Without a level left is 0, so there is no hint.
    const int left = levels && levels->cur_PenaltyLevel ? levels->cur_PenaltyLevel->matchGoal - myGoal : 0;
    if (!computer && isGoal && (left == 1 || left == 2) && manager->midChallengeInstructions) {
      if (manager->midChallengeInstructionsText)
        manager->midChallengeInstructionsText->setText(left == 2 ? "Its not that hard Just 2 Goals. "
                                                                 : "Reward is Waiting for You. ");
      manager->midChallengeInstructions->SetActive(true);
      Invoke("hideHint", hintSeconds);
    }
  }
  if (SoundEffectManager* s = SoundEffectManager::mInstance.get()) {
    if (isGoal) s->playPenaltyGoalSound();
    else s->playMetalSound();
  }
  // The fallback y of -1 lies below the goal, so a missing target yields None.
  const _Area area = areaOf(BallTarget::share ? BallTarget::share->transform().position() : Vector3{0, -1, 0});
  host::Log::Debug(host::str(computer ? "Computer" : "Player", isGoal ? " scored" : " did not score", ": ",
                             myGoal, "-", oponentGoal));
  // The ball is told before the event is raised, so listeners find it already judged.
  if (ball) ball->judged();
  EventFinishShoot.raise(isGoal, area);
}

void GoalDetermine::hideEffects() {
  if (FreeKickManager* m = FreeKickManager::share.get())
    for (const auto* fx : {&m->GoalFx, &m->LossFx, &m->TryAgain, &m->Excellent}) show(*fx, false);
}

void GoalDetermine::hideHint() {
  if (FreeKickManager* m = FreeKickManager::share.get()) show(m->midChallengeInstructions, false);
}
