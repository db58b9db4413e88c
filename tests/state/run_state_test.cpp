/*
 * Checks which menu each menu state opens and the prompts that come once per process, then the
 * tournament draw, its stage texts and the reset of the match statistics. Both suites are aliases
 * of StateTest, so tests start from fresh statics and preferences and first set the counters or
 * static fields they depend on. Most menu tests compare the target that Dispatch returns, while
 * the scene test collects targets through the openMenu callback as the engine steps.
 */
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "host/engine.h"
#include "host/prefs.h"
#include "host/random.h"
#include "state/ControllerScript.h"
#include "state/GameConstants.h"
#include "state/GameModeManager.h"
#include "state/GameStatsScript.h"
#include "content/shell/sound_effects.h"
#include "host/audio.h"
#include "flow/MenuManager.h"
#include "sound/SoundEffectManager.h"
#include "state_fixture.h"

using GC = GameConstants;
using host::Prefs;
using MenuState = MenuManager::MenuState;
using Target = MenuManager::MenuTarget;
using Kind = MenuManager::MenuTarget::Kind;

using MenuDispatch = StateTest;

TEST_F(MenuDispatch, StateToMenuTable) {
  // Session 1 is no multiple of five, so the free coins panel does not take the place of
  // welcomeMenu in this table.
  Prefs::SetInt("GameSession", 1);
  Prefs::SetInt("FirstMatch", 1);
  struct Case {
    MenuState state;
    Target opens;
  } cases[] = {
      {MenuState::WELCOME, {Kind::Template, "welcomeMenu"}},
      {MenuState::MAIN_MENU, {Kind::Template, "welcomeMenu"}},
      {MenuState::CAREER_MENU, {Kind::Template, "welcomeMenu"}},
      {MenuState::DEFAULT_RESET, {Kind::Template, "welcomeMenu"}},
      {MenuState::LANGUAGE_MENU, {Kind::Resource, "Menus/LanguageSettings"}},
      {MenuState::PLAYER_CUSTOM_MENU, {Kind::Template, "teamSelection"}},
      {MenuState::PLAYER_GYM_MENU, {Kind::Template, "gymMenu"}},
      {MenuState::PLAYER_POSTCUSTOM_MENU, {Kind::Resource, "Menus/PostCustomizationMenu"}},
      {MenuState::MAP_MENU, {Kind::MapScene, "MapScene"}},
      {MenuState::LEAGUAE_MENU, {Kind::Template, "UILeaguaeLevelsMenu"}},
      {MenuState::SUDDEN_DEATH_MENU, {Kind::Template, "suddenDeath"}},
      {MenuState::VERSUS_MENU, {Kind::Template, "versusMenu"}},
      {MenuState::WORLDCUP_MENU, {Kind::Template, "WorldcupMenu"}},
      {MenuState::WCKNOCKOUTS, {Kind::Template, "wcknockOuts"}},
      {MenuState::WORLD_MAP, {Kind::Template, "worldMap"}},
      {MenuState::TRAINING_MENU, {Kind::Template, "TrainingLevelsSelection"}},
  };
  for (const auto& c : cases) EXPECT_EQ(MenuManager::Dispatch(c.state), c.opens) << static_cast<int>(c.state);

  // These states have no menu of their own and fall back on FirstMatch: 1 gives welcomeMenu, 0
  // gives teamSelection.
  const MenuState others[] = {
      MenuState::INSUFFICIENT_COIN_MENU, MenuState::FIGHT_MENU,      MenuState::TOURNAMENT_MENU,
      MenuState::CUSTOMIZE_MENU,         MenuState::SELECTION_MENU,  MenuState::STADIUM_SELECTION_MENU,
      MenuState::ACHIEVEMENT_MENU,       MenuState::EARN_COINS_MENU, MenuState::RATE_US};
  for (auto s : others) EXPECT_EQ(MenuManager::Dispatch(s).name, "welcomeMenu") << static_cast<int>(s);
  Prefs::SetInt("FirstMatch", 0);
  for (auto s : others) EXPECT_EQ(MenuManager::Dispatch(s).name, "teamSelection") << static_cast<int>(s);
}

TEST_F(MenuDispatch, WorldCupMenuOpensTheBracketOnceKnockOutsBegan) {
  // With the counter at its reset value the same state opens WorldcupMenu, as the table above
  // shows.
  GC::wcknockoutMatch = 2;
  EXPECT_EQ(MenuManager::Dispatch(MenuState::WORLDCUP_MENU).name, "wcknockOuts");
}

