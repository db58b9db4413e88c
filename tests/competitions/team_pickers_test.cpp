/*
 * Runs the country grid, the player name editor, the region list and the flag strip of the versus
 * screen against real prefs and squad files. Both fixtures store USA as the player's team and load
 * it into GameConstants before a screen opens. The tests then act through buttons, input fields or
 * a simulated pointer and compare the stored team, the squad file and the text on screen. The grid
 * and the editor write typed names to the squad file, from which later loads take them. Progress
 * prefs and the game mode have to be set before a pick, because they decide whether it is taken,
 * refused or first put to the player in an alert.
 */
#include "competitions/CountrySelection.h"
#include "competitions/SquadFile.h"
#include "competitions/UiPlayerNameListMenu.h"
#include "competitions/SelectEnemyPlayerScript.h"
#include "competitions/TeamsDetector.h"
#include "competitions/UiRegionTeamSelectionMenuListener.h"
#include "competitions_fixture.h"
#include "host/log.h"
#include "host/prefs.h"
#include "host/ui/pointer.h"
#include "host/xml.h"
#include "menus/WelcomeMenuListener.h"
#include "state/GameModeManager.h"

namespace {

struct TeamPickers : CompetitionsFixture {
  TeamPickers() {
    host::Prefs::SetString("mySelectedTeam", "USA");
    GameConstants::loadMySelectedTeam();
  }
  std::string file(const std::string& team) {
    auto text = host::Files::ReadText(SquadFile::pathFor(team));
    return text ? *text : "";
  }
  // The names of the file's squad places in file order, as "letter=name".
  std::vector<std::string> places(const std::string& team) {
    // A file that cannot be loaded gives an empty list, so front() and back() are meant for a file
    // known to load.
    host::XmlDocument doc;
    std::vector<std::string> out;
    if (!doc.load(SquadFile::pathFor(team))) return out;
    for (auto& child : doc.documentElement().childNodes())
      if (child.type() == host::XmlNodeType::Element) out.push_back(child.name() + "=" + child.innerText());
    return out;
  }
  // Finds a field by the name of its object, which is the letter of the squad place, and gives
  // nullptr when no such field is on screen.
  static host::InputField* field(std::string_view letter) {
    for (auto* f : host::FindObjectsOfType<host::InputField>())
      if (f->gameObject().name() == letter) return f;
    return nullptr;
  }
  // A person types a name into a squad place and leaves the field.
  void type(std::string_view letter, std::string text) {
    // A failed assert leaves this helper but not the calling test, which runs on with the failure
    // recorded.
    ASSERT_TRUE(field(letter));
    field(letter)->Enter(std::move(text));
    frame();
  }
  CountrySelection& grid() {
    openAt("Menus/CountrySelection");
    return *screen<CountrySelection>();
  }
  // False means either that no flag has this name or that its button refused the press. Empty
  // slots of the flag array are passed over.
  bool pick(const std::string& country) {
    for (auto& flag : screen<CountrySelection>()->countryFlag)
      if (flag && flag->name() == country) return flag->GetComponent<host::Button>()->Press();
    return false;
  }
};

}  // namespace

