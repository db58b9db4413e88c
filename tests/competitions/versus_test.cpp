// The versus screen: kit rule, flag spin, opponent stepper and prices, buying, match length, ways on.
#include "../menus/menus_fixture.h"
#include "competitions/SelectEnemyPlayerScript.h"
#include "competitions/SquadLoaders.h"
#include "competitions/TeamFlagSelection.h"
#include "content/match/stadium_dressing.h"
#include "flow/MenuManager.h"
#include "host/log.h"
#include "host/prefs.h"
#include "host/random.h"
#include "host/render.h"
#include "menus/MainMenuListener.h"
#include "menus/WelcomeMenuListener.h"
#include "menus/itemsPriceMenu.h"
#include "presentation/StadiumDressing.h"
#include "services/InsufficientAmountDialogListener.h"
#include "state/CoinLedger.h"
#include "state/ControllerScript.h"
#include "state/GameConstants.h"
#include "state/GameModeManager.h"

using host::GameObject;
using Mode = GameModeManager::GameMode;
using Versus = SelectEnemyPlayerScript;

namespace {
// The header is made once per test and outlives clear(), so a test can open several versus screens
// in turn under the same header.
struct VersusScreen : MenusFixture {
  HeaderMenuListener* header = nullptr;
  VersusScreen() {
    host::Prefs::SetString("mySelectedTeam", "Spain");
    header = &makeHeader();
  }
  Versus& openVersus(Mode mode) {
    // The mode is set before the menu opens, because it decides whether the screen gives the
    // opponent or leaves the choice to the player.
    GameModeManager::mode = mode;
    open("versusMenu");
    return *find<Versus>();
  }
  void clear() {
    for (GameObject* root : host::SceneManager::GetActiveScene().GetRootGameObjects())
      if (root != &header->gameObject()) host::Destroy(root);
    frame();
  }
  // Reads the squad from its file, so it suits teams whose file a loader has already seeded; a
  // failed read is reported with the team's name.
  static SquadFile::Names squadOf(const std::string& team) {
    SquadFile::Names n;
    EXPECT_TRUE(SquadFile::read(team, n).ok()) << team;
    return n;
  }
};
}  // namespace

TEST(VersusKit, TheOpponentNeverWearsThePlayersShirt) {
  struct Case {
    int drawn, shirt, count, kit;
  };
  // A drawn kit equal to the player's shirt moves on by one and wraps at the count: 3 becomes 4,
  // and 17 of 18 becomes 0. Different kits stay as drawn, whichever number is higher. With a
  // single kit the step leads back to 0, so both sides share it.
  for (Case c : {Case{3, 3, 18, 4}, Case{17, 17, 18, 0}, Case{5, 2, 18, 5}, Case{2, 5, 18, 2}, Case{0, 0, 1, 0}}) {
    SCOPED_TRACE(std::to_string(c.drawn) + " on " + std::to_string(c.shirt));
    EXPECT_EQ(Versus::opponentKit(c.drawn, c.shirt, c.count), c.kit);
  }
}

