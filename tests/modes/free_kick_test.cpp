/*
 * Plays the free-kick mode in its booted scene, from the choice of variant to the end screen. The
 * opponent index picks who shoots and how the level is won, while the ladder level decides whether
 * the wall stands. Shots come from the player's flick or the computer's timer; the judge scores
 * them from their flight or at a test's request, and the keeper keeps the turns and finalizes the
 * level. Manager, ball, keeper and judge are shared instances found again by each start, so a loop
 * calls fresh() before the next round.
 */
#include "free_kick_fixture.h"
#include "host/log.h"
#include "modes/PenaltyLevel.h"
#include "modes/RunAfter.h"
#include "shell/ChallengeLadder.h"

using State = FreeKickManager::FreeKickState;

TEST_F(FreeKick, TheOpponentIndexPicksTheVariantAndALevelSetATenthOfASecondLater) {
  struct Case {
    int team2;
    State state;
    int levelAtOnce, levelLater;  // -1: none set
    int camera;                   // 1 front, 0 back, -1 left as authored
  };
  // Index 3, for example, sets level 6 at once and level 0 after a tenth of a second. Where no
  // level is set, -1, the checks below expect the level to read 0.
  for (Case c : {Case{3, State::OnlyShoot, 6, 0, 1}, Case{6, State::OnlySave, -1, -1, 0},
                 Case{7, State::ShootWithHurdles, -1, 3, 1}, Case{10, State::ShootAndSave, 2, 1, -1},
                 Case{11, State::ShootAndSave, 3, 1, -1}, Case{13, State::ShootAndSave, 5, 1, -1},
                 Case{4, State::OnlyShoot, -1, -1, -1}}) {
    SCOPED_TRACE(c.team2);
    fresh();
    start(c.team2);
    EXPECT_EQ(manager->state, c.state);
    EXPECT_EQ(keeperLevel(), c.levelAtOnce < 0 ? 0 : c.levelAtOnce);
    EXPECT_TRUE(frontCamera());
    run(0.1);
    EXPECT_EQ(keeperLevel(), c.levelLater < 0 ? 0 : c.levelLater);
    // The scene starts with the front camera, so a camera left as authored, -1, also counts as
    // front.
    EXPECT_EQ(frontCamera(), c.camera != 0);
    // Only the saving variant still has a delayed action waiting on the manager at this point.
    EXPECT_EQ(RunAfter::pending(manager->gameObject()), c.state == State::OnlySave ? 1 : 0);
    // The dive window follows the level set last.
    EXPECT_FLOAT_EQ(keeper->_delayFactor, c.levelLater == 0 ? 0.3f : c.levelLater == 1 ? 0.7f : 1.0f);
  }
}

TEST_F(FreeKick, TheWallStandsOnlyOnALevelThatAsksForIt) {
  for (int level : {kWallLevel, kDuelLevel}) {
    SCOPED_TRACE(level);
    fresh();
    // The opponent index is 7 in both rounds, so the ladder level alone makes the difference.
    start(7, level);
    EXPECT_EQ(host::Find("Wall") != nullptr, level == kWallLevel);
  }
}

TEST_F(FreeKick, TheClockRunsFiveMatchSecondsASecondTimesTheFactorOfTheMatchLength) {
  struct Case {
    int length, factor;
  };
  // The factors fit 13 - 2 * length: 11, 7 and 1. For length 3, two seconds add 2 * 5 * 7 = 70
  // match seconds.
  for (Case c : {Case{1, 11}, Case{3, 7}, Case{6, 1}}) {
    SCOPED_TRACE(c.length);
    fresh();
    host::Prefs::SetInt("GamePlayTimeCounter", c.length);
    start(3);
    EXPECT_EQ(manager->timeFactor, c.factor);
    const float before = manager->timeMatch;
    run(2);
    EXPECT_NEAR(manager->timeMatch - before, 10.f * static_cast<float>(c.factor), 0.01f * static_cast<float>(c.factor));
  }
  // 3725 seconds are 62 minutes and 5 seconds. A factor of 0 holds the clock still during the step
  // that writes the text.
  manager->timeMatch = 3725.02f;
  manager->timeFactor = 0;
  step();
  EXPECT_EQ(manager->matchTime->text(), "62:05") << "minutes are not capped at 59";
}