TEST_F(TeamPickers, GridWarnsOnceAfterTheFirstMatchAndKeepsTheCupForTheSameTeam) {
  host::Prefs::SetInt("WorldCupUnlock", 1);
  host::Prefs::SetInt("wcSave", 1);
  CountrySelection& g = grid();
  EXPECT_EQ(g.myTeamName->text(), "USA");
  // The marker and the flag are siblings, so equal parents mean that the marker stands on that
  // flag. USA is flag 2 and Spain, further down, is flag 4.
  EXPECT_EQ(g.Current->transform().parent(), g.countryFlag[2]->transform().parent()) << "on the player's flag";

  // Before the first match a pick changes the team at once.
  ASSERT_TRUE(pick("Japan"));
  EXPECT_EQ(host::Prefs::GetString("mySelectedTeam"), "Japan");
  // The default of 1 makes a missing key fail here: the reset must store a 0.
  EXPECT_EQ(host::Prefs::GetInt("WorldCupUnlock", 1), 0) << "a new team starts the world cup over";
  EXPECT_FALSE(screen<AlertDialogManager>());

  // The current team again: nothing is lost.
  host::Prefs::SetInt("WorldCupUnlock", 1);
  host::Prefs::SetInt("wcSave", 1);
  ASSERT_TRUE(pick("Japan"));
  // Here the default is 0, so the check passes only if the 1 written above is still stored.
  EXPECT_EQ(host::Prefs::GetInt("WorldCupUnlock", 0), 1);
  EXPECT_EQ(host::Prefs::GetInt("wcSave", 0), 1);

  // After a match the player is asked first; closing keeps the team, the marker on the picked flag.
  host::Prefs::SetInt("MatchesPlayed", 1);
  ASSERT_TRUE(pick("Spain"));
  ASSERT_TRUE(screen<AlertDialogManager>());
  EXPECT_EQ(AlertDialogManager::descriptionText, CountrySelection::kWarning);
  // The marker moves with the pick, before the answer, while the stored team waits for the
  // confirmation.
  EXPECT_EQ(g.Current->transform().parent(), g.countryFlag[4]->transform().parent());
  ASSERT_TRUE(press("closeButton"));
  EXPECT_EQ(host::Prefs::GetString("mySelectedTeam"), "Japan");

  // The marker already stands on Spain, but the stored team is still Japan, so the same flag has
  // to ask again.
  ASSERT_TRUE(pick("Spain"));
  ASSERT_TRUE(confirmAlert());
  EXPECT_EQ(host::Prefs::GetString("mySelectedTeam"), "Spain");
  EXPECT_EQ(CountrySelection::playerNames[0], field("a")->text());
  EXPECT_EQ(field("a")->text(), "Álvaro Cuesta");
  // MatchesPlayed is still 1, so it is the confirmation given for Spain that lets this pick
  // through without an alert.
  ASSERT_TRUE(pick("France"));
  EXPECT_FALSE(screen<AlertDialogManager>()) << "one confirmation per screen";
  EXPECT_EQ(host::Prefs::GetString("mySelectedTeam"), "France");
}

// A new team empties the world cup: none is taken while the cup or its knock-outs are played.
TEST_F(TeamPickers, GridTakesNoTeamDuringAWorldCup) {
  for (auto mode : {GameModeManager::GameMode::WORLDCUP, GameModeManager::GameMode::QUARTERFINAL}) {
    SCOPED_TRACE(static_cast<int>(mode));
    GameModeManager::mode = mode;
    host::Prefs::SetInt("wcSave", 1);
    CountrySelection& g = grid();
    EXPECT_FALSE(pick("Japan")) << "its flags are not interactable";
    // This call goes around the disabled button, to show that SelectCountry itself refuses the
    // team as well.
    g.SelectCountry(g.countryFlag[14].get());
    EXPECT_EQ(host::Prefs::GetString("mySelectedTeam"), "USA");
    EXPECT_EQ(host::Prefs::GetInt("wcSave", 0), 1) << "the cup is kept";
    // The whole screen goes before the next mode, as grid() looks up the screen by type and must
    // find the new one.
    host::Destroy(&g.transform().root().gameObject());
    frame();
  }
}

TEST_F(TeamPickers, GridRenamesInPlace) {
  grid();
  type("c", "");
  // An edited place moves to the end of the file. That does no harm to the order of the squad,
  // since places are read by letter: c still fills index 2.
  EXPECT_EQ(places("USA").back(), "c=Name") << "an emptied name is stored as Name, last";
  EXPECT_EQ(CountrySelection::playerNames[2], "Name");

  // A broken file keeps its names and the field shows the stored one again.
  ASSERT_TRUE(host::Files::WriteText(SquadFile::pathFor("USA"), "<Player><a>"));
  // The file now breaks off inside an open element, so it cannot be parsed and the typed name has
  // nowhere to go.
  type("d", "Typed");
  EXPECT_EQ(field("d")->text(), CountrySelection::playerNames[3]);
  EXPECT_NE(field("d")->text(), "Typed");
  EXPECT_TRUE(host::Log::contains("Name not stored for USA"));
}