TEST_F(VersusScreen, TheSpinEndsOnTheDrawnOpponentAndBothSquadsAreLoaded) {
  const auto& top = ControllerScript::getArrayOfTopInternationalTeams;
  for (uint64_t seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    host::Random::InitState(seed);
    // The seed also moves the player's team through the list, so the draw has to avoid a different
    // team each time.
    const std::string mine = top[seed % top.size()];
    host::Prefs::SetString("mySelectedTeam", mine);
    GameConstants::loadMySelectedTeam();
    GameModeManager::mode = Mode::QUICK_MATCH;
    // The draw comes after the player's team is loaded, since it must not return that team, and
    // before the screen opens, since the spin ends on its result.
    WelcomeMenuListener::drawOpponent(true);
    Versus& v = openVersus(Mode::QUICK_MATCH);
    EXPECT_EQ(v.team2Name->text(), "???");
    // The name stays hidden while the flags spin, so the drawn team can be checked on screen only
    // after this time.
    e.run(1.5);
    const std::string& drawn = top[static_cast<size_t>(WelcomeMenuListener::randomOpponent)];
    EXPECT_NE(drawn, mine);
    EXPECT_EQ(v.playerNum, WelcomeMenuListener::randomOpponent);
    EXPECT_EQ(ControllerScript::team2Name, drawn);
    EXPECT_EQ(v.team2Name->text(), drawn);
    ASSERT_TRUE(v.team2Flag->sprite());
    EXPECT_EQ(v.team2Flag->sprite()->name, drawn);
    EXPECT_EQ(MenuManager::state, MenuManager::MenuState::VERSUS_MENU);
    // The match names its footballers from these.
    EXPECT_EQ(TeamFlagSelection::playerNames, squadOf(mine));
    EXPECT_EQ(OpponentTeamNameList::opponentPlayerNames, squadOf(drawn));
    // The kit number is an index into the factory's shirt textures, so it must be 0 or more, and
    // the opponent's material must carry that very texture.
    const int kit = GameConstants::getUniformOpponent();
    EXPECT_GE(kit, 0);
    EXPECT_EQ(v.opponentMat->mainTexture(), factory->shirtsTextures[static_cast<size_t>(kit)]);
    clear();
  }
}

TEST_F(VersusScreen, TheStepperWrapsAndShowsEachOpponentsPrice) {
  Versus& v = openVersus(Mode::TOURNAMENT);  // a mode that leaves the opponent to the player
  EXPECT_EQ(v.playerNum, 8);
  std::vector<std::string> up;
  // Up counts down. Eight presses make a full round from 8 through 7 to 1 and back to 8; 0 is not
  // among the numbers. The strings pair each number with its price.
  for (int i = 0; i < 8; ++i) {
    press("OpponentUpButton");
    up.push_back(std::to_string(v.playerNum) + ":" + v.playerPriceLabel->text());
  }
  EXPECT_EQ(up, (std::vector<std::string>{"7:70", "6:100", "5:100", "4:150", "3:200", "2:300", "1:400", "8:50"}));
  press("OpponentDownButton");
  // Down counts up, so from 8 it wraps to 1.
  EXPECT_EQ(v.playerNum, 1);
  // The opponent number is used directly as the index into the top teams, without subtracting one.
  const std::string& first = ControllerScript::getArrayOfTopInternationalTeams[1];
  EXPECT_EQ(ControllerScript::team2Name, first);
  EXPECT_EQ(OpponentTeamNameList::opponentPlayerNames, squadOf(first));
}

TEST_F(VersusScreen, TheStadiumFlagsShowEachNewOpponent) {
  content::registerStadiumResources();
  GameObject* g = GameObject::Create("Flags");
  // The object stays inactive until both materials are set, so the component first becomes active
  // with them in place.
  g->SetActive(false);
  auto& flags = g->AddComponent<FlagScript>();
  flags.ownFlag = host::makeMaterial("Own", host::Shader::Find("Standard"));
  flags.OppFlag = host::makeMaterial("Opp", host::Shader::Find("Standard"));
  g->SetActive(true);
  openVersus(Mode::TOURNAMENT);
  press("OpponentUpButton");
  // Checked first because two missing textures would compare equal in the next line.
  ASSERT_NE(flags.OppFlag->mainTexture(), nullptr);
  EXPECT_EQ(flags.OppFlag->mainTexture(), host::Resources::Load<host::Texture>("Flags/" + ControllerScript::team2Name));
}

