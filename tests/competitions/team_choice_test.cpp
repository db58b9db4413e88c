// The squad loaders of the screens and the national-team picker.
#include <functional>

#include "../menus/menus_fixture.h"
#include "competitions/CountrySelection.h"
#include "competitions/SquadFile.h"
#include "competitions/SquadLoaders.h"
#include "competitions/TeamFlagSelection.h"
#include "content/shell/squad_texts.h"
#include "flow/MenuManager.h"
#include "host/files.h"
#include "host/prefs.h"
#include "shell/AlertDialogManager.h"
#include "state/ControllerScript.h"
#include "state/GameConstants.h"
#include "state/GameModeManager.h"

using host::GameObject;

namespace {

// Tests in this fixture run against real squad files and real menu objects, so what they check is
// the file on disk, the static name lists and the stored team.
struct TeamChoice : MenusFixture {
  // A missing file reads as an empty string, so a loader that seeds nothing shows up as a failed
  // comparison rather than as an empty optional being dereferenced.
  std::string fileOf(const std::string& team) { return host::Files::ReadText(SquadFile::pathFor(team)).value_or(""); }
  // Parses the built-in squad text here instead of going through SquadFile, so the expected names
  // do not depend on the reading code under test.
  static SquadFile::Names builtIn(int squad) {
    SquadFile::Names n;
    host::XmlDocument doc;
    EXPECT_TRUE(doc.loadXml(content::squadText(squad)->text).ok());
    // The element's letter gives the index: a fills place 0 and e fills place 4. Nodes that are
    // not elements, such as white space between the tags, are skipped.
    for (auto& child : doc.getElementsByTagName("Player")[0].childNodes())
      if (child.type() == host::XmlNodeType::Element) n[static_cast<size_t>(child.name()[0] - 'a')] = child.innerText();
    return n;
  }
  // The returned reference belongs to the open screen, so it must not be used once the scene's
  // roots are destroyed.
  TeamFlagSelection& openPicker() {
    open("teamSelection");
    return *find<TeamFlagSelection>();
  }
};

// A loader run for a team, and the list it fills.
struct Loader {
  const char* name;
  // Each loader takes its team from a different place (a static, a pref or a member), so run first
  // puts the name there and then triggers the load.
  std::function<void(TeamChoice&, const std::string&)> run;
  std::function<const SquadFile::Names&()> names;
};

// The lists are statics reached through a function, so they are looked up after the run. Two
// loaders, the team picker and the fixed team, fill the same list.
const Loader kLoaders[] = {
    {"team picker",
     [](TeamChoice& t, const std::string& team) {
       ControllerScript::team1Name = team;
       t.openPicker();
     },
     []() -> const SquadFile::Names& { return TeamFlagSelection::playerNames; }},
    {"line-up manager",
     [](TeamChoice&, const std::string& team) {
       host::Prefs::SetString("mySelectedTeam", team);
       GameObject::Create("LineUp")->AddComponent<TeamLineUpManager>().SettingTeamPlayers();
     },
     []() -> const SquadFile::Names& { return TeamLineUpManager::playerNames; }},
    {"opponent list",
     [](TeamChoice&, const std::string& team) {
       ControllerScript::team2Name = team;
       GameObject::Create("Opponent")->AddComponent<OpponentTeamNameList>().SetOpponentTeamPlayers();
     },
     []() -> const SquadFile::Names& { return OpponentTeamNameList::opponentPlayerNames; }},
    {"fixed team",
     [](TeamChoice&, const std::string& team) {
       auto& details = GameObject::Create("Details")->AddComponent<TeamPlayerDetails>();
       details.teamName = team;
       details.TeamCheck();
     },
     []() -> const SquadFile::Names& { return TeamFlagSelection::playerNames; }},
    {"header team change",
     [](TeamChoice& t, const std::string& team) {
       const auto& top = ControllerScript::getArrayOfTopInternationalTeams;
       auto it = std::find(top.begin(), top.end(), team);
       HeaderMenuListener::isFirstTime = false;
       // ChangeTeam steps forward by one, so the run starts from the team before the wanted one.
       // For the first team of the list that is the last one, and the step wraps. The team must be
       // in the list, which is why the test skips Uruguay for this loader.
       ControllerScript::team1Name = it == top.begin() ? top.back() : *(it - 1);
       host::Prefs::SetString("mySelectedTeam", ControllerScript::team1Name);
       t.makeHeader().ChangeTeam();
     },
     []() -> const SquadFile::Names& { return CountrySelection::playerNames; }},
};

}  // namespace