TEST_F(TeamPickers, EditorSeedsFromTheSharedSquadsAndStoresWhatIsTyped) {
  open("PlayerNameMenu");
  // Opening the editor is enough to seed both files, before anything is typed.
  EXPECT_EQ(file("USA"), SquadFile::builtInSquad("USA")) << "the player's squad is the national team's";
  EXPECT_EQ(places("WestIndies").front(), "a=Devon Baptiste") << "the opponent from the editor's own list";
  auto* editor = screen<UiPlayerNameListMenu>();
  EXPECT_EQ(editor->opponentNamesOnField[0]->text(), "Devon Baptiste");
  EXPECT_EQ(editor->playerNamesOnField[0]->text(), field("a")->text());

  type("c", "First");
  // The second edit of the same place must replace the first, leaving one c entry. Its &, < and
  // quotes have a meaning in XML, so they must be escaped on writing and come back unchanged on
  // reading.
  type("c", "R&D <Keeper> \"10\"");
  std::vector<std::string> p = places("USA");
  EXPECT_EQ(std::count_if(p.begin(), p.end(), [](auto& s) { return s.rfind("c=", 0) == 0; }), 1);
  EXPECT_EQ(p.back(), "c=R&D <Keeper> \"10\"");
  EXPECT_EQ(editor->playerNamesOnField[2]->text(), "R&D <Keeper> \"10\"");

  // The next loader of that team's squad names the footballer as typed.
  SquadFile::Names names;
  // Loads the squad into a fresh list, so the name has to come from the file and not from what the
  // editor still holds.
  ASSERT_TRUE(SquadFile::load("USA", names));
  EXPECT_EQ(names[2], "R&D <Keeper> \"10\"");

  type("e", "");
  EXPECT_EQ(places("USA").back(), "e=Name");
}

TEST_F(TeamPickers, EditorDropsEditsItCannotStore) {
  open("PlayerNameMenu");
  const std::string before = file("USA");
  // Kept before the failed edit, because the field must return to exactly this text.
  const std::string shownC = field("c")->text();

  // A field that is no squad place writes nothing.
  host::GameObject* other = host::GameObject::Create("Player");
  auto& stray = other->AddComponent<host::InputField>();
  stray.setText("Intruder");
  // Called directly with an object whose name, "Player", is not the letter of a squad place.
  screen<UiPlayerNameListMenu>()->UpdateMyName(other);
  EXPECT_EQ(file("USA"), before);

  // A missing file: logged, and the field shows the stored name again.
  std::remove(SquadFile::pathFor("USA").c_str());
  type("c", "Lost");
  // A failed edit must not create the file again: one holding just the edited name would stop the
  // full squad from being seeded.
  EXPECT_FALSE(SquadFile::exists("USA"));
  EXPECT_EQ(field("c")->text(), shownC);
  EXPECT_TRUE(host::Log::contains("Name not stored for USA"));
}

TEST_F(TeamPickers, EditorFormationsMoveTheMarkers) {
  open("PlayerNameMenu");
  auto* editor = screen<UiPlayerNameListMenu>();
  // pos0 holds the markers on show, while pos1 and pos2 hold the spots of two formations.
  // Comparing place 8 tells which formation is applied, and the screen opens with the first.
  EXPECT_EQ(editor->pos0[8]->position(), editor->pos1[8]->position());
  ASSERT_TRUE(press("FormationButton2"));
  EXPECT_EQ(editor->pos0[8]->position(), editor->pos2[8]->position());
  editor->setPlayerConfiguration(7);
  EXPECT_EQ(editor->pos0[8]->position(), editor->pos2[8]->position()) << "any other value moves nothing";
}