TEST_F(VersusScreen, BuyingChargesOnceWithEnoughCoinsAndOpensTheDialogWithTooFew) {
  Versus& v = openVersus(Mode::TOURNAMENT);  // opponent 8: 50 coins
  // updateCoins sets the balance and does not add to it. With 40 coins against a price of 50 the
  // dialog must ask for the missing 10, and nothing may be charged or unlocked.
  GameConstants::updateCoins(40, "test");
  press("BuyOpponentButton");
  frame();
  ASSERT_TRUE(find<InsufficientAmountDialogListener>());
  EXPECT_EQ(find<InsufficientAmountDialogListener>()->neededCoinsLabel->text(), "10");
  EXPECT_EQ(CoinLedger::balance(), 40);
  EXPECT_EQ(host::Prefs::GetInt("Opponent_8"), 0);
  press("InsufficientOkButton");
  frame();
  EXPECT_TRUE(InsufficientAmountDialogListener::AlertDialogConfirmButtonClicked.empty()) << "its handler went";

  // 120 replaces the 40, so one purchase leaves 120 - 50 = 70. A second charge would leave 20.
  GameConstants::updateCoins(120, "test");
  // Empties the log so that the count below covers this purchase alone.
  host::Log::clear();
  press("BuyOpponentButton");
  EXPECT_FALSE(usable("BuyOpponentButton")) << "an unlocked opponent is offered no more";
  EXPECT_EQ(CoinLedger::balance(), 70);
  EXPECT_EQ(host::Log::count("coins -50 opponent 8 -> 70"), 1);
  EXPECT_EQ(host::Prefs::GetInt("Opponent_8"), 1);
  // The header's coin label is given 60 frames to arrive at the new balance.
  e.runFrames(60);
  EXPECT_EQ(header->coinsLabel->text(), "70");
  press("OpponentDownButton");
  EXPECT_TRUE(usable("BuyOpponentButton")) << "opponent 1";

  v.playerNum = 12;  // beyond the price table
  v.updateTeam();
  EXPECT_EQ(v.playerPriceLabel->text(), "");
  // An opponent without a price cannot be bought at all, rather than being free.
  EXPECT_FALSE(usable("BuyOpponentButton"));
}

TEST_F(VersusScreen, WhereTheModeGivesTheOpponentItIsTheOneShownPricedBoughtAndPlayed) {
  const auto& top = ControllerScript::getArrayOfTopInternationalTeams;
  GameConstants::updateCoins(1000, "test");
  for (uint64_t seed = 1; seed <= 6; ++seed) {
    SCOPED_TRACE(seed);
    host::Random::InitState(seed);
    // Clears the number left by the previous seed, so the opponent comes from the press on the
    // mode button.
    WelcomeMenuListener::randomOpponent = 0;
    open("mainMenu");
    // Odd seeds enter through the quick match and even ones through the penalty mode, so both ways
    // in are covered three times.
    press(seed % 2 ? "QuickMatchButton" : "PenaltyButton");
    frame();
    Versus& v = *find<Versus>();
    const int drawn = MainMenuListener::randomOpponent;
    const std::string name = top[static_cast<size_t>(drawn)];
    EXPECT_EQ(ControllerScript::team2Name, name) << "from the first frame of the spin";
    for (const char* stepper : {"OpponentUpButton", "OpponentDownButton", "SelectOpponentButton", "RegionButton"})
      EXPECT_FALSE(usable(stepper)) << stepper;
    e.run(1.5);
    EXPECT_EQ(v.team2Name->text(), name);
    EXPECT_EQ(ControllerScript::team2Name, name);
    // The price is optional, because the draw can land on a team outside the price table. The
    // label must then be empty and the buy button unusable.
    const auto price = itemsPriceMenu::priceAt(itemsPriceMenu::unlockEnemyPrice, drawn);
    EXPECT_EQ(v.playerPriceLabel->text(), price ? std::to_string(*price) : "");
    ASSERT_EQ(usable("BuyOpponentButton"), price.has_value());
    if (price) {
      host::Log::clear();
      press("BuyOpponentButton");
      // The log line must name the drawn opponent and its own price, which ties the purchase to
      // the team on show.
      EXPECT_EQ(host::Log::count(host::str("coins -", *price, " opponent ", drawn, " ->")), 1);
      EXPECT_EQ(host::Prefs::GetInt("Opponent_" + std::to_string(drawn)), 1);
    }
    // Buying must not change the opponent that the match will use.
    EXPECT_EQ(ControllerScript::team2Name, name);
    clear();
  }
}