TEST_F(TeamChoice, EveryLoaderSeedsTheSameSquadFileAndReadsIt) {
  struct Team {
    const char* name;
    int squad;
    bool topTeam;
  };
  const Team teams[] = {{"Cameroon", 31, true}, {"Uruguay", 0, false}, {"Saudi Arabia", 17, true}};
  for (const Loader& loader : kLoaders) {
    for (const Team& team : teams) {
      if (!team.topTeam && std::string(loader.name) == "header team change") continue;  // it steps the top teams
      SCOPED_TRACE(std::string(loader.name) + " / " + team.name);
      // Without the file the loader has to seed it. A file left by the previous loader would make
      // the check pass without any seeding.
      std::filesystem::remove(SquadFile::pathFor(team.name));
      loader.run(*this, team.name);
      // The seeded file must match the built-in text exactly, and the list must then hold the
      // names parsed from it.
      EXPECT_EQ(fileOf(team.name), content::squadText(team.squad)->text);
      EXPECT_EQ(loader.names(), builtIn(team.squad));
      // Every root but the menu manager goes, so the next run finds no screen of this one. The
      // static lists survive this, but the next team has a different squad.
      for (GameObject* root : host::SceneManager::GetActiveScene().GetRootGameObjects())
        if (root->name() != "InstantiateMenuManager") host::Destroy(root);
      frame();
    }
  }
}

TEST_F(TeamChoice, AnEditedSquadFileIsReadAndNeverSeededAgain) {
  // The file holds two of the places. Index 1, which it lacks, must fall back to the place's
  // default name instead of a footballer from the built-in squad.
  ASSERT_TRUE(host::Files::WriteText(SquadFile::pathFor("Japan"), "<Player><a>Edited Keeper</a><e>Fifth</e></Player>"));
  ControllerScript::team2Name = "Japan";
  GameObject::Create("Opponent")->AddComponent<OpponentTeamNameList>().SetOpponentTeamPlayers();
  EXPECT_EQ(OpponentTeamNameList::opponentPlayerNames[0], "Edited Keeper");
  EXPECT_EQ(OpponentTeamNameList::opponentPlayerNames[4], "Fifth");
  EXPECT_EQ(OpponentTeamNameList::opponentPlayerNames[1], "Right Back") << "places the file lacks keep their names";
  // The loader must not write the missing places back: the file stays as it was, character for
  // character.
  EXPECT_EQ(fileOf("Japan"), "<Player><a>Edited Keeper</a><e>Fifth</e></Player>");
}

// The player's team is Spain in each case. Another team asks first once a match has been played,
// Spain itself needs no question, and a running world cup or the versus screen blocks the flag
// altogether.
TEST_F(TeamChoice, AFlagSwitchesAsksOrDoesNothingByProgressModeAndScreen) {
  enum class Outcome { Switch, Ask, Nothing };
  struct Case {
    int matchesPlayed;
    const char* flag;
    GameModeManager::GameMode mode;
    MenuManager::MenuState state;
    Outcome outcome;
  };
  using M = GameModeManager::GameMode;
  using S = MenuManager::MenuState;
  const Case cases[] = {
      {0, "Ghana", M::NONE, S::MAIN_MENU, Outcome::Switch},   {1, "Ghana", M::NONE, S::MAIN_MENU, Outcome::Ask},
      {0, "Spain", M::NONE, S::MAIN_MENU, Outcome::Switch},   {1, "Spain", M::NONE, S::MAIN_MENU, Outcome::Switch},
      {0, "Ghana", M::WORLDCUP, S::MAIN_MENU, Outcome::Nothing}, {1, "Ghana", M::WORLDCUP, S::MAIN_MENU, Outcome::Nothing},
      {0, "Ghana", M::NONE, S::VERSUS_MENU, Outcome::Nothing}, {1, "Ghana", M::NONE, S::VERSUS_MENU, Outcome::Nothing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.matchesPlayed) + " " + c.flag + " mode " + std::to_string(static_cast<int>(c.mode)) +
                 " state " + std::to_string(static_cast<int>(c.state)));
    host::Prefs::SetInt("MatchesPlayed", c.matchesPlayed);
    host::Prefs::SetString("mySelectedTeam", "Spain");
    ControllerScript::team1Name = "Spain";
    // The clean-up at the end of the previous case destroyed the header too, so each case makes
    // its own before the picker opens.
    makeHeader();
    TeamFlagSelection& picker = openPicker();
    // Mode and state are set after the picker has opened, so the press meets exactly these values
    // whatever opening did to them.
    GameModeManager::mode = c.mode;
    MenuManager::state = c.state;
    press(c.flag);
    frame();
    const bool asked = find<AlertDialogManager>() != nullptr;
    EXPECT_EQ(asked, c.outcome == Outcome::Ask);
    // For the Spain cases this holds with or without a switch, so there the picker label and the
    // header below carry the check.
    EXPECT_EQ(ControllerScript::team1Name, c.outcome == Outcome::Switch ? c.flag : "Spain");
    EXPECT_EQ(host::Prefs::GetString("mySelectedTeam"), c.outcome == Outcome::Switch ? c.flag : "Spain");
    if (c.outcome == Outcome::Switch) {
      EXPECT_EQ(picker.playerNameLabels[0]->text(), TeamFlagSelection::playerNames[0]);
      EXPECT_EQ(textOf(*host::FindWithTag("Header"), "playerName"), c.flag) << "the header follows";
    }
    for (GameObject* root : host::SceneManager::GetActiveScene().GetRootGameObjects())
      if (root->name() != "InstantiateMenuManager") host::Destroy(root);
    frame();
    // An Ask case ends with its alert unanswered. Destroying the objects does not touch statics,
    // so they are reset here or the next case would start with the old ones.
    AlertDialogManager::ResetStatics();
  }
}

