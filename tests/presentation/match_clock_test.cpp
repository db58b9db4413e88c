// The match clock: its reading, its speed by the match-length setting, when it stands, and the
// start values of a match challenge.
#include "../match/match_fixture.h"

#include "host/ui/ui.h"
#include "modes/MatchLevel.h"
#include "state/GameModeManager.h"
#include "state/GameStatsScript.h"
#include "state/PrefKeys.h"

namespace {

struct MatchClock : MatchFixture {
  ScorerTimeHUD* clock = nullptr;
  void load() {
    loadMatch();
    frames(2);
    clock = ScorerTimeHUD::share.get();
    ASSERT_NE(clock, nullptr);
  }
  // Nothing moves the ball: the match stays in play.
  void quiet() {
    // With ten footballers of each side switched off, no owner and a kinematic body, nothing kicks
    // or carries the ball out of play, which would stop the clock during a measurement.
    for (size_t i = 0; i < 10; ++i) {
      own(i).gameObject().SetActive(false);
      opp(i).gameObject().SetActive(false);
    }
    ball->owner = nullptr;
    ball->BallRigidbody->setIsKinematic(true);
    game->state = CoreGame::PLAYING;
    // The value 2 is the second half, as the challenge test below shows by comparing it with
    // isHalf.
    game->bFirstHalf = 2;
  }
  // Match seconds the clock gains in one real second.
  float oneSecond() {
    // Taking a difference makes the result independent of the time at which the clock starts.
    float before = clock->timeMatch;
    seconds(1);
    return clock->timeMatch - before;
  }
};

}  // namespace

TEST_F(MatchClock, Reading) {
  struct Case {
    float timeMatch;
    const char* text;
    int minutes;
  };
  // Seconds are cut off, not rounded: 2699.99 still reads 44:59, and 5360.2 is 89 minutes and 20.2
  // seconds. The slider follows whole minutes, so that last time fills 89/90 of it.
  const Case cases[] = {{0, "00:00", 0}, {2699.99f, "44:59", 44}, {2700, "45:00", 45}, {5360.2f, "89:20", 89},
                        {5400, "90:00", 90}};
  load();
  host::Text* text = clock->thisText.get();
  ASSERT_NE(text, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    clock->timeMatch = c.timeMatch;
    clock->UpdateTime();
    EXPECT_EQ(text->text(), c.text);
    EXPECT_EQ(GameConstants::cur_GameTime, c.text);
    EXPECT_EQ(clock->minutes, c.minutes);
    EXPECT_EQ(CoreGame::gameTime, c.minutes);
    EXPECT_FLOAT_EQ(clock->timeSlider->fillAmount(), c.minutes / 90.f);
  }
}

TEST_F(MatchClock, SpeedByTheMatchLengthSetting) {
  struct Case {
    int stored;
    float perSecond;
    bool warned;
  };
  // The speeds within the range fall by 16 per step: 88 at 1, 56 at 3, 8 at 6. A stored value
  // outside it counts as the nearest end, so 0 runs like 1 and 7 like 6, with a warning.
  const Case cases[] = {{1, 88, false}, {3, 56, false}, {6, 8, false}, {0, 88, true}, {7, 8, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "setting " << c.stored);
    // The setting has to be stored before the match loads, since the warning is expected right
    // after loading.
    host::Prefs::SetInt(keys::GamePlayTimeCounter, c.stored);
    load();
    EXPECT_EQ(host::Log::contains("outside 1 to 6"), c.warned);
    quiet();
    game->shouldKickOffNow = true;
    // The tolerance is the gain of one frame at 60 a second, about 1.47 at speed 88, plus a little
    // for rounding.
    EXPECT_NEAR(oneSecond(), c.perSecond, c.perSecond / 60 + 0.01f);
    host::SceneManager::LoadScene("Environment");
    frames(2);
    resetMatchStatics();
    // Without this the warning for setting 0 would still be in the log and satisfy the check for
    // setting 7.
    host::Log::clear();
  }
}

TEST_F(MatchClock, StandsBeforeTheKickOffPromptOutsidePlayAndWhilePaused) {
  load();
  quiet();
  EXPECT_EQ(oneSecond(), 0) << "the kick-off prompt is still up";
  game->shouldKickOffNow = true;
  for (int s : {CoreGame::PREPARE_TO_KICK_OFF, CoreGame::CORNER_CHASING, CoreGame::THROW_IN_CHASING, CoreGame::GOAL}) {
    SCOPED_TRACE(CoreGame::stateName(s));
    game->state = s;
    // This is far longer than the second measured, so that the state does not run out meanwhile.
    game->timeToChangeState = 100;
    EXPECT_EQ(oneSecond(), 0);
  }
  game->state = CoreGame::PLAYING;
  game->timeToChangeState = 0;
  host::Time::setTimeScale(0);
  EXPECT_EQ(oneSecond(), 0) << "paused";
  host::Time::setTimeScale(1);
  // The bound shows only that the clock runs again; the exact speeds are tested above.
  EXPECT_GT(oneSecond(), 50);
}

TEST_F(MatchClock, ChallengeLevelStartValues) {
  struct Case {
    int isHalf;
    bool isHalfTime;
  };
  for (Case c : {Case{1, false}, Case{2, true}}) {
    SCOPED_TRACE(testing::Message() << "half " << c.isHalf);
    auto level = std::make_shared<MatchLevel>();
    level->timePassed = 3000;
    level->ownGoals = 1;
    level->opponentGoals = 2;
    level->matchGoal = 3;
    level->isHalf = c.isHalf;
    level->isHalfTime = c.isHalfTime;
    level->statement = "Score 3 goals";
    // The level must be registered and chosen before loadMatch, which takes its start values from
    // it.
    InstantiateMenuManager::mInstance->mayhemLevels = {level};
    GameConstants::SetCurrentChallengeToPlay(0);
    GameModeManager::mode = GameModeManager::GameMode::WORLDMAP;
    // No frame runs between loading and these checks, unlike in load(), so the clock still reads
    // exactly 3000 seconds, 50:00.
    loadMatch();
    clock = ScorerTimeHUD::share.get();
    EXPECT_EQ(clock->thisText->text(), "50:00");
    EXPECT_EQ(game->score_local, 1);
    EXPECT_EQ(game->score_visiting, 2);
    EXPECT_EQ(GameStatsScript::ownTempTeamGoals, 1);
    EXPECT_EQ(game->bFirstHalf, c.isHalf);
    EXPECT_EQ(game->isHalfTime, c.isHalfTime);
    EXPECT_EQ(CoreLevels::instance->cur_levelType, 1);
    // In the second half the sides stand at the ends they defend after half time, from the start.
    const float ownKeeperZ = game->goalKeeperOwn->transform().position().z;
    // The factor folds both halves into one check: the keeper must be beyond z 47 in the first
    // half and beyond -47 in the second.
    EXPECT_GT(ownKeeperZ * (c.isHalf == 2 ? -1 : 1), 47) << ownKeeperZ;
    EXPECT_EQ(game->goalTrigger2->tag(), c.isHalf == 2 ? "Goal_Trigger_Own" : "Goal_Trigger_Opponent");
    frames(2);
    EXPECT_GT(own(5).transform().position().z * (c.isHalf == 2 ? -1 : 1), 0) << "in their own half";
    host::SceneManager::LoadScene("Environment");
    frames(2);
    resetMatchStatics();
  }
}