TEST_F(VersusScreen, ALeagueFixtureIsShownAndOffersNoOtherOpponent) {
  ControllerScript::team2 = 3;
  // The index, the fixture and the opponent's name are set together and must agree: entry 3 of the
  // league is Uruguay.
  GameConstants::leaguaeOppenentTeam = ControllerScript::team2Name = ControllerScript::LeagueTeams[3];
  Versus& v = openVersus(Mode::LEAGUE);
  e.run(1.5);
  EXPECT_EQ(v.team2Name->text(), "Uruguay");
  ASSERT_TRUE(v.team2Flag->sprite());
  EXPECT_EQ(v.team2Flag->sprite()->name, "Uruguay");
  EXPECT_EQ(ControllerScript::team2Name, "Uruguay");
  // The price follows the league index: number 3 costs 200, as in the stepper's round.
  EXPECT_EQ(v.playerPriceLabel->text(), "200");
  for (const char* stepper : {"OpponentUpButton", "OpponentDownButton", "SelectOpponentButton", "RegionButton",
                              "RegionUpButton", "RegionDownButton"})
    EXPECT_FALSE(usable(stepper)) << stepper;
}

TEST_F(VersusScreen, TheMatchLengthStepsDownFromTheStoredSettingWithinOneToSix) {
  struct Case {
    int stored, shown;
  };
  // The stored value is first brought into 1 to 6, then lowered by one, with 1 wrapping to 6. So 3
  // gives 2 and 1 gives 6, while 9 counts as 6 and gives 5, and -4 counts as 1 and gives 6.
  for (Case c : {Case{3, 2}, Case{1, 6}, Case{9, 5}, Case{-4, 6}}) {
    SCOPED_TRACE(c.stored);
    host::Prefs::SetInt("GamePlayTimeCounter", c.stored);
    Versus& v = openVersus(Mode::LEAGUE);
    press("MatchTimeButton");
    EXPECT_EQ(v.timeLabel->text(), std::to_string(c.shown));
    // The label and the factor used for the match have to agree after the press.
    EXPECT_EQ(ControllerScript::getGamePlayTimeFactor(), c.shown);
    clear();
  }
}

TEST_F(VersusScreen, BackLeadsWhereTheGameModeCameFrom) {
  struct Case {
    Mode mode;
    const char* screen;  // nullptr: only closes
  };
  const Case cases[] = {
      {Mode::QUICK_MATCH, "WelcomeMenu"},   {Mode::DAILY_CHALLENGE, "WelcomeMenu"},
      {Mode::PENALTY, "WelcomeMenu"},       {Mode::WORLDMAP, "TrainingLevelsSelection"},
      {Mode::LEAGUE, "MainMenu"},           {Mode::TRAINING, "MainMenu"},
      {Mode::SUDDEN_DEATH, "SuddenDeathMenu"}, {Mode::MAP, "WorldMap"},
      {Mode::WORLDCUP, "WorldcupMenu"},     {Mode::QUARTERFINAL, "WorldcupMenu"},
      {Mode::NONE, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    openVersus(c.mode);
    // Set by hand so that each case starts from the same state and the check below sees what the
    // back button made of it.
    MenuManager::state = MenuManager::MenuState::VERSUS_MENU;
    press(c.mode == Mode::LEAGUE ? "BackButton" : "VersusBackButton");  // the header's back does the same
    frame();
    EXPECT_FALSE(find<Versus>());
    if (c.screen) {
      EXPECT_TRUE(host::Find(c.screen));
    }
    const bool cup = c.mode == Mode::WORLDCUP || c.mode == Mode::QUARTERFINAL;
    // Tested in both directions: the two cup modes must end in the world cup menu's state, and the
    // other modes must not.
    EXPECT_EQ(MenuManager::state == MenuManager::MenuState::WORLDCUP_MENU, cup);
    clear();
  }
  // The static call has to cope with no versus screen being open, as the last clear() removed it.
  Versus::enableMenu();
  EXPECT_EQ(MenuManager::state, MenuManager::MenuState::WORLD_MAP) << "no versus screen left: the menu scene";
}