TEST_F(MenuDispatch, FreeCoinsPanelOnEveryFifthLaunchOncePerProcess) {
  struct Case {
    int session;
    const char* first;
    const char* second;
  } cases[] = {{10, "freeCashPanel", "welcomeMenu"},
               {5, "freeCashPanel", "welcomeMenu"},
               {11, "welcomeMenu", "welcomeMenu"},
               {4, "welcomeMenu", "welcomeMenu"}};
  for (const auto& c : cases) {
    // The panel's once-only mark is a static, so clearing it stands for a new process. Without
    // this, the row for session 5 would get no panel after the row for session 10 had used it.
    MenuManager::ResetStatics();
    Prefs::SetInt("GameSession", c.session);
    EXPECT_EQ(MenuManager::Dispatch(MenuState::WELCOME).name, c.first) << c.session;
    EXPECT_EQ(MenuManager::Dispatch(MenuState::WELCOME).name, c.second) << c.session;
  }
}

TEST_F(MenuDispatch, RatingPromptFromTheSecondStartOnAndOncePerProcess) {
  EXPECT_FALSE(MenuManager::TakeRatingPromptTurn()) << "first start after installation";
  EXPECT_EQ(Prefs::GetInt("FirstTime-", 0), 1);
  EXPECT_TRUE(MenuManager::TakeRatingPromptTurn()) << "second start, same process";
  EXPECT_FALSE(MenuManager::TakeRatingPromptTurn());

  // The used turn lives in GC's statics but FirstTime- in the preferences, so this reset gives the
  // turn back while the start still counts as a later one.
  GC::ResetStatics();  // a new process
  EXPECT_TRUE(MenuManager::TakeRatingPromptTurn());
  EXPECT_FALSE(MenuManager::TakeRatingPromptTurn());

  GC::ResetStatics();
  Prefs::SetInt("isAppRate", 1);
  EXPECT_FALSE(MenuManager::TakeRatingPromptTurn()) << "the player has rated";
  EXPECT_TRUE(GC::rateUsinMainMenu);
}

TEST_F(MenuDispatch, MenuSceneStartLoadsTheTeamPromptsAndOpensTheStateMenu) {
  host::Engine e;
  // With FirstTime- already 1 this is not the first start, so the first menu scene may ask for a
  // rating.
  Prefs::SetInt("FirstTime-", 1);
  Prefs::SetInt("GameSession", 3);
  Prefs::SetString("mySelectedTeam", "Ghana");
  std::vector<Target> opened;
  int prompts = 0;
  // Both callbacks hold references to locals of this test, so they are valid only until it
  // returns.
  MenuManager::openMenu = [&](const Target& t) { opened.push_back(t); };
  MenuManager::promptRating = [&] { ++prompts; };
  MenuManager::state = MenuState::LEAGUAE_MENU;
  e.createObject("AdService", nullptr)->setTag("UI");
  content::createSoundEffectManager();
  e.step(1.0 / 60);
  // Silenced first, so that the isPlaying check below proves the menu scene started the music.
  SoundEffectManager::mInstance->stopMenuBackgroundSound();

  // Two visits to the menu scene in one process: each opens the menu of the kept state, but the
  // rating prompt comes once in total.
  for (int scene = 0; scene < 2; ++scene) {
    host::GameObject* go = e.createObject("MenuManager", nullptr);
    go->AddComponent<MenuManager>();
    e.step(1.0 / 60);
    host::Destroy(go);
    e.step(1.0 / 60);
  }
  EXPECT_EQ(ControllerScript::team1Name, "Ghana");
  ASSERT_TRUE(SoundEffectManager::mInstance);
  EXPECT_TRUE(SoundEffectManager::mInstance->menuSound->isPlaying()) << "the menu scene starts the menu music";
  EXPECT_EQ(prompts, 1);
  EXPECT_FALSE(GC::isfirstTime) << "cleared once the ad service's object was seen";
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[0].name, "UILeaguaeLevelsMenu");
  EXPECT_EQ(opened[1].name, "UILeaguaeLevelsMenu") << "the state is kept after use";
}

using RunState = StateTest;

