/*
 * Builds the screens for picking a team by country or by region, the squad name editor and the
 * flag carousel of the versus screen. The prefab functions create their prefab once and fill a
 * root when it is built; the carousel function instead adds its strip to a root that already has
 * its controller. The country grid and the editor share one helper for the eleven name fields.
 * Lists of flags are sized from the controller's array of top teams at build time, so that array
 * must be filled before a screen is built.
 */
#include <array>

#include "competitions/CountrySelection.h"
#include "competitions/SelectEnemyPlayerScript.h"
#include "competitions/TeamsDetector.h"
#include "competitions/UiPlayerNameListMenu.h"
#include "competitions/UiRegionTeamSelectionMenuListener.h"
#include "content/competitions/competition_templates.h"
#include "content/competitions/template_parts.h"
#include "content/ui_build.h"
#include "host/animation/animator.h"
#include "host/ui/ui.h"
#include "state/ControllerScript.h"

namespace content {

namespace {

// The editor's own squads, by its team value: the opponent's file is seeded from them.
const std::array<std::array<const char*, 11>, UiPlayerNameListMenu::kTeams>& editorSquads() {
  // A row's index is the numeric value of selectedTeam, so the rows and that enumeration must keep
  // the same order. Adding a team means adding a row: a missing last row would still compile, but
  // would leave null names that must not be joined to a string.
  static const std::array<std::array<const char*, 11>, UiPlayerNameListMenu::kTeams> names = {{
      {"Asad Jamil", "Naveed Khalid", "Tahir Mehmood", "Rizwan Akram", "Junaid Sohail", "Adeel Rafiq", "Kamran Iqbal",
       "Shoaib Nadeem", "Waqas Hafeez", "Fahim Ashraf", "Salman Butt"},
      {"Dev Malhotra", "Ishan Kulkarni", "Varun Joshi", "Kunal Bhat", "Siddharth Rana", "Amit Chawla", "Harsh Verma",
       "Rajat Saxena", "Yash Dubey", "Neeraj Sood", "Akash Mehra"},
      {"Dinesh Perera", "Kasun Silva", "Nuwan Fernando", "Lahiru Jayasuriya", "Chamara Bandara", "Isuru Dias",
       "Ruwan Gunaratne", "Sahan Wickrama", "Tharindu Mendis", "Pathum Herath", "Asela Kumara"},
      {"Rafiq Hossain", "Tanvir Alam", "Shakib Rahman", "Mehedi Hasan", "Arif Chowdhury", "Nasir Uddin", "Sohel Rana",
       "Imrul Karim", "Rubel Mia", "Mominul Haque", "Taskin Ahmed"},
      {"Farid Ahmadzai", "Hamid Karimi", "Rashid Noori", "Javed Sultani", "Najib Wardak", "Omid Rahimi", "Sami Popal",
       "Zubair Safi", "Karim Stanikzai", "Nabi Mohammadi", "Usman Ghani"},
      {"Liam Corbett", "Ethan McKay", "Zac Fairbairn", "Brody Kemp", "Angus Lowther", "Callum Reid", "Darcy Finch",
       "Hamish Boyd", "Jayden Lister", "Kieran Walsh", "Toby Marchant"},
      {"Ollie Tamihana", "Kane Whitcombe", "Finn Maxwell", "Rhys Pohatu", "Logan Te Aho", "Blake Harrow", "Jonty Kerr",
       "Nico Wiremu", "Sam Ashworth", "Theo Karaka", "Wiremu Paki"},
      {"Alfie Dunmore", "Jack Penrose", "George Tillard", "Harvey Stokes", "Louis Kingsley", "Max Wetherby",
       "Reuben Hale", "Stanley Ford", "Theo Marsden", "Will Ashcroft", "Zach Pemberton"},
      {"Thabo Nkosi", "Sipho Dlamini", "Pieter van Wyk", "Lwazi Mokoena", "Ruan Botha", "Kagiso Molefe",
       "Andile Zulu", "Jaco Pretorius", "Themba Khumalo", "Neo Mahlangu", "Francois du Plessis"},
      {"Devon Baptiste", "Marlon Joseph", "Kemar Charles", "Shai Greaves", "Andre Phillip", "Roston Blackwood",
       "Jermaine Holder", "Keon Mayers", "Darren Lashley", "Rovman Pierre", "Akeal Hinds"},
      {"Player One", "Player Two", "Player Three", "Player Four", "Player Five", "Player Six", "Player Seven",
       "Player Eight", "Player Nine", "Player Ten", "Player Eleven"},
  }};
  return names;
}

// Turns one row of the table into a text asset with one element per player, tagged a to k. The row
// of numbered players becomes "<Player><a>Player One</a><b>Player Two</b>" and so on up to
// "<k>Player Eleven</k></Player>". The team value indexes the table unchecked, so it must lie
// between 0 and kTeams - 1.
std::shared_ptr<const host::TextAsset> editorSquadText(int team) {
  std::string xml = "<Player>";
  for (int i = 0; i < 11; ++i) {
    const char letter = static_cast<char>('a' + i);
    // Starting from a std::string matters: a bare "<" + letter would add the letter's code to a
    // pointer instead of joining text. Names are inserted without escaping, so keep & and < out of
    // the table.
    xml += std::string("<") + letter + ">" + editorSquads()[static_cast<size_t>(team)][static_cast<size_t>(i)] +
           "</" + letter + ">";
  }
  xml += "</Player>";
  // The asset is named by nameOf for the same team value that chose the row, so name and contents
  // belong together.
  return std::make_shared<const host::TextAsset>(
      host::TextAsset{UiPlayerNameListMenu::nameOf(static_cast<UiPlayerNameListMenu::selectedTeam>(team)), xml});
}

// Eleven name fields named after their squad places, each reporting its end of editing to method.
template <class Screen>
void nameFields(host::GameObject& parent, host::GameObject& root, Screen& screen) {
  // The object names run from a to k, the same letters that editorSquadText uses as tags: i = 0 is
  // a and i = 10 is k. Screen can be any controller with a playerNameLabels array of at least
  // eleven entries.
  for (int i = 0; i < 11; ++i) {
    host::GameObject& g = addChild(parent, std::string(1, static_cast<char>('a' + i)));
    auto& field = g.AddComponent<host::InputField>();
    // All eleven fields call the same method on the root, and no argument tells them apart. Both
    // controllers used with this helper need an UpdateMyName.
    field.onEndEdit.AddBinding(&root, "UpdateMyName");
    screen.playerNameLabels[static_cast<size_t>(i)] = &field;
  }
}

}  // namespace

host::PrefabRef countryGridTemplate() {
  static host::PrefabRef p = host::makePrefab("CountrySelection", [](host::GameObject& root) {
    makePageRoot(root);
    addText(root, "Title", "COUNTRY");
    auto& grid = root.AddComponent<CountrySelection>();
    grid.myTeamName = &addText(root, "myTeamName", "");
    host::GameObject& view = addChild(root, "Flags");
    grid.scrolRect = &view.AddComponent<host::ScrollView>();
    // Read when the screen is built, not when the prefab is made, so the grid has one cell for
    // each team in the array at that moment.
    const int count = static_cast<int>(ControllerScript::getArrayOfTopInternationalTeams.size());
    for (int j = 0; j < count; ++j) {
      host::GameObject& cell = addChild(view, "Cell" + std::to_string(j + 1));
      host::Button& flag = addButton(cell, "Flag" + std::to_string(j + 1), "");
      // One method serves the whole grid, so each button passes its own game object to show which
      // flag was clicked.
      flag.onClick.AddBinding(&root, "SelectCountry", host::Ref<host::GameObject>(&flag.gameObject()));
      addText(cell, "Name", "");
      // The button's object is stored, not the cell around it. The Name text is therefore a
      // sibling of the stored object, reached through its parent. Entry j is Flag j + 1.
      grid.countryFlag.push_back(&flag.gameObject());
    }
    host::GameObject& marker = addChild(root, "Current");
    addText(marker, "Text", "PLAYING");
    grid.Current = &marker;
    host::GameObject& names = addChild(root, "Squad");
    nameFields(names, root, grid);
    host::GameObject& hint = addChild(root, "nextMenuAnimation");
    hint.AddComponent<host::Animator>();
    grid.nextMenuAnimation = &hint;
    grid.ScrolValue = 0;
  });
  return p;
}

host::PrefabRef squadEditorTemplate() {
  static host::PrefabRef p = host::makePrefab("PlayerNameMenu", [](host::GameObject& root) {
    makePageRoot(root);
    addText(root, "Title", "SQUAD NAMES");
    auto& editor = root.AddComponent<UiPlayerNameListMenu>();
    // The text of team value t goes into slot t, so squadTexts can be indexed directly by
    // selectedTeam.
    for (int t = 0; t < UiPlayerNameListMenu::kTeams; ++t) editor.squadTexts[static_cast<size_t>(t)] = editorSquadText(t);
    editor.opponentTeam = UiPlayerNameListMenu::selectedTeam::WestIndies;
    editor.myTeamName = &addText(root, "myTeamName", "");
    host::GameObject& names = addChild(root, "Names");
    nameFields(names, root, editor);
    host::GameObject& pitch = addChild(root, "Pitch");
    // Own and opposing names share an index: i = 0 fills Own1 and Opponent1. These are the labels
    // on the pitch, separate from the editable fields under Names.
    for (int i = 0; i < 11; ++i) {
      editor.playerNamesOnField[static_cast<size_t>(i)] = &addText(pitch, "Own" + std::to_string(i + 1), "");
      editor.opponentNamesOnField[static_cast<size_t>(i)] = &addText(pitch, "Opponent" + std::to_string(i + 1), "");
    }
    // Ten markers and three formations of the outfield players (4-4-2, 4-3-3, 3-5-2).
    static const float formations[3][10][2] = {
        {{-3, -2}, {-1, -2}, {1, -2}, {3, -2}, {-3, 0}, {-1, 0}, {1, 0}, {3, 0}, {-1, 2}, {1, 2}},
        {{-3, -2}, {-1, -2}, {1, -2}, {3, -2}, {-2, 0}, {0, 0}, {2, 0}, {-2, 2}, {0, 2}, {2, 2}},
        {{-2, -2}, {0, -2}, {2, -2}, {-4, 0}, {-2, 0}, {0, 0}, {2, 0}, {4, 0}, {-1, 2}, {1, 2}},
    };
    // Maps the formation index to the editor's three arrays, so row f of the table ends up in
    // pos1, pos2 or pos3. With f = 1 and i = 4 the spot is (-2, 0), named Spot5 under Formation2
    // and stored in pos2[4].
    std::array<host::Ref<host::Transform>, 10>* sets[3] = {&editor.pos1, &editor.pos2, &editor.pos3};
    for (int f = 0; f < 3; ++f) {
      // The spots lie one level deeper than the markers, which are direct children of the pitch.
      // Their local coordinates mean the same place for both only while this set is neither moved
      // nor scaled.
      host::GameObject& set = addChild(pitch, "Formation" + std::to_string(f + 1));
      for (int i = 0; i < 10; ++i) {
        host::GameObject& spot = addChild(set, "Spot" + std::to_string(i + 1));
        spot.transform().setLocalPosition({formations[f][i][0], formations[f][i][1], 0});
        (*sets[f])[static_cast<size_t>(i)] = &spot.transform();
      }
    }
    // These are the ten markers themselves, kept in pos0. They get no position here; the
    // formations above are only target spots, matched to the markers by index.
    for (int i = 0; i < 10; ++i) editor.pos0[static_cast<size_t>(i)] = &addChild(pitch, "Marker" + std::to_string(i + 1)).transform();
    // Counts from 1 because the number is used three times: in the object name, in the label and
    // as the argument of setPlayerConfiguration. Button 2 thus passes 2, in step with Formation2
    // and pos2.
    for (int f = 1; f <= 3; ++f)
      addButton(root, "FormationButton" + std::to_string(f), "FORMATION " + std::to_string(f))
          .onClick.AddBinding(&root, "setPlayerConfiguration", f);
    boundButton(root, root, "NamesBackButton", "BACK", "backButtonClicked");
    boundButton(root, root, "NamesNextButton", "NEXT", "nextButtonClicked");
    boundButton(root, root, "NamesPlayButton", "PLAY", "startMatchButton");
  });
  return p;
}

host::PrefabRef regionTemplate() {
  static host::PrefabRef p = host::makePrefab("RegionTeamSelection", [](host::GameObject& root) {
    makePageRoot(root);
    addText(root, "Title", "REGION");
    auto& region = root.AddComponent<UiRegionTeamSelectionMenuListener>();
    host::GameObject& continents = addChild(root, "Continents");
    region.continentParent = &continents;
    // The list has six entries and is indexed up to kContinents, so a larger constant needs more
    // names here. The name serves as both object name and label, and its position is the index in
    // region.continents.
    const char* names[] = {"America", "Africa", "Oceania", "Asia", "Europe", "League"};
    for (int i = 0; i < UiRegionTeamSelectionMenuListener::kContinents; ++i) {
      host::Button& b = addButton(continents, names[i], names[i]);
      b.onClick.AddBinding(&root, "SelectContinent", host::Ref<host::GameObject>(&b.gameObject()));
      region.continents[static_cast<size_t>(i)] = &b.gameObject();
    }
    host::GameObject& indicator = addChild(root, "currentContinentIndicator");
    region.currentContinentIndicator = &indicator;
    host::GameObject& list = addChild(root, "countryList");
    // The whole list starts hidden, and the buttons inside are switched off one by one as well. To
    // show a country, both the list and its button have to be active.
    list.SetActive(false);
    region.countryList = &list;
    // Makes twelve blank buttons in advance. They are named from "0" to "11", so a button's name
    // equals its index in region.regions; the numbering starts at 0 here, unlike the flags of the
    // country grid.
    for (int j = 0; j < 12; ++j) {
      host::Button& b = addButton(list, std::to_string(j), "");
      b.onClick.AddBinding(&root, "SelectCountry", host::Ref<host::GameObject>(&b.gameObject()));
      b.gameObject().SetActive(false);
      region.regions.push_back(&b.gameObject());
    }
    host::GameObject& marker = addChild(root, "current");
    addText(marker, "Text", "PLAYING");
    region.current = &marker;
    boundButton(root, root, "RegionBackButton", "BACK", "backButtonClicked");
  });
  return p;
}

void addFlagCarousel(host::GameObject& root, SelectEnemyPlayerScript& versus) {
  // The side of a square flag; the strip and its viewport are three flags wide, which leaves
  // exactly one flag in the middle.
  constexpr float kFlag = 100;
  host::GameObject& strip = addChild(root, "FlagStrip");
  strip.GetComponent<host::RectTransform>()->setSizeDelta({3 * kFlag, kFlag});
  auto& scroll = strip.AddComponent<host::ScrollView>();
  strip.AddComponent<host::ScrollViewDrag>();
  host::GameObject& viewport = addChild(strip, "Viewport");
  auto* view = viewport.GetComponent<host::RectTransform>();
  view->setSizeDelta({3 * kFlag, kFlag});
  host::GameObject& content = addChild(viewport, "Content");
  auto* rect = content.GetComponent<host::RectTransform>();
  // One flag per top team, with an empty place at each end so that every team reaches the middle.
  const int flags = static_cast<int>(ControllerScript::getArrayOfTopInternationalTeams.size()) + 2;
  // Pins a rectangle to the left edge of its parent, vertically centred. With both anchors on one
  // point the size delta is the actual size, and with the pivot on the left x is the distance
  // between the two left edges.
  auto leftAligned = [](host::RectTransform& r, host::Vector2 size, float x) {
    r.setAnchorMin({0, 0.5f});
    r.setAnchorMax({0, 0.5f});
    r.setPivot({0, 0.5f});
    r.setSizeDelta(size);
    r.setAnchoredPosition({x, 0});
  };
  // With 16 teams there are 18 places, so the content is 1800 wide behind a viewport of 300.
  // Unscrolled, the middle shows 100 to 200, which is place 1, the first team. Scrolled fully by
  // 1500 it shows 1600 to 1700, which is place 16, the last team.
  leftAligned(*rect, {kFlag * static_cast<float>(flags), kFlag}, 0);
  for (int j = 0; j < flags; ++j) {
    host::GameObject& flag = addChild(content, "StripFlag" + std::to_string(j));
    leftAligned(*flag.GetComponent<host::RectTransform>(), {kFlag, kFlag}, kFlag * static_cast<float>(j));
    flag.AddComponent<host::Image>();
    // The two end places stay untagged, so a search by the TeamFlags tag finds teams only. They
    // are still pushed to Flags below, which shifts the index by one: the first team is Flags[1],
    // not Flags[0].
    if (j > 0 && j + 1 < flags) flag.setTag("TeamFlags");
    versus.Flags.push_back(&flag);
  }
  scroll.viewport = view;
  scroll.content = rect;
  // The detector belongs to the viewport, so it stays put while the flags scroll past it.
  // SelectedImage belongs to the content and therefore moves along with the flags.
  host::GameObject& detector = addChild(viewport, "TeamsDetector");
  auto& carousel = detector.AddComponent<TeamsDetector>();
  carousel.mainScript = &versus;
  carousel.scroller = &scroll;
  carousel.SelectedImage = addChild(content, "SelectedImage").GetComponent<host::RectTransform>();
}

}  // namespace content
