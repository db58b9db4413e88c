// Half time, the change of ends, full time and the result, a simulated match, and the challenge
// level's checks.
#include "match_fixture.h"

#include "competitions/RoundUpMenuListener.h"
#include "host/physics/collider.h"
#include "host/ui/ui.h"
#include "modes/MatchLevel.h"
#include "modes/PenaltyLevel.h"
#include "presentation/ScorerTimeHUD.h"
#include "services/AchievementManager.h"
#include "services/AdConstants.h"
#include "shell/ChallengeLadder.h"
#include "shell/CutSceneStates.h"
#include "state/GameModeManager.h"
#include "state/GameStatsScript.h"
#include "state/PrefKeys.h"

using host::Vector3;
using Mode = GameModeManager::GameMode;
using Winner = GameConstants::Winner;

namespace {

// The order matters in these tests: the end templates are registered before the match loads, and a
// challenge level is chosen with useLevel before load(), because loading is when the level is
// read. Scores, goals and the clock are written into the live objects afterwards.
struct Result : MatchFixture {
  // The end-of-match templates, named after their kinds.
  void addEndTemplates() {
    using K = CutSceneStates;
    // The prefabs are empty. Only their names count, since cutScene() tells the endings apart by
    // the name of the object put up.
    for (auto [kind, name] : {std::pair{K::MatchEndWin, "MatchEndWin"}, {K::MatchEndLose, "MatchEndLose"},
                              {K::MacthEndDraw, "MacthEndDraw"}, {K::HalfTime, "HalfTime"}})
      useTemplate(kind, host::makePrefab(name, [](host::GameObject&) {}));
  }
  void load() {
    addEndTemplates();
    loadMatch();
    frames(2);
  }
  void setClock(float matchSeconds) {
    // The clock runs in match seconds: 2700 is minute 45 and 5400 is minute 90.
    ScorerTimeHUD::share->timeMatch = matchSeconds;
    ScorerTimeHUD::share->UpdateTime();
  }
  // Full time in play: the step that sees minute 90 of the second half.
  void toFullTime() {
    game->state = CoreGame::PLAYING;
    game->bFirstHalf = 2;
    setClock(5400);
    e.step(0.02);
  }
  // An empty string means that no cut-scene is up.
  std::string cutScene() const { return game->curCutScene ? game->curCutScene->name() : std::string(); }
  // The default of -1 tells a key that was never written from a stored 0.
  static int stored(std::string_view key) { return host::Prefs::GetInt(key, -1); }
  // Makes a ladder of one level, picks its index 0 and switches to the world map. Call it before
  // load().
  void useLevel(std::shared_ptr<const MayhemLevel> level) {
    InstantiateMenuManager::mInstance->mayhemLevels = {std::move(level)};
    GameConstants::SetCurrentChallengeToPlay(0);
    GameModeManager::mode = Mode::WORLDMAP;
  }
  static std::shared_ptr<MatchLevel> matchLevel(int target) {
    auto level = std::make_shared<MatchLevel>();
    level->matchGoal = target;
    return level;
  }
  void scoreInto(const host::Ref<host::GameObject>& mouth) {
    // The flag and the state are set as in open play, then the mouth's trigger handler is called
    // directly with the ball's collider. No flight is needed, and the result does not depend on
    // the keepers.
    game->isGoalScored = false;
    game->state = CoreGame::PLAYING;
    mouth->GetComponent<Goal>()->OnTriggerEnter(*ball->GetComponent<host::SphereCollider>());
  }
  // A real ball rolled into the mouth at the +z (sign 1) or -z end, its keeper out of the way.
  void rollInto(float sign) {
    game->isGoalScored = false;
    game->state = CoreGame::PLAYING;
    // The product is positive for the keeper who stands at the chosen end, whichever side he
    // belongs to. With sign -1 a keeper at z -48 gives 48 and is moved to (8, 0, -47), well clear
    // of the ball at x 1.
    for (auto* k : {&game->goalKeeperOwn, &game->goalKeeperOpponent})
      if ((*k)->transform().position().z * sign > 0) (*k)->transform().setPosition({8, 0, sign * 47});
    ball->owner = nullptr;
    ball->BallRigidbody->setIsKinematic(false);
    ball->transform().setPosition({1, 0.5f, sign * 48});
    ball->BallRigidbody->setVelocity({0, 0, sign * 10});
    // Stops at the frame that counts the goal, so a caller reads the score before play has moved
    // on. After 60 frames without a goal it gives up and the caller's score check fails.
    for (int i = 0; i < 60 && !game->isGoalScored; ++i) frames(1);
  }
};

}  // namespace