TEST_F(TeamPickers, RegionScreenStoresTheCountryItShows) {
  host::GameObject* me = host::GameObject::Create("Me");
  // The screen finds this object by its tag, hides it while it is open and shows it again on
  // closing.
  me->setTag("MyPlayer");
  openAt("Menus/RegionTeamSelection");
  EXPECT_FALSE(me->activeSelf());
  EXPECT_FALSE(screen<UiRegionTeamSelectionMenuListener>()->countryList->activeSelf()) << "no region is set";
  ASSERT_TRUE(press("League"));
  auto* region = screen<UiRegionTeamSelectionMenuListener>();
  EXPECT_EQ(region->limit, 12);
  EXPECT_EQ(text(*region->regions[3], "Text"), "Uruguay");
  EXPECT_EQ(GameConstants::selectedContinent, "League");
  // The buttons are named by number, and that number is the index into the region's countries: "3"
  // selects entry 3, Uruguay.
  ASSERT_TRUE(press("3"));
  EXPECT_EQ(host::Prefs::GetString("mySelectedTeam"), "Uruguay");
  EXPECT_EQ(GameConstants::selectedCountry, 3);
  EXPECT_EQ(host::Prefs::GetInt("FirstMatch", 0), 1);
  EXPECT_TRUE(isOpen("MainMenu"));
  EXPECT_FALSE(isOpen("RegionTeamSelection"));
  EXPECT_TRUE(me->activeSelf()) << "shown again when the screen goes";

  openAt("Menus/RegionTeamSelection");
  // The pick closed the first screen, so the old pointer is stale and has to be fetched again.
  region = screen<UiRegionTeamSelectionMenuListener>();
  region->regions[0]->setName("Brazil");  // not a number
  // The name cannot be read as an index, so the call must leave the stored team alone.
  region->SelectCountry(region->regions[0].get());
  EXPECT_EQ(host::Prefs::GetString("mySelectedTeam"), "Uruguay");
}

namespace {

struct Carousel : CompetitionsFixture {
  // The pref is written before loadMySelectedTeam, and both before the screen opens. A test that
  // wants another team repeats this pair, as the one with Russia does.
  Carousel() {
    host::Prefs::SetString("mySelectedTeam", "USA");
    GameConstants::loadMySelectedTeam();
    GameModeManager::mode = GameModeManager::GameMode::QUICK_MATCH;
    ControllerScript::team2Name = "Spain";
  }
  TeamsDetector& versus() {
    open("versusMenu");
    return *screen<TeamsDetector>();
  }
  static std::string shownTeam() { return screen<SelectEnemyPlayerScript>()->team1Name->text(); }
  // A person drags the strip by dx screen points over a few frames.
  void drag(float dx) {
    host::GameObject* strip = host::Find("FlagStrip");
    ASSERT_TRUE(host::UiPointer::press(*strip));
    const host::Vector2 start = host::UiPointer::screenPoint(*strip);
    // Ten steps, each measured from the start point, so rounding does not add up. One flag is 100
    // points wide and a negative dx leads to later flags: -200 goes from USA at place 2 to Spain
    // at place 4.
    for (int i = 1; i <= 10; ++i) {
      host::UiPointer::moveTo(start + host::Vector2{dx * static_cast<float>(i) / 10, 0});
      frame(2);
    }
    host::UiPointer::release();
    frame(2);
  }
};

}  // namespace

TEST_F(Carousel, StripRunsToThePlayersTeamAndStops) {
  TeamsDetector& d = versus();
  EXPECT_EQ(shownTeam(), "Brazil") << "the strip starts at its first team";
  // Three seconds are enough for the strip to run by itself from Brazil to USA. The tests that
  // drag wait for this too, since their distances count from USA.
  e.run(3.0);
  EXPECT_TRUE(d.firstTime);
  EXPECT_EQ(shownTeam(), "USA");
  EXPECT_EQ(d.currentSelectedObj->name(), "USA/2");
  EXPECT_FLOAT_EQ(d.currentSelectedObj->transform().localScale().x, 1.5f);
  EXPECT_FALSE(screen<AlertDialogManager>()) << "the player's own team asks nothing";
}

