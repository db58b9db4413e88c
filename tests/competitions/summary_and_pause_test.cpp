// The summary at half time and full time, its continue by mode and result, its rewarded refill; the
// pause menu's video, quit and restart.
#include "after_match_fixture.h"
#include "competitions/PauseMenuListener.h"
#include "competitions/RoundUpMenuListener.h"
#include "host/ui/image.h"
#include "modes/FreeKickManager.h"
#include "presentation/HudButtonListener.h"
#include "presentation/ScorerTimeHUD.h"
#include "state/GameConstants.h"
#include "state/GameModeManager.h"
#include "state/GameStatsScript.h"

using Mode = GameModeManager::GameMode;
using Winner = GameConstants::Winner;

namespace {
struct Summary : AfterMatchFixture {
  // The summary over the match at that minute, with the player's sprint bar at stamina.
  RoundUpMenuListener& openSummary(int minute, bool over = false, float stamina = 0.4f) {
    // A match is loaded only when none is running, so repeated calls within a test open the
    // summary over the same match. A test that needs a new one has to leave the match scene first.
    if (!CoreGame::inGame) loadMatch();
    // The HUD keeps sprint as a counter and the summary as a fraction, so both are set to match:
    // stamina 0.4 becomes 0.4 of sprintDuration. FillBar is written after the frame so that
    // nothing run in that frame can replace it.
    if (HudButtonListener* hud = HudButtonListener::share.get()) hud->sprintCounter = stamina * hud->sprintDuration;
    frames(1);
    GameConstants::FillBar = stamina;
    CoreGame::gameTime = minute;
    game->gameOver = over;
    return *open("summaryMenu").GetComponent<RoundUpMenuListener>();
  }
  // The lookup uses the template's own name, so it relies on an opened copy keeping that name.
  static bool shown(const char* templateName) {
    return host::Find(InstantiateMenuManager::mInstance->templateNamed(templateName)->name) != nullptr;
  }
};
}  // namespace

// Minute 45 alone makes it half time, and a finished match is a plain summary whatever the minute,
// as the row with minute 30 shows. The time scale goes back to 1 in two of the rows but stays at
// 0.5 at minute 90 while gameOver is false.
TEST_F(Summary, DecidesHalfTimeByTheMinuteUnlessTheMatchIsOver) {
  struct Case {
    int minute;
    bool over;
    const char* title;
    bool refill;
    float timeScale;  // the time scale was 0.5 before the summary opened
  } cases[] = {{45, false, "HALF TIME", true, 1}, {90, false, "SUMMARY", false, 0.5f}, {30, true, "SUMMARY", false, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.minute);
    host::Time::setTimeScale(0.5f);
    RoundUpMenuListener& s = openSummary(c.minute, c.over);
    frames(1);
    EXPECT_EQ(s.currentRoundLabel->text(), c.title);
    EXPECT_EQ(usable("ReFillsprintBar"), c.refill);
    EXPECT_FALSE(usable("SimulateMatch")) << "nothing offers the simulate button";
    EXPECT_FLOAT_EQ(host::Time::timeScale(), c.timeScale);
    EXPECT_EQ(game->state, CoreGame::BREAK_TIME);
    host::Destroy(&s.gameObject());
    frames(1);
  }
  // A full sprint bar has nothing to refill.
  openSummary(45, false, 1);
  // It is half time again and only the stamina differs from the first row, so the missing refill
  // button comes from the full bar.
  frames(1);
  EXPECT_FALSE(usable("ReFillsprintBar"));
}

// The ball already belonging to the opponent's passer shows that the second half has been set up,
// not merely that the summary has closed.
TEST_F(Summary, ContinueAtHalfTimeStartsTheSecondHalfWithTheOpponentsKickOff) {
  openSummary(45);
  ASSERT_TRUE(press("ContinueButton"));
  frames(3);
  EXPECT_TRUE(game->isHalfTime);
  EXPECT_FALSE(find<RoundUpMenuListener>());
  EXPECT_EQ(ball->owner.get(), &game->passer_opponent->gameObject());
}

