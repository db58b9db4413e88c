// The match-end screen: result and keys by mode, the bars, the stored bars, the challenge map's
// advance and restart; the victory scene's dialogs and the sudden-death prize.
#include "after_match_fixture.h"
#include "competitions/MatchEndMenuScript.h"
#include "competitions/VictoryDialogs.h"
#include "host/prefs.h"
#include "services/CollectCoinsLstener.h"
#include "state/GameConstants.h"
#include "state/GameModeManager.h"
#include "state/GameStatsScript.h"

using Mode = GameModeManager::GameMode;
using Winner = GameConstants::Winner;

namespace {
struct MatchEnd : AfterMatchFixture {
  // The three statics are set before the template is opened, because the screen takes its mode and
  // result from them rather than from arguments. The returned reference belongs to the opened
  // copy, so a test that loops destroys that copy itself before the next pass.
  MatchEndMenuScript& openEnd(Mode mode, Winner winner, bool matchWin = false) {
    GameModeManager::mode = mode;
    GameConstants::winner = winner;
    GameConstants::matchWin = matchWin;
    return *open("matchendQuick").GetComponent<MatchEndMenuScript>();
  }
  // A missing key reads as 0, so an expected 0 in the tests below means "never written" as well as
  // "written as 0".
  static int stored(const char* key) { return host::Prefs::GetInt(key, 0); }
};
}  // namespace

// Each row opens a new screen and compares the stored totals with their values just before it,
// since those totals keep growing from row to row. A win counts as a match won in all three modes
// of the table, but the penalty win shows a prize of 0 and keeps the earn-coins panel, as the
// quick-match draw does.
TEST_F(MatchEnd, TitleCoinsAndRecordsFollowTheModeAndTheResult) {
  GameConstants::SetCurrentChallengeToPlay(4);
  GameConstants::SetChallengeTotalLevelUnlocked(6);
  struct Case {
    Mode mode;
    Winner winner;
    bool matchWin;
    const char *title, *coin, *coinLabel, *twice;
    int won;           // added to "MatchesWon"
    bool earnCoins;    // the earn-coins panel stays
    int requested;     // "ChallengeRequestedLevel" after, 0: untouched
    const char* level;  // the challenge map's line
  } cases[] = {
      {Mode::QUICK_MATCH, Winner::PLAYER, false, "WINNER", "40", "40", "2x", 1, false, 0, ""},
      {Mode::QUICK_MATCH, Winner::AI, false, "LOSS", "0", "0", " 0 ", 0, false, 0, ""},
      {Mode::QUICK_MATCH, Winner::DRAW, false, "DRAW", "0", "0", " 40 ", 0, true, 0, ""},
      {Mode::WORLDMAP, Winner::PLAYER, true, "COMPLETE", "40", "40", "2x", 1, false, 6, "level unlocked"},
      {Mode::WORLDMAP, Winner::AI, false, "FAILED", "0", "0", " 0 ", 0, false, 0, "challenge failed"},
      {Mode::PENALTY, Winner::PLAYER, false, "WINNER", "0", "0", "", 0, true, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(GameModeManager::modeName(c.mode)) + " " + c.title);
    // The won challenge row leaves 6 under this key. Without the delete, the failed challenge
    // after it would find that 6 where it expects 0.
    host::Prefs::DeleteKey("ChallengeRequestedLevel");
    // Goals and passes are set again in each pass because opening the screen adds them to the
    // totals and then clears the passes. A single set before the loop would leave later rows with
    // nothing to add.
    GameStatsScript::ownTempTeamGoals = 3;
    GameStatsScript::ownTeamPasses = 7;
    const int goals = GameConstants::totalNumberOfGoals(), passes = GameConstants::totalNumberOfPasses();
    const int won = GameConstants::totalNumberOfMatchesWon();
    MatchEndMenuScript& m = openEnd(c.mode, c.winner, c.matchWin);
    // The coin figure starts lower and climbs, so its text is final only after some frames; read
    // at once, a prize of 40 would not show yet.
    frames(45);
    EXPECT_EQ(m.winBonusLabel->text(), c.title);
    EXPECT_EQ(m.coin->text(), c.coin);
    EXPECT_EQ(m.coinLabel->text(), c.coinLabel) << "the coin figure counts up to the prize";
    EXPECT_EQ(m.coins2xText->text(), c.twice);
    EXPECT_EQ(GameConstants::totalNumberOfMatchesWon(), won + c.won);
    EXPECT_EQ(m.EarnCoins->activeSelf(), c.earnCoins);
    EXPECT_EQ(stored("ChallengeRequestedLevel"), c.requested);
    EXPECT_EQ(m.levelUnlockedLabel->text(), c.level);
    // The won challenge row opens with matchWin true, so this shows that the screen uses the flag
    // up and a later match cannot inherit the win.
    EXPECT_FALSE(GameConstants::matchWin);
    EXPECT_EQ(GameConstants::totalNumberOfGoals(), goals + 3);
    EXPECT_EQ(GameConstants::totalNumberOfPasses(), passes + 7);
    EXPECT_EQ(GameStatsScript::ownTeamPasses, 0) << "the match's statistics end here";
    host::Destroy(&m.gameObject());
    frames(1);
  }
}