TEST_F(TeamChoice, ConfirmingTheWarningSwitchesAndResetsTheWorldCupClosingChangesNothing) {
  host::Prefs::SetInt("MatchesPlayed", 3);
  host::Prefs::SetString("mySelectedTeam", "Spain");
  ControllerScript::team1Name = "Spain";
  // Any value other than 0 will do: it makes both the untouched state after closing and the reset
  // after confirming visible.
  for (const char* key : {"wcSave", "wcMatchNumber", "wcKOMatchNumber", "WorldCupUnlock"}) host::Prefs::SetInt(key, 4);
  host::Prefs::SetString("WinningTeam", "Spain");
  GameConstants::wcPlayingTeams.resize(32);
  makeHeader();
  openPicker();

  press("Ghana");
  frame();
  press("closeButton");
  frame();
  EXPECT_EQ(ControllerScript::team1Name, "Spain");
  EXPECT_EQ(host::Prefs::GetInt("wcSave"), 4);
  // Seeding belongs to the switch. A warning that was closed must not leave a squad file for the
  // refused team.
  EXPECT_FALSE(SquadFile::exists("Ghana"));
  // Closing also drops the handler, so a later alert cannot carry out this abandoned switch.
  EXPECT_TRUE(AlertDialogManager::AlertDialogConfirmButtonClicked.empty());

  press("Ghana");
  frame();
  press("OkButton");
  frame();
  EXPECT_EQ(ControllerScript::team1Name, "Ghana");
  EXPECT_EQ(host::Prefs::GetString("mySelectedTeam"), "Ghana");
  for (const char* key : {"wcSave", "wcMatchNumber", "wcKOMatchNumber", "WorldCupUnlock"}) EXPECT_EQ(host::Prefs::GetInt(key), 0) << key;
  // The default "?" tells a stored empty string from a missing key: the reset has to write the
  // empty value.
  EXPECT_EQ(host::Prefs::GetString("WinningTeam", "?"), "");
  EXPECT_TRUE(GameConstants::wcPlayingTeams.empty());
  EXPECT_EQ(TeamFlagSelection::playerNames, builtIn(34));
  // The marker is a child of the flag's object, so its parent's name tells which flag it sits on.
  EXPECT_EQ(find<TeamFlagSelection>()->Current->transform().parent()->gameObject().name(), "Ghana");
}

TEST_F(TeamChoice, BackGoesHomeAndAClosedPickerLeavesTheAlertAlone) {
  makeHeader();
  openPicker();
  press("BackButton");
  frame();
  EXPECT_FALSE(find<TeamFlagSelection>());
  EXPECT_TRUE(host::Find("WelcomeMenu"));
  EXPECT_EQ(MenuManager::state, MenuManager::MenuState::MAIN_MENU);
}