TEST_F(Summary, ContinueAtFullTimeRoutesByModeAndResult) {
  struct Case {
    const char* what;
    Mode mode;
    int own, other;
    Winner winner;
    bool rated;
    const char* screen;  // template opened, or nullptr
    const char* scene;   // scene loaded
    bool rating;
  } cases[] = {
      {"quick draw", Mode::QUICK_MATCH, 1, 1, Winner::DRAW, true, nullptr, "PenaltyScene", false},
      {"quick win unrated", Mode::QUICK_MATCH, 2, 0, Winner::PLAYER, false, "CollectCoins", "(no load)", true},
      {"penalty loss", Mode::PENALTY, 0, 1, Winner::AI, true, "matchendQuick", "(no load)", false},
      {"league", Mode::LEAGUE, 0, 0, Winner::DRAW, true, "UILeagueSummary", "(no load)", false},
      {"sudden death", Mode::SUDDEN_DEATH, 1, 0, Winner::PLAYER, true, "matchendLeague", "(no load)", false},
      {"tutorial", Mode::TUTORIAL, 0, 0, Winner::DRAW, true, "matchendQuick", "(no load)", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameModeManager::mode = c.mode;
    openSummary(90);
    // Score and winner are set after the summary opens, because opening it may load a match, and
    // Continue picks its route when it is pressed.
    GameStatsScript::ownTeamGoals = c.own;
    GameStatsScript::otherTeamGoals = c.other;
    GameConstants::winner = c.winner;
    host::Prefs::SetInt("isAppRate", c.rated ? 1 : 0);
    ASSERT_TRUE(press("ContinueButton"));
    frames(1);
    EXPECT_FALSE(find<RoundUpMenuListener>());
    if (c.screen) { EXPECT_TRUE(shown(c.screen)); }
    // The rating request is expected in the one row that is a win with "isAppRate" at 0.
    EXPECT_EQ(shown("rateMenu"), c.rating);
    // "(no load)" means that the route stayed in the match scene and opened its screen there.
    EXPECT_EQ(settleLoad(), c.scene);
    // The next case starts on a fresh match.
    host::SceneManager::LoadScene("Environment");
    frames(2);
  }
}

// Each opening takes 0.3 from the opponent's stamina. From 1 the values run 0.7, 0.4 and 0.1, and
// the fourth opening must stop at 0 instead of reaching -0.2. The small tolerance absorbs float
// rounding from the repeated subtraction.
TEST_F(Summary, TheOpponentTiresAtEverySummaryAndNeverBelowEmpty) {
  RoundUpMenuListener& half = openSummary(45);
  frames(70);
  EXPECT_NEAR(GameConstants::FillBarOppo, 0.7f, 1e-5);
  EXPECT_NEAR(half.StaminaFillOppo->fillAmount(), 0.7f, 1e-5) << "the bar follows in a second";
  press("ContinueButton");
  // Full time puts the opponent back to full before its summary; the next match starts from there.
  GameConstants::FillBarOppo = 1;
  open("summaryMenu");
  EXPECT_NEAR(GameConstants::FillBarOppo, 0.7f, 1e-5);
  open("summaryMenu");
  EXPECT_NEAR(GameConstants::FillBarOppo, 0.4f, 1e-5);
  open("summaryMenu");
  open("summaryMenu");
  EXPECT_FLOAT_EQ(GameConstants::FillBarOppo, 0);
}

// The reward arrives through a shared event, so the summary must attach its handler once per ad
// and take it off again whether the ad was watched or cancelled. A handler left behind would
// refill the bar on somebody else's reward.
TEST_F(Summary, TheRefillPaysOnlyForAWatchedAdAndOncePerAd) {
  RoundUpMenuListener& s = openSummary(45, false, 0.2f);
  frames(1);
  ads("skip");
  ASSERT_TRUE(press("ReFillsprintBar"));
  frames(400);
  EXPECT_LT(GameConstants::FillBar, 1) << "a cancelled ad refills nothing";
  EXPECT_FALSE(AdController::gaveRewardMethod.contains(&s, &RoundUpMenuListener::WatchAd));

  ASSERT_TRUE(HudButtonListener::share);
  // The counter is lowered first, so the 100 read later can only come from the refill reaching the
  // HUD as well as the summary's own bar.
  HudButtonListener::share->sprintCounter = 10;
  ads("grant");
  ASSERT_TRUE(press("ReFillsprintBar"));
  ASSERT_TRUE(press("ReFillsprintBar"));  // twice before the ad answers
  EXPECT_EQ(AdController::gaveRewardMethod.count(), 1u + 1u) << "the screen's handler once, beside the receiver's";
  frames(400);
  EXPECT_FLOAT_EQ(GameConstants::FillBar, 1);
  EXPECT_FLOAT_EQ(s.StaminaFill->fillAmount(), 1);
  EXPECT_FLOAT_EQ(HudButtonListener::share->sprintCounter, 100);
  EXPECT_FALSE(AdController::gaveRewardMethod.contains(&s, &RoundUpMenuListener::WatchAd));
}

namespace {
struct Pause : AfterMatchFixture {
  // Unlike openSummary, this loads a match on each call, so what an earlier pass did to the match
  // does not carry over.
  void openPause() {
    loadMatch();
    frames(2);
    open("pauseMenu");
  }
};
}  // namespace

TEST_F(Pause, HoldsTheGameStillAndResumes) {
  loadMatch();
  // The score is set on the match before the menu opens, since opening it copies the goals into
  // the statistics and labels.
  game->score_local = 2;
  game->score_visiting = 1;
  open("pauseMenu");
  EXPECT_FLOAT_EQ(host::Time::timeScale(), 0);
  EXPECT_EQ(GameStatsScript::ownTeamGoals, 2);
  EXPECT_EQ(textOf("opponentGoals"), "1");
  EXPECT_EQ(textOf("instructionLabel"), "---");
  ASSERT_TRUE(press("ResumeButton"));
  frames(1);
  EXPECT_FALSE(find<PauseMenuListener>());
  EXPECT_FLOAT_EQ(host::Time::timeScale(), 1);
}

// One menu stays open through the three ad modes. The cancelled ad comes after the rewarded one,
// so it also shows that the earlier reward leaves nothing behind that would pay again.
TEST_F(Pause, TheVideoPaysTwentyOnlyWhenTheAdRewards) {
  const std::pair<const char*, int> cases[] = {{"none", 0}, {"grant", 20}, {"skip", 0}};
  openPause();
  for (const auto& [mode, paid] : cases) {
    SCOPED_TRACE(mode);
    const int before = CoinLedger::balance();
    ads(mode);
    ASSERT_TRUE(press("VideoButton"));
    frames(400);
    EXPECT_EQ(CoinLedger::balance(), before + paid);
    if (usable("NoAdsOkButton")) press("NoAdsOkButton");  // the no-video notice holds the taps
    frames(1);
  }
  // One reward raised twice still pays once.
  const int before = CoinLedger::balance();
  // With no ad to show, the press must leave no handler waiting, so even raising the reward by
  // hand, twice, keeps the balance as it was.
  ads("none");
  press("VideoButton");
  AdController::gaveRewardMethod.raise();
  AdController::gaveRewardMethod.raise();
  EXPECT_EQ(CoinLedger::balance(), before) << "no ad was shown";
}

TEST_F(Pause, QuitGoesWhereTheModeLeadsAndHomeWhenItLeadsNowhere) {
  struct Case {
    Mode mode;
    const char* screen;
    const char* scene;
  } cases[] = {{Mode::QUICK_MATCH, nullptr, "MainMenuScene"},
               {Mode::LEAGUE, "UILeagueSummary", "(no load)"},
               {Mode::TOURNAMENT, nullptr, "MainMenuScene"},
               {Mode::NONE, nullptr, "MainMenuScene"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(GameModeManager::modeName(c.mode));
    GameModeManager::mode = c.mode;
    // The state starts as something other than WELCOME, so finding WELCOME later proves that
    // quitting wrote it.
    MenuManager::state = MenuManager::MenuState::LEAGUAE_MENU;
    openPause();
    ASSERT_TRUE(press("QuitButton"));
    frames(1);
    // Leaving a match early counts as a loss in each of these modes.
    EXPECT_EQ(GameConstants::winner, Winner::AI);
    EXPECT_FALSE(find<PauseMenuListener>());
    // The state is read before the load settles, so the check sees what the quit wrote and not
    // what the loaded scene may set.
    const auto state = MenuManager::state;
    if (c.screen) {
      EXPECT_NE(host::Find(InstantiateMenuManager::mInstance->templateNamed(c.screen)->name), nullptr);
    }
    const std::string scene = settleLoad();
    EXPECT_EQ(scene, c.scene);
    if (scene == "MainMenuScene") { EXPECT_EQ(state, MenuManager::MenuState::WELCOME); }
    host::SceneManager::LoadScene("Environment");
    frames(2);
  }
}

// A quit to a competition's summary ends the match under it: the summary runs the game again, and the
// match neither plays on nor brings its HUD back; a cup's shoot-out is over too.
TEST_F(Pause, AQuitToACompetitionsSummaryEndsTheMatchUnderIt) {
  for (Mode mode : {Mode::WORLDCUP, Mode::QUARTERFINAL, Mode::LEAGUE, Mode::SUDDEN_DEATH}) {
    SCOPED_TRACE(GameModeManager::modeName(mode));
    GameModeManager::mode = mode;
    openPause();
    // The match is put in play with a kick-off pending, the condition in which it would most
    // easily run on under the summary.
    game->state = CoreGame::PLAYING;
    game->shouldKickOffNow = true;
    ScorerTimeHUD& clock = *ScorerTimeHUD::share;
    const int minute = clock.minutes;
    ASSERT_TRUE(press("QuitButton"));
    frames(1);
    host::Time::setTimeScale(1);  // as the cup's summary runs the game again
    // Thirty seconds at normal speed would move the match clock if the match were still running,
    // so an unchanged minute shows that it has stopped.
    seconds(30);
    EXPECT_EQ(game->state, CoreGame::BREAK_TIME);
    EXPECT_TRUE(game->gameOver);
    EXPECT_FALSE(game->gameplayHud) << "the HUD is gone";
    EXPECT_EQ(clock.minutes, minute);
    host::SceneManager::LoadScene("Environment");
    frames(2);
  }
  // A cup shoot-out has its own end flag, isend, and quitting from the pause menu must set it too.
  GameModeManager::mode = Mode::WORLDCUP;
  ControllerScript::LoadPenaltyScene();
  ASSERT_EQ(settleLoad(), "PenaltyScene");
  open("pauseMenu");
  ASSERT_TRUE(press("QuitButton"));
  frames(1);
  EXPECT_TRUE(paneltyShootListener::share->isend);
}

TEST_F(Pause, RestartPlaysAgainWhereItWasOpened) {
  openPause();
  ASSERT_TRUE(press("RestartButton"));
  EXPECT_EQ(settleLoad(), "Football_Match (again)");

  // In the shoot-out, the shoot-out starts again.
  GameModeManager::mode = Mode::PENALTY;
  ControllerScript::LoadPenaltyScene();
  ASSERT_EQ(settleLoad(), "PenaltyScene");
  // The scene name is the same before and after the restart, so it cannot prove one. This
  // reference turns false once its object is destroyed, which shows that the old shoot-out is
  // gone.
  host::Ref<paneltyShootListener> first = paneltyShootListener::share;
  open("pauseMenu");
  ASSERT_TRUE(press("RestartButton"));
  EXPECT_EQ(settleLoad(), "PenaltyScene");
  EXPECT_FALSE(first) << "a new shoot-out";

  // In the free-kick challenge, the same level's free kicks start again.
  GameModeManager::mode = Mode::WORLDMAP;
  GameConstants::SetCurrentChallengeToPlay(7);
  ControllerScript::LoadFreeKickScene();
  ASSERT_EQ(settleLoad(), "FreeKickScene");
  host::Ref<FreeKickManager> challenge = FreeKickManager::share;
  open("pauseMenu");
  ASSERT_TRUE(press("RestartButton"));
  EXPECT_EQ(settleLoad(), "FreeKickScene");
  EXPECT_FALSE(challenge) << "a new challenge";
  // The level number stays 7 across the restart, so the same challenge is played and not the first
  // or the next one.
  EXPECT_EQ(ControllerScript::team2, 7);
}