TEST_F(FreeKick, AWinLeftFromAnotherLevelIsClearedAtTheStart) {
  GameConstants::matchWin = true;
  start(7, kWallLevel);
  EXPECT_FALSE(GameConstants::matchWin);
  // Ten missed shots use up the turns; the wait after them covers the delay before the level ends.
  for (int i = 0; i < 10; ++i) playShot(false);
  run(2.2);
  EXPECT_TRUE(host::Log::contains("you lose"));
  EXPECT_TRUE(host::Find("MatchEndQuick"));
}

TEST_F(FreeKick, TheComputerShootsEveryEightSecondsAndTheTenthJudgedShotEndsTheLevelOnce) {
  start(6, kWallLevel);
  std::vector<double> shots;
  bool was = false;
  const double t0 = engine->clock().time;
  for (int i = 0; i < static_cast<int>(100 / kDt); ++i) {
    step();
    const bool now = ball->isShooting() && ball->isComputerShot();
    // Only the change from resting to shooting is recorded, so a shot that lasts many steps counts
    // once.
    if (now && !was) shots.push_back(engine->clock().time - t0);
    was = now;
  }
  ASSERT_GE(shots.size(), 10u);
  // The first shot comes at 4.1 seconds, the next at 12.1 and 20.1. At that pace the tenth falls
  // at 76.1, well inside the 100 seconds played.
  for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(shots[i], 4.1 + 8.0 * static_cast<double>(i), 0.05) << i;
  EXPECT_EQ(keeper->turnCount, 10);
  EXPECT_TRUE(keeper->finalized());
  EXPECT_FALSE(manager->FootballCore->activeSelf());
  EXPECT_EQ(host::Log::count("you win") + host::Log::count("you lose"), 1);
  int endScreens = 0;
  for (host::GameObject* root : host::SceneManager::GetActiveScene().GetRootGameObjects())
    endScreens += root->name() == "CollectCoins" || root->name() == "MatchEndQuick";
  EXPECT_EQ(endScreens, 1);
  EXPECT_TRUE(manager->IsInvoking("DoShootAI")) << "the computer keeps shooting at the hidden pitch";
}

TEST_F(FreeKick, TheDuelAlternatesFromThePlayerAndEndsThreeSecondsAfterTheTenthShot) {
  start(10);
  // Waits past the variant's delayed setup before the first turn is read.
  run(0.2);
  std::string order;
  std::string cameras;
  for (int shot = 0; shot < 10; ++shot) {
    ASSERT_TRUE(until([&] { return keeper->whoseTurn() != Turn::None && !ball->isShooting(); }, 12)) << shot;
    const bool mine = keeper->whoseTurn() == Turn::Player;
    order += mine ? 'P' : 'C';
    cameras += frontCamera() ? 'F' : 'B';
    // The keeper is steered by the player exactly in the turns when the computer shoots.
    EXPECT_EQ(GoalKeeperHorizontalFly::share->playerSteers(), !mine);
    playShot(mine);  // the player scores, the computer misses
  }
  EXPECT_EQ(order, "PCPCPCPCPC");
  EXPECT_EQ(cameras, "FBFBFBFBFB");
  EXPECT_FALSE(keeper->finalized());
  // 2.9 seconds are just short of the delay, and the 0.2 after them carry it past 3.
  run(2.9);
  EXPECT_FALSE(keeper->finalized());
  run(0.2);
  EXPECT_TRUE(keeper->finalized());
}