TEST_F(Result, FullTimeByModeScoreAndTarget) {
  struct Case {
    const char* what;
    Mode mode;
    int own, other;
    // Goals counted towards the challenge and goals it asks for. The target is used only by the
    // world map rows.
    int levelGoals, target;
    // The unlocked achievements, and the matches still needed for the next player level when the
    // match starts.
    int achievements, upgradeCount;
    Winner winner;
    const char* cutScene;
    bool sidesShown;
    int won;        // "MatchedWon" after a start of 3
    int streak;     // "ContinounsMatchedWon" after a start of 4
    int level;      // player level after a start of 2
    int upgradeAfter;
  };
  // The first three rows show the level rule. With 10 achievements and 1 match to go, a win lifts
  // the level from 2 to 3 and the count restarts at 5. With 9 achievements the same win leaves
  // level 2 and count 1. With 12 achievements and 3 to go the count just drops to 2. A loss sets
  // the streak of 4 to 0, while a draw keeps it. In the two challenge rows the target decides and
  // not the score: 2-3 with 2 goals of 2 is a win, 3-0 with 1 of 2 is a loss.
  const Case cases[] = {
      {"a win", Mode::QUICK_MATCH, 2, 1, 0, 0, 9, 1, Winner::PLAYER, "MatchEndWin", false, 4, 4, 2, 1},
      {"a fifth win with ten achievements", Mode::QUICK_MATCH, 2, 1, 0, 0, 10, 1, Winner::PLAYER, "MatchEndWin", false,
       4, 4, 3, 5},
      {"a win with ten achievements", Mode::QUICK_MATCH, 3, 0, 0, 0, 12, 3, Winner::PLAYER, "MatchEndWin", false, 4, 4,
       2, 2},
      {"a loss", Mode::QUICK_MATCH, 0, 1, 0, 0, 10, 1, Winner::AI, "MatchEndLose", false, 3, 0, 2, 1},
      {"a draw", Mode::QUICK_MATCH, 1, 1, 0, 0, 10, 1, Winner::DRAW, "MacthEndDraw", true, 3, 4, 2, 1},
      {"a challenge's target met while behind", Mode::WORLDMAP, 2, 3, 2, 2, 9, 1, Winner::PLAYER, "MatchEndWin", true, 4,
       4, 2, 1},
      {"a challenge's target missed while ahead", Mode::WORLDMAP, 3, 0, 1, 2, 9, 1, Winner::AI, "MatchEndLose", true, 3,
       0, 2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Written again for each case, because the match before has changed them.
    host::Prefs::SetInt(keys::MatchedWon, 3);
    host::Prefs::SetInt(keys::ContinounsMatchedWon, 4);
    host::Prefs::SetInt(keys::NumberOfUnlockedAchievements, c.achievements);
    AchievementManager::SavePlayerLevel(2);
    GameConstants::matchesNeedToUpgradeLevel = c.upgradeCount;
    if (c.mode == Mode::WORLDMAP) useLevel(matchLevel(c.target));
    else GameModeManager::mode = c.mode;
    load();
    // The fields are set after the load and without playing any goals, so the score and the
    // challenge's own count can disagree, as the last two rows need.
    game->score_local = c.own;
    game->score_visiting = c.other;
    CoreLevels::instance->goals = c.levelGoals;
    toFullTime();
    EXPECT_TRUE(game->matchFinished);
    EXPECT_EQ(GameConstants::winner, c.winner);
    EXPECT_EQ(cutScene(), c.cutScene);
    EXPECT_EQ(own(3).gameObject().activeSelf(), c.sidesShown);
    EXPECT_EQ(opp(3).gameObject().activeSelf(), c.sidesShown);
    // The own keeper is hidden in every row, also where the footballers stay in view.
    EXPECT_FALSE(game->goalKeeperOwn->activeSelf());
    EXPECT_EQ(stored(keys::ScoreLocal), c.own);
    EXPECT_EQ(stored(keys::ScoreVisit), c.other);
    EXPECT_EQ(stored(keys::MatchedWon), c.won);
    EXPECT_EQ(stored(keys::ContinounsMatchedWon), c.streak);
    EXPECT_EQ(AchievementManager::getPlayerLevel(), c.level);
    EXPECT_EQ(GameConstants::matchesNeedToUpgradeLevel, c.upgradeAfter);
    // These two flags are checked for challenges only; the table says nothing of them for a quick
    // match.
    if (c.mode == Mode::WORLDMAP) {
      EXPECT_EQ(GameConstants::matchWin, c.winner == Winner::PLAYER);
      EXPECT_TRUE(game->gameOver);
    }
    EXPECT_EQ(GameStatsScript::ownTeamGoals, c.own);
    EXPECT_EQ(GameStatsScript::otherTeamGoals, c.other);
    EXPECT_EQ(game->state, CoreGame::BREAK_TIME);
    EXPECT_TRUE(near(ball->transform().position(), centre()));
    EXPECT_EQ(GameConstants::FillBarOppo, 1);
    EXPECT_FALSE(game->shouldDisplaySummary);
    // Leaving the match scene makes the next case build a new match. Static values outlive a scene
    // load, so they are reset separately.
    host::SceneManager::LoadScene("Environment");
    frames(2);
    resetMatchStatics();
    GameModeManager::mode = Mode::NONE;
  }
}

TEST_F(Result, FullTimeIsHandledOnce) {
  host::Prefs::SetInt(keys::MatchedWon, 0);
  useLevel(matchLevel(1));
  load();
  // The level's target reached: its check ends the match with a win.
  game->score_local = 1;
  // One goal of the one asked for, so the check called next finds the target met.
  CoreLevels::instance->goals = 1;
  CoreLevels::instance->CheckForMayhemComplete();
  EXPECT_TRUE(GameConstants::matchWin);
  EXPECT_EQ(stored(keys::MatchedWon), 1);
  EXPECT_EQ(game->state, CoreGame::BREAK_TIME);
  // A second end, and the clock's minute 90, count nothing more.
  game->gamefinished();
  // This would be a full time of its own, with the score at 1 and the clock at minute 90, if the
  // match had not ended already.
  toFullTime();
  EXPECT_EQ(stored(keys::MatchedWon), 1);
  // Reading -1 means the key was never stored. The win through the level's check counted in
  // MatchedWon without storing a score.
  EXPECT_EQ(stored(keys::ScoreLocal), -1) << "the full-time check never ran";
}

TEST_F(Result, ASimulatedMatchIsWonBeforeItStarts) {
  host::Prefs::SetInt(keys::MatchedWon, 0);
  // Must be set before the match loads. Loading uses the flag up, which is why it is false again
  // right afterwards.
  GameConstants::isSimulate = true;
  // The two steps of load() are spelled out here because load() would also run two frames before
  // the first check.
  addEndTemplates();
  loadMatch();
  EXPECT_FALSE(GameConstants::isSimulate);
  EXPECT_TRUE(game->simulatedMatch);
  EXPECT_EQ(GameConstants::winner, Winner::PLAYER);
  EXPECT_EQ(GameStatsScript::ownTeamGoals, 9) << "the summary shows the simulated score";
  EXPECT_EQ(GameStatsScript::otherTeamGoals, 5);
  EXPECT_EQ(GameStatsScript::ownTeamPasses, 25);
  EXPECT_EQ(stored(keys::MatchedWon), 1);
  EXPECT_EQ(cutScene(), "MatchEndWin");
  EXPECT_TRUE(game->gameOver);
  EXPECT_EQ(ScorerTimeHUD::share->timeMatch, 0) << "the clock does not read the flag";
  frames(5);
  EXPECT_EQ(game->state, CoreGame::BREAK_TIME) << "nobody plays under the end cut-scene";
  // The simulated win has already been counted, so reaching minute 90 must leave the total at 1.
  toFullTime();
  EXPECT_EQ(stored(keys::MatchedWon), 1);
}

TEST_F(Result, HalfTimeHandsOverToTheSummaryAndTheEndsChange) {
  load();
  game->state = CoreGame::PLAYING;
  // Minute 45. The step after it brings the break.
  setClock(2700);
  e.step(0.02);
  ASSERT_EQ(game->state, CoreGame::BREAK_TIME);
  EXPECT_EQ(cutScene(), "HalfTime");
  EXPECT_TRUE(GameConstants::isHalfTimeAnimationRunning);
  // The half-time cut-scene's end.
  game->score_local = 1;
  // Called by hand in place of the cut-scene, whose template here is empty and has no end of its
  // own.
  game->PlayHalfTimeAnimation();
  EXPECT_EQ(GameStatsScript::ownTeamGoals, 1);
  EXPECT_EQ(AdConstants::currentState, AdConstants::States::OnHalfSummaryMenu);
  EXPECT_FALSE(GameConstants::isHalfTimeAnimationRunning);
  EXPECT_FALSE(game->goalKeeperOwn->activeSelf());
  host::GameObject* summary = host::Find("SummaryMenu");
  ASSERT_NE(summary, nullptr);
  frames(1);
  // The button's handler does the change of ends, so everything checked from here on is the state
  // of the second half.
  summary->GetComponent<RoundUpMenuListener>()->continueButtonClicked();
  EXPECT_TRUE(game->isHalfTime);
  EXPECT_TRUE(game->goalKeeperOwn->activeSelf());
  EXPECT_EQ(game->state, CoreGame::PREPARE_TO_KICK_OFF);
  // In the first half the own side defended the +z end. From here its goal is at -z.
  EXPECT_FLOAT_EQ(game->goalKeeperOwn->transform().position().z, -48);
  EXPECT_FLOAT_EQ(game->goalKeeperOpponent->transform().position().z, 48);
  // The home position has to move with the keeper, since it is the place he walks back to.
  EXPECT_EQ(game->goalKeeperOwn->GetComponent<GoalKeeper>()->initial_Position.z, -48);
  // The trigger objects stay where they are and their tags change sides. The +z line,
  // cornerTrigger1, now belongs to the opponents.
  EXPECT_EQ(game->cornerTrigger1->tag(), "Corner_opponent");
  EXPECT_EQ(game->cornerTrigger2->tag(), "Corner_own");
  EXPECT_EQ(game->goalTrigger1->tag(), "Goal_Trigger_Opponent");
  EXPECT_EQ(game->goalTrigger2->tag(), "Goal_Trigger_Own");
  // Together with the next check this puts the spot inside the half from z -50 to 0 and not merely
  // somewhere below 0.
  EXPECT_GT(game->saquePorteria1->position().z, -50);
  EXPECT_LT(game->saquePorteria1->position().z, 0) << "the own goal-kick spot went with the own keeper";
  EXPECT_GT(game->goalPosition2->position().z, 0) << "the aim the own side attacks";
  EXPECT_LT(game->areaTrigger1->transform().position().z, 0);
  frames(3);
  EXPECT_EQ(ball->owner.get(), &game->passer_opponent->gameObject()) << "the opponents kick off";
  EXPECT_LT(own(5).transform().position().z, 0) << "the player's side in its new half";
  // A ball into each mouth counts for the side that attacks it now.
  rollInto(1);
  EXPECT_EQ(game->score_local, 2);
  EXPECT_EQ(game->score_visiting, 0);
  rollInto(-1);
  EXPECT_EQ(game->score_local, 2);
  EXPECT_EQ(game->score_visiting, 1);
  // The +z end line is now the opponents': a ball the player's side sent over it is their goal kick.
  game->lastTouched = &own(2).gameObject();
  game->cornerTrigger = game->cornerTrigger1;
  game->state = CoreGame::CORNER;
  game->timeToChangeState = 0;
  e.step(0.02);
  EXPECT_EQ(game->state, CoreGame::GOAL_KICK);
}

TEST_F(Result, AGoalJustBeforeTheWhistleIsPlayedOutFirst) {
  load();
  // With all the footballers gone nobody can reach the ball or change the state.
  for (size_t i = 0; i < 10; ++i) {
    own(i).gameObject().SetActive(false);
    opp(i).gameObject().SetActive(false);
  }
  game->state = CoreGame::PLAYING;
  game->shouldKickOffNow = true;
  // A tenth of a match second before half time, so the clock is stopped by the goal or else the
  // whistle comes.
  setClock(2699.9f);
  // A kinematic ball stays at this spot away from both goals, so it cannot set off another
  // trigger.
  ball->BallRigidbody->setIsKinematic(true);
  ball->transform().setPosition({30, 3, 0});
  scoreInto(game->goalTrigger2);
  seconds(0.3);
  // 0 stands for a first half that has not been whistled off.
  EXPECT_EQ(game->bFirstHalf, 0) << "no whistle while the goal is scored";
  EXPECT_LT(ScorerTimeHUD::share->timeMatch, 2700);
  seconds(0.3);
  EXPECT_EQ(game->state, CoreGame::GOAL);
  EXPECT_EQ(game->bFirstHalf, 0);
}

TEST_F(Result, ChallengeChecks) {
  struct Case {
    const char* what;
    std::shared_ptr<const MayhemLevel> level;
    int ownGoals, otherGoals, levelGoals;
    Winner winner;
    // Whether the check ended the match with a win; in this table the two go together.
    bool ended;
  };
  auto penalty = [](int target, bool only) {
    auto p = std::make_shared<PenaltyLevel>();
    p->matchGoal = target;
    p->isOnlyPenaltyGoal = only;
    return p;
  };
  // With the flag false, 3 goals of 3 win even at 3-4. With it true the lead counts as well: 3-3
  // gives the computer as winner and ends nothing, while 3-2 wins. The last row has 1 goal of 2
  // and must leave the winner as it was set.
  const Case cases[] = {
      {"a penalty target met", penalty(3, false), 3, 4, 0, Winner::PLAYER, true},
      {"a penalty target met, level only", penalty(3, true), 3, 3, 0, Winner::AI, false},
      {"a penalty target met and a lead", penalty(3, true), 3, 2, 0, Winner::PLAYER, true},
      {"a match target not yet met", matchLevel(2), 0, 0, 1, Winner::DRAW, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    useLevel(c.level);
    load();
    // Set to DRAW after the load, so a check that does nothing can be seen by the value being
    // unchanged.
    GameConstants::winner = Winner::DRAW;
    // A penalty level is judged by these statistics, a match level by the goals counted in
    // CoreLevels. Both are filled for each row.
    GameStatsScript::ownTeamGoals = c.ownGoals;
    GameStatsScript::otherTeamGoals = c.otherGoals;
    CoreLevels::instance->goals = c.levelGoals;
    // Cleared so that a message found below comes from this check and not from an earlier case.
    host::Log::clear();
    CoreLevels::instance->CheckForMayhemComplete();
    EXPECT_EQ(GameConstants::winner, c.winner);
    EXPECT_EQ(GameConstants::matchWin, c.ended);
    if (c.ended) {
      EXPECT_TRUE(host::Log::contains("no kicker in the scene")) << "the match scene has no shoot-out";
    }
    host::SceneManager::LoadScene("Environment");
    frames(2);
    resetMatchStatics();
    // The next row expects false unless its own check sets it.
    GameConstants::matchWin = false;
  }
  // Outside the world map the check does nothing.
  GameModeManager::mode = Mode::QUICK_MATCH;
  load();
  EXPECT_EQ(CoreLevels::instance->cur_levelType, 0);
  // The count is set well above 0, yet with level type 0 and a quick match it must not end
  // anything.
  CoreLevels::instance->goals = 5;
  CoreLevels::instance->CheckForMayhemComplete();
  EXPECT_FALSE(game->matchFinished);
}

TEST_F(Result, TheStoredLevelIsCheckedAgainstTheLadder) {
  useLevel(matchLevel(2));
  // Replaces the index 0 that useLevel chose. The ladder has one level, so 7 lies outside it.
  GameConstants::SetCurrentChallengeToPlay(7);
  load();
  EXPECT_EQ(CoreLevels::instance->currentLevelIndex, 0) << "outside the ladder: its first level";
  EXPECT_EQ(CoreLevels::instance->cur_levelType, 1);
  host::SceneManager::LoadScene("Environment");
  frames(2);
  resetMatchStatics();
  // A record of no known kind plays as nothing.
  struct Odd : MayhemLevel {
    Odd() : MayhemLevel(static_cast<MayhemType>(7)) {}
  };
  useLevel(std::make_shared<Odd>());
  host::Log::clear();
  load();
  EXPECT_EQ(CoreLevels::instance->cur_levelType, 0);
  EXPECT_TRUE(host::Log::contains("unknown kind 7"));
}

TEST_F(Result, AChallengeMatchEndsWhenItsTargetGoalIsCelebrated) {
  struct Case {
    const char* title;
    bool ends;
  };
  for (const Case& c : {Case{"Late Winner", true}, Case{"Two Down", false}}) {
    SCOPED_TRACE(c.title);
    const auto& ladder = ChallengeLadder::levels();
    // The levels are found by title, so the test does not depend on their order in the ladder. The
    // null check skips empty entries.
    auto it = std::find_if(ladder.begin(), ladder.end(), [&](const auto& l) { return l && l->title == c.title; });
    // Must hold before the iterator is turned into an index below.
    ASSERT_NE(it, ladder.end());
    host::Prefs::SetInt(keys::MatchedWon, 0);
    GameModeManager::mode = Mode::WORLDMAP;
    GameConstants::SetCurrentChallengeToPlay(static_cast<int>(it - ladder.begin()));
    load();
    ASSERT_EQ(CoreLevels::instance->cur_levelType, 1);
    const auto* level = CoreLevels::instance->cur_MatchLevel.get();
    // A level that starts in the second half starts with the ends changed, so the player's side
    // attacks the other mouth.
    const bool secondHalf = level->isHalf == 2;
    game->shouldKickOffNow = true;
    // A level can start with goals on the board, so the checks compare with these values and not
    // with 0.
    const int own = game->score_local, other = game->score_visiting;
    EXPECT_EQ(own, level->ownGoals);
    // The mouth the player's side attacks in the half the level starts in.
    scoreInto(secondHalf ? game->goalTrigger1 : game->goalTrigger2);
    ASSERT_EQ(game->score_local, own + 1);
    // Waits up to 20 s at 60 frames a second for the end of the match or for play to resume.
    // PLAYING counts only after the first 60 frames, because scoreInto sets that state itself and
    // the loop would otherwise stop before the celebration.
    for (int f = 0; f < 60 * 20 && !game->matchFinished && !(f > 60 && game->state == CoreGame::PLAYING); ++f) frames(1);
    EXPECT_EQ(game->matchFinished, c.ends);
    EXPECT_EQ(GameConstants::matchWin, c.ends);
    EXPECT_EQ(game->gameOver, c.ends);
    // Normal speed again, whether the match ended or was kicked off anew.
    EXPECT_EQ(host::Time::timeScale(), 1);
    if (c.ends) {
      EXPECT_EQ(GameConstants::winner, Winner::PLAYER);
      EXPECT_EQ(cutScene(), "MatchEndWin");
      EXPECT_FALSE(game->goalHud->activeSelf()) << "the goal banner is down";
      EXPECT_EQ(GameStatsScript::ownTeamGoals, own + 1);
      EXPECT_EQ(GameStatsScript::otherTeamGoals, other);
      EXPECT_EQ(stored(keys::MatchedWon), 1);
    } else {
      EXPECT_EQ(game->state, CoreGame::PLAYING) << "kicked off again";
      // The goal was counted but falls short of the level's target.
      EXPECT_EQ(CoreLevels::instance->goals, 1);
    }
    host::SceneManager::LoadScene("Environment");
    frames(2);
    resetMatchStatics();
    GameConstants::matchWin = false;
  }
}