// Attack is the player's share of the goals: 1:3 gives 1 / 4 = 0.25 and 2:1 gives 2 / 3. A
// goalless match must give 0 and not divide by zero. Passing ignores the goals, so the same 5 and
// 4 passes give 0.5 in each row.
TEST_F(MatchEnd, BarsFollowTheGoalsAndPasses) {
  struct Case {
    int own, other;
    float possession, attack;
  } cases[] = {{10, 0, 1.0f, 1.0f}, {1, 3, 0.3f, 0.25f}, {0, 0, 0.3f, 0.0f}, {2, 1, 0.55f, 2.0f / 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.own) + ":" + std::to_string(c.other));
    const auto b = MatchEndMenuScript::barsFor(c.own, c.other, 5, 4);
    EXPECT_FLOAT_EQ(b.possession, c.possession);
    EXPECT_FLOAT_EQ(b.attack, c.attack);
    EXPECT_FLOAT_EQ(b.passing, 0.5f);
  }
  GameStatsScript::ownTempTeamGoals = 0;
  GameStatsScript::otherTempTeamGoals = 0;
  MatchEndMenuScript& m = openEnd(Mode::QUICK_MATCH, Winner::DRAW);
  // The sliders move to their values over time. After 120 frames possession must have reached at
  // least 0.3, the figure that barsFor gives for 0:0 above.
  frames(120);
  EXPECT_GE(m.poss->value(), 0.3f);
  EXPECT_FLOAT_EQ(m.attack->value(), 0) << "a goalless match shows no attack";
}

// The button is pressed with no frame run after opening, while the sliders may still be moving.
// What gets stored must therefore be the computed bars, not the slider positions: for 2:1 that is
// 0.55 possession and 2 / 3 attack, whose percentage stays 200 / 3 instead of becoming 67.
TEST_F(MatchEnd, ContinueAndEndMatchStoreTheSameUnroundedBars) {
  for (const char* button : {"ContinueButton", "EndMatchButton"}) {
    SCOPED_TRACE(button);
    GameStatsScript::ownTempTeamGoals = 2;
    GameStatsScript::otherTempTeamGoals = 1;
    GameStatsScript::ownTeamPasses = 5;
    GameStatsScript::otherTeamPasses = 4;
    // Both buttons must store the same figures, so the store is emptied in each pass; otherwise
    // the second button would pass on what the first one wrote.
    host::Prefs::DeleteAll();
    openEnd(Mode::QUICK_MATCH, Winner::PLAYER);
    ASSERT_TRUE(press(button));
    EXPECT_FLOAT_EQ(GameConstants::getPossession(), 0.55f);
    EXPECT_FLOAT_EQ(GameConstants::getPossessionPercentage(), 55);
    EXPECT_FLOAT_EQ(GameConstants::getPassing(), 0.5f);
    EXPECT_FLOAT_EQ(GameConstants::getPassingPercentage(), 50);
    EXPECT_FLOAT_EQ(GameConstants::getAttackSlider(), 2.0f / 3);
    EXPECT_FLOAT_EQ(GameConstants::getAttackPercentage(), 200.0f / 3);
    EXPECT_EQ(MenuManager::state, MenuManager::MenuState::WELCOME);
    EXPECT_EQ(settleLoad(), "MainMenuScene");
  }
}

// Level 2 is played with 3 unlocked, which counts as new progress, and the continent and country
// then decide what opens. Country 10 of America opens the next continent with its first country,
// country 3 of Asia opens Asia_4, and country 12 of Europe has nothing after it.
TEST_F(MatchEnd, ALadderMatchAdvancesTheChallengeMap) {
  struct Case {
    const char* continent;
    int country;
    std::vector<const char*> unlocked;
    const char* line;
  } cases[] = {{"America", 10, {"Africa", "Africa_1"}, "African teams unlocked"},
               {"Europe", 12, {}, "All levels unlocked"},
               {"Asia", 3, {"Asia_4"}, "level unlocked"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.continent);
    // The wipe comes before the setters, so unlock keys from the previous row are gone and the two
    // challenge numbers set next survive.
    host::Prefs::DeleteAll();
    GameConstants::SetCurrentChallengeToPlay(2);
    GameConstants::SetChallengeTotalLevelUnlocked(3);
    GameConstants::selectedContinent = c.continent;
    GameConstants::selectedCountry = c.country;
    MatchEndMenuScript& m = openEnd(Mode::WORLDMAP, Winner::PLAYER, true);
    EXPECT_EQ(m.levelUnlockedLabel->text(), c.line);
    for (const char* key : c.unlocked) EXPECT_EQ(stored(key), 1) << key;
    EXPECT_EQ(stored("Europe"), 0);
    host::Destroy(&m.gameObject());
    frames(1);
  }
  // The last level played again advances nothing.
  host::Prefs::DeleteAll();
  // Here the played level equals the unlocked number, 3 and 3, where the rows above had 2 and 3.
  // The country is still 3 from the last row, so Asia_4 is the key that a wrong advance would
  // write.
  GameConstants::SetCurrentChallengeToPlay(3);
  GameConstants::SetChallengeTotalLevelUnlocked(3);
  GameConstants::selectedContinent = "Asia";
  EXPECT_EQ(openEnd(Mode::WORLDMAP, Winner::PLAYER, true).levelUnlockedLabel->text(), "");
  EXPECT_EQ(stored("Asia_4"), 0);
}