TEST_F(FreeKick, EachVariantIsWonByItsOwnRule) {
  struct Case {
    int team2, level;
    int mine, theirs, saves;
    bool won;
    GameConstants::Winner winner;
    const char* screen;
  };
  using W = GameConstants::Winner;
  // With index 3 or 7 three goals win, and with 6 three saves of the ten shots, even with 7
  // conceded. The duels are won by scoring more; a draw has its own winner value but counts as not
  // won.
  const Case cases[] = {
      {3, kWallLevel, 3, 0, 0, true, W::PLAYER, "CollectCoins"},   {3, kWallLevel, 2, 0, 0, false, W::AI, "MatchEndQuick"},
      {7, kWallLevel, 3, 0, 0, true, W::PLAYER, "CollectCoins"},   {7, kWallLevel, 2, 0, 0, false, W::AI, "MatchEndQuick"},
      {6, kWallLevel, 0, 7, 3, true, W::PLAYER, "CollectCoins"},   {6, kWallLevel, 0, 8, 2, false, W::AI, "MatchEndQuick"},
      {10, kDuelLevel, 3, 2, 0, true, W::PLAYER, "CollectCoins"},  {13, kDuelLevel, 3, 2, 0, true, W::PLAYER, "CollectCoins"},
      {11, kDuelLevel, 4, 3, 0, true, W::PLAYER, "CollectCoins"},  {11, kDuelLevel, 2, 2, 0, false, W::DRAW, "MatchEndQuick"},  {11, kDuelLevel, 1, 4, 0, false, W::AI, "MatchEndQuick"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.team2 << " " << c.mine << "-" << c.theirs << " saves " << c.saves);
    fresh();
    start(c.team2, c.level);
    // The score is written straight into the judge, so no shot has to be played to reach it.
    judge->myGoal = c.mine;
    judge->oponentGoal = c.theirs;
    judge->saves = c.saves;
    keeper->Finalize();
    // The second call must do nothing, or a win would be counted twice in "MatchedWon".
    keeper->Finalize();
    run(0.2);
    EXPECT_EQ(GameConstants::matchWin, c.won);
    EXPECT_EQ(GameConstants::winner, c.winner);
    EXPECT_EQ(host::Prefs::GetInt("MatchedWon", 0), c.won ? 1 : 0);
    EXPECT_TRUE(host::Find(c.screen));
  }
}

TEST_F(FreeKick, NoEndScreenOutsideTheChallengeMap) {
  start(3);
  // Changed only after the start, because start() sets the map mode itself.
  GameModeManager::mode = GameModeManager::GameMode::PENALTY;
  keeper->Finalize();
  run(0.5);
  EXPECT_FALSE(host::Find("CollectCoins") || host::Find("MatchEndQuick"));
}

TEST_F(FreeKick, FlicksAreTakenOnlyOnThePlayersTurnWithTheBallAtRest) {
  start(3, kWallLevel);
  run(0.2);
  // A swipe of 60 gives a height of (60 - 100) / 200 = -0.2, so the ball would not rise.
  EXPECT_FALSE(ball->flick({0, 60}, 0.2f)) << "too short to leave the ground";
  ASSERT_TRUE(ball->flick({30, 450}, 0.25f));
  EXPECT_FALSE(ball->flick({0, 400}, 0.25f)) << "a shot is in flight";
  ASSERT_TRUE(until([&] { return !judge->awaiting(); }, 5));
  EXPECT_FALSE(ball->flick({0, 400}, 0.25f)) << "the ball is not placed again yet";
  ASSERT_TRUE(until([&] { return ball->acceptsFlick(); }, 3));
  // The refused flicks used up no turn.
  EXPECT_EQ(keeper->turnCount, 1);
  // The keeping variant never takes the player's flicks.
  fresh();
  start(6, kWallLevel);
  run(0.2);
  EXPECT_FALSE(ball->flick({0, 400}, 0.25f));
  EXPECT_FALSE(host::Find("ShotPanel"));
  EXPECT_TRUE(host::Find("KeeperPanel"));
}

TEST_F(FreeKick, AFlickGoesWhereTheSwipePoints) {
  start(3, kWallLevel);
  run(0.2);
  ball->placeAt({2, 0, -20});
  step();
  // DX / DY of the distance to the side, (DY - 100) / 200 higher, paced by the swipe.
  ASSERT_TRUE(ball->flick({-40, 400}, 0.25f));
  const host::Vector3 aim = BallTarget::share->transform().position();
  EXPECT_NEAR(aim.x, 0, 1e-4f);
  EXPECT_NEAR(aim.y, 0.11f + 1.5f, 1e-4f);
  run(0.3);
  EXPECT_NEAR(BallTarget::share->transform().position().x, 0, 0.1f) << "the crossing point follows the flight";
}

