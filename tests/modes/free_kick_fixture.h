// The free-kick scene booted on a ladder level of the challenge map, with the opponent index that
// picks its variant, and steps that play or judge its shots.
#pragma once

#include "host/physics/rigidbody.h"
#include "modes/FreeKickManager.h"
#include "modes/GoalDetermine.h"
#include "modes/GoalKeeperHorizontalFly.h"
#include "modes/GoalKeeperInFlickSoccer.h"
#include "modes/GoalKeeperLevel.h"
#include "modes/Shoot.h"
#include "modes/SwitchCamera.h"
#include "practice_fixture.h"
#include "state/ControllerScript.h"
#include "state/GameConstants.h"

struct FreeKick : PracticeFixture {
  static constexpr int kWallLevel = 7;  // "Over The Wall": 3 goals, with the wall
  static constexpr int kDuelLevel = 11;  // "Flick Duel"

  FreeKickManager* manager = nullptr;
  GoalKeeperInFlickSoccer* keeper = nullptr;
  Shoot* ball = nullptr;
  GoalDetermine* judge = nullptr;

  void start(int team2, int ladderLevel = kDuelLevel) {
    GameConstants::SetCurrentChallengeToPlay(ladderLevel);
    GameModeManager::mode = GameModeManager::GameMode::WORLDMAP;
    ControllerScript::team2 = team2;
    ASSERT_TRUE(boot("FreeKickScene", "FreeKickInput"));
    manager = FreeKickManager::share.get();
    keeper = GoalKeeperInFlickSoccer::share.get();
    ball = Shoot::share.get();
    judge = GoalDetermine::share.get();
    ASSERT_TRUE(manager && keeper && ball && judge);
  }
  using Turn = GoalKeeperInFlickSoccer::Turn;
  bool frontCamera() const { return SwitchCamera::share->IsFront(); }
  int keeperLevel() const { return GoalKeeperLevel::share->_level; }
  // Runs until the condition holds; false after the seconds.
  bool until(const std::function<bool()>& done, double seconds) {
    for (int n = static_cast<int>(seconds / kDt); n > 0; --n) {
      if (done()) return true;
      step();
    }
    return done();
  }
  // The next shot, whoever takes it, judged as asked at once.
  void playShot(bool goal) {
    ASSERT_TRUE(until([&] { return keeper->whoseTurn() != Turn::None && !ball->isShooting() && (keeper->whoseTurn() == Turn::Computer || ball->acceptsFlick()); }, 12));
    if (keeper->whoseTurn() == Turn::Player) {
      ASSERT_TRUE(ball->flick({0, 400}, 0.25f));
    } else {
      ASSERT_TRUE(until([&] { return ball->isShooting(); }, 12)) << "the computer shoots";
    }
    judge->judge(goal);
  }
};