TEST_F(Carousel, AMissingTeamStopsTheStripAtItsEnd) {
  host::Prefs::SetString("mySelectedTeam", "Russia");
  GameConstants::loadMySelectedTeam();
  TeamsDetector& d = versus();
  // No flag matches Russia, so the strip runs its full length, which takes longer than the run to
  // USA. It must then stop at position 1, on the last team, instead of searching on.
  e.run(20.0);
  EXPECT_TRUE(d.firstTime);
  EXPECT_FLOAT_EQ(d.scroller->horizontalNormalizedPosition(), 1.f);
  EXPECT_EQ(shownTeam(), "Qatar");
}

TEST_F(Carousel, APickedFlagBecomesThePlayersTeamAfterOneWarning) {
  host::Prefs::SetInt("WorldCupUnlock", 1);
  TeamsDetector& d = versus();
  e.run(3.0);
  drag(-1100);  // eleven flags on: "Saudi Arabia"
  EXPECT_EQ(shownTeam(), "Saudi Arabia");
  ASSERT_TRUE(screen<AlertDialogManager>());
  EXPECT_EQ(AlertDialogManager::descriptionText, TeamsDetector::kWarning);
  EXPECT_EQ(host::Prefs::GetString("mySelectedTeam"), "USA") << "nothing changes before the answer";
  ASSERT_TRUE(confirmAlert());
  EXPECT_EQ(host::Prefs::GetString("mySelectedTeam"), "Saudi Arabia") << "the blank inside the name stays";
  EXPECT_EQ(CountrySelection::playerNames[0], "Fahad Al-Harbi");
  EXPECT_EQ(host::Prefs::GetInt("WorldCupUnlock", 1), 0);
  EXPECT_TRUE(d.isApprovedWarning);

  // Once approved, every stop takes the flag without asking.
  drag(100);
  // The positive drag went back one flag, from Saudi Arabia to Mexico.
  EXPECT_FALSE(screen<AlertDialogManager>());
  EXPECT_EQ(host::Prefs::GetString("mySelectedTeam"), "Mexico");
}

TEST_F(Carousel, TheDrawnOpponentPickedAsOwnTeamDrawsAnother) {
  TeamsDetector& d = versus();
  e.run(3.0);
  ControllerScript::team2Name = "Spain";  // the opponent the versus screen drew
  // Gives the approval without an alert, so the drag below takes its flag at once.
  d.AlertDialogConfirmedButtonClicked();  // approved once
  // Fixes the next random number to 4, so the redrawn opponent is known.
  host::Random::scriptInts({4});
  drag(-200);  // "Spain"
  EXPECT_EQ(host::Prefs::GetString("mySelectedTeam"), "Spain");
  EXPECT_EQ(WelcomeMenuListener::randomOpponent, 4);
  EXPECT_EQ(screen<SelectEnemyPlayerScript>()->team2Name->text(), "???") << "the versus screen spins for another";
  e.run(2.0);
  EXPECT_NE(ControllerScript::team2Name, "Spain");
}

TEST_F(Carousel, InTheWorldCupTheStripCannotBeDraggedByHand) {
  GameModeManager::mode = GameModeManager::GameMode::WORLDCUP;
  TeamsDetector& d = versus();
  e.run(3.0);
  // Taken after the strip's own run, which still works in the world cup. What the mode blocks is
  // the drag by hand.
  const float at = d.scroller->horizontalNormalizedPosition();
  drag(-500);
  EXPECT_FLOAT_EQ(d.scroller->horizontalNormalizedPosition(), at);
  EXPECT_EQ(shownTeam(), "USA");
}