TEST_F(FreeKick, ADelayedActionRunsOnceOnItsOwnObjectAndAnOwnersActionsCanBeDropped) {
  host::GameObject* owner = host::GameObject::Create("Owner");
  int runs = 0;
  RunAfter::runAfter(*owner, [&] { ++runs; }, 0.5f);
  // Adding 10 and not 1 makes it visible in the sum which of the two actions ran.
  RunAfter::runAfter(*owner, [&] { runs += 10; }, 2);
  EXPECT_EQ(RunAfter::pending(*owner), 2);
  run(0.4);
  EXPECT_EQ(runs, 0);
  run(0.2);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(RunAfter::pending(*owner), 1);
  RunAfter::removeTasks(*owner);
  run(2);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(RunAfter::pending(*owner), 0);
  // The actions wait on their owner, so no helper object of that name appears in the scene.
  EXPECT_FALSE(host::Find("RunAfter"));
}

TEST_F(FreeKick, ThePlayersDiveTowardTheCueSavesAndTheKeeperStandingStillIsBeaten) {
  for (bool dive : {true, false}) {
    SCOPED_TRACE(dive);
    fresh();
    start(6, kWallLevel);
    ASSERT_TRUE(until([&] { return ball->isShooting(); }, 6));
    // One more step lets the cue for the new shot appear.
    step();
    host::GameObject* cue = host::Find("ShotCue");
    ASSERT_NE(cue, nullptr);
    const std::string text = cue->GetComponent<host::Text>()->text();
    const float dx = BallTarget::share->transform().position().x - keeper->transform().position().x;
    // The keeper faces the shooter, so a crossing point at larger x is on the player's left;
    // within 0.6 to either side the ball counts as coming straight.
    EXPECT_EQ(text, dx > 0.6f ? "The ball is flying to your left" : dx < -0.6f ? "The ball is flying to your right"
                                                                                : "The ball is flying at you");
    // Seen from behind the goal the keeper's left is the screen's left.
    if (dive) { ASSERT_TRUE(GoalKeeperHorizontalFly::share->dive(dx > 0 ? -120.f : 120.f)); }
    ASSERT_TRUE(until([&] { return !judge->awaiting(); }, 5));
    EXPECT_EQ(judge->saves, dive ? 1 : 0);
    EXPECT_EQ(judge->oponentGoal, dive ? 0 : 1);
    EXPECT_FALSE(GoalKeeperHorizontalFly::share->dive(100)) << "no shot in flight";
  }
}

TEST_F(FreeKick, TheComputerKeeperGoesForAFlickAtItButNotForOneInTheCorner) {
  struct Case {
    float aimX;
    bool goal;
  };
  for (Case c : {Case{0, false}, Case{3.3f, true}}) {
    SCOPED_TRACE(c.aimX);
    fresh();
    start(3, kWallLevel);
    run(0.2);
    ball->placeAt({0, 0, -20});
    step();
    // The swipe is worked out backwards from the aim: 3.3 / 20 * 300 = 49.5 sideways over 300 up
    // lands 3.3 to the side from a distance of 20.
    ASSERT_TRUE(ball->flick({c.aimX / 20 * 300, 300}, 0.25f));
    ASSERT_TRUE(until([&] { return !judge->awaiting(); }, 5));
    EXPECT_EQ(judge->myGoal, c.goal ? 1 : 0);
  }
}

TEST_F(FreeKick, PauseOpensOneMenuAndHoldsTheShots) {
  start(6, kWallLevel);
  manager->pauseButtonClicked();
  step();
  EXPECT_EQ(host::Time::timeScale(), 0);
  // A second press while paused must not open another menu, which is why the menus are counted.
  manager->pauseButtonClicked();
  step();
  int menus = 0;
  for (host::GameObject* root : host::SceneManager::GetActiveScene().GetRootGameObjects())
    menus += root->name() == "PauseMenu";
  EXPECT_EQ(menus, 1);
  // Longer than the 4.1 seconds before the computer's first shot, so without the pause one would
  // have been taken.
  run(10);
  EXPECT_FALSE(ball->isShooting()) << "the computer waits while paused";
}