// A restart goes by the mode, and on the challenge map also by the stored level, so the same mode
// can lead to three different scenes.
TEST_F(MatchEnd, RestartPlaysTheModeAgainAndIsNotOfferedWhereThereIsNothingToRestart) {
  struct Case {
    Mode mode;
    int stored;  // "CurrenrChallenge"
    const char* scene;
  } cases[] = {{Mode::QUICK_MATCH, 1, "Football_Match (again)"},
               {Mode::WORLDMAP, 3, "Football_Match (again)"},  // a match level of the ladder
               {Mode::WORLDMAP, 99, "PenaltyScene"},           // outside the ladder: its first level
               {Mode::WORLDMAP, 7, "FreeKickScene"},           // a free-kick level
               {Mode::PENALTY, 1, "PenaltyScene"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(GameModeManager::modeName(c.mode)) + " " + std::to_string(c.stored));
    loadMatch();
    GameConstants::SetCurrentChallengeToPlay(c.stored);
    openEnd(c.mode, Winner::AI);
    ASSERT_TRUE(press("RestartButton"));
    EXPECT_EQ(settleLoad(), c.scene);
    host::SceneManager::LoadScene("Environment");
    frames(2);
  }
  openEnd(Mode::LEAGUE, Winner::PLAYER);
  // Continue is checked beside it, so a missing Restart cannot be explained by a screen that
  // failed to open.
  EXPECT_FALSE(usable("RestartButton"));
  EXPECT_TRUE(usable("ContinueButton"));
}

TEST_F(MatchEnd, TheDoublingAdSparesTheInterstitial) {
  // The interstitial is made ready first; with none ready, a count of 0 would prove nothing. The
  // first opening uses up isWatchedAd and shows no ad, and the second, with the flag now false,
  // shows one.
  network->setReady(host::AdFormat::Interstitial, "inter-unit", true);
  CollectCoinsLstener::isWatchedAd = true;
  openEnd(Mode::QUICK_MATCH, Winner::PLAYER);
  EXPECT_FALSE(CollectCoinsLstener::isWatchedAd);
  EXPECT_EQ(network->count("show Interstitial inter-unit"), 0);
  openEnd(Mode::QUICK_MATCH, Winner::PLAYER);
  EXPECT_EQ(network->count("show Interstitial inter-unit"), 1);
}

TEST_F(MatchEnd, TheVictorySceneOpensTheDialogOfTheMenuState) {
  using State = MenuManager::MenuState;
  const std::pair<State, const char*> cases[] = {{State::SUDDEN_DEATH_MENU, "KoFinalDialog"},
                                                 {State::WORLDCUP_MENU, "WcFinalDialog"},
                                                 {State::LEAGUAE_MENU, "LeaguaeFinalDialog"}};
  for (const auto& [state, dialog] : cases) {
    SCOPED_TRACE(dialog);
    // The state has to be in place before the load, because the scene chooses its dialog from it
    // while starting.
    MenuManager::state = state;
    ControllerScript::LoadVictoryMenuScene();
    settleLoad();
    EXPECT_NE(host::Find(dialog), nullptr);
  }
}

TEST_F(MatchEnd, TheSuddenDeathPrizeIsPaidOnceForALadderWon) {
  MenuManager::state = MenuManager::MenuState::SUDDEN_DEATH_MENU;
  // Match number 9 means that eight matches are won, and together with the winner flag it earns
  // the 100 coins. The second load below sets neither value again, so it runs on what the first
  // one left behind, which includes the number back at 1.
  host::Prefs::SetInt("SuddenDeathMatchNumber", 9);
  GameConstants::isSuddenMatchWinner = 1;
  const int before = CoinLedger::balance();
  ControllerScript::LoadVictoryMenuScene();
  settleLoad();
  EXPECT_EQ(CoinLedger::balance(), before + 100);
  EXPECT_EQ(textOf("descriptionLabel"), "congratulations!!! you win the tournament.");
  EXPECT_EQ(host::Prefs::GetInt("SuddenDeathMatchNumber", 0), 1) << "the ladder starts again";
  // The same dialog again pays nothing.
  ControllerScript::LoadVictoryMenuScene();
  settleLoad();
  EXPECT_EQ(CoinLedger::balance(), before + 100);
  ASSERT_TRUE(press("KoFinalCloseButton"));
  EXPECT_EQ(MenuManager::state, MenuManager::MenuState::MAIN_MENU);
  EXPECT_EQ(settleLoad(), "MainMenuScene");
}