TEST_F(RunState, TournamentDrawNeverListsThePlayersTeamOrATeamTwice) {
  const auto& top = ControllerScript::getArrayOfTopInternationalTeams;
  // The seed varies both the draw and the player's team. Seed % 9 covers indices 0 to 8, the same
  // entries the draw picks from, so the player's team is always a candidate that has to be left
  // out.
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    host::Random::InitState(seed);
    // The draw keeps names already in the list, so without this reset the teams of the previous
    // seed would remain, possibly with this seed's player among them.
    GameModeManager::tournamentQuitAndResetStaticVariables();
    ControllerScript::team1Name = top[seed % 9];
    GameModeManager::tournamentRandomTeamSelection();
    const auto& list = GameModeManager::tornamentPlayingTeams;
    ASSERT_EQ(list.size(), 4u) << seed;
    EXPECT_EQ(std::set<std::string>(list.begin(), list.end()).size(), 4u) << seed;
    for (const auto& name : list) {
      EXPECT_NE(name, ControllerScript::team1Name) << seed;
      // A name missing from the table would give the table's size here, which is above 8, so
      // unknown names fail too.
      EXPECT_LT(std::find(top.begin(), top.end(), name) - top.begin(), 9) << name;
    }
  }
}

TEST_F(RunState, TournamentDrawEndsWhenTooFewTeamsRemain) {
  // Twenty teams are wanted, but nine candidates less the player's own leave 8, and the draw has
  // to stop there.
  GameModeManager::tournamentTotalMatches = 20;
  ControllerScript::team1Name = "Brazil";
  GameModeManager::tournamentRandomTeamSelection();
  EXPECT_EQ(GameModeManager::tornamentPlayingTeams.size(), 8u);

  GameModeManager::tournamentTotalMatches = 4;
  // A list already longer than the wanted 4 is neither cut nor extended.
  GameModeManager::tornamentPlayingTeams = {"A", "B", "C", "D", "E"};
  GameModeManager::tournamentRandomTeamSelection();
  EXPECT_EQ(GameModeManager::tornamentPlayingTeams.size(), 5u);
}

TEST_F(RunState, TournamentStageTitlesAndSkillTexts) {
  const char* titles[] = {"Qualifying", "First Round", "Semi Final", "Final"};
  for (int stage = 0; stage < 4; ++stage) {
    EXPECT_EQ(GameModeManager::tournamentMatchTitle(stage), titles[stage]);
    // The scripted 3 is the random part: stage 0 gives 60 + 3 = 63%, stage 3 gives 90 + 3 = 93%.
    host::Random::scriptInts({3});
    EXPECT_EQ(GameModeManager::tournamentTeamsSkillLevelPercentage(stage), std::to_string(63 + 10 * stage) + "%");
  }
  for (int i = 0; i < 100; ++i) {
    const auto text = GameModeManager::tournamentTeamsSkillLevelPercentage(3);
    // stoi stops at the percent sign, so only the number is compared; the random part may add 0 to
    // 8 to the last stage's 90.
    const int v = std::stoi(text);
    EXPECT_TRUE(v >= 90 && v <= 98) << text;
  }
  EXPECT_EQ(GameModeManager::tournamentMatchTitle(7), "Qualifying") << "a stage outside 0..3 reads as stage 0";
}

TEST_F(RunState, StatsResetKeepsTheBombTime) {
  // A counter is covered by this test only if its address is listed here.
  int* counters[] = {
      &GameStatsScript::ownTeamGoals,        &GameStatsScript::otherTeamGoals,  &GameStatsScript::ownTempTeamGoals,
      &GameStatsScript::otherTempTeamGoals,  &GameStatsScript::ownTeamAttacks,  &GameStatsScript::otherTeamAttacks,
      &GameStatsScript::ownTeamPasses,       &GameStatsScript::otherTeamPasses, &GameStatsScript::totalOwnPlayerDeaths,
      &GameStatsScript::totalOpponentDeaths, &GameStatsScript::iSaveGoal,       &GameStatsScript::oponentSaveGoal};
  // Starting from 7 makes a counter that the reset misses show up, and the 3 below differs from
  // both 7 and 0.
  for (int* c : counters) *c = 7;
  GameStatsScript::bombExposeTime = 3;
  GameStatsScript::resetStatsData();
  for (int* c : counters) EXPECT_EQ(*c, 0);
  EXPECT_EQ(GameStatsScript::bombExposeTime, 3);
}
