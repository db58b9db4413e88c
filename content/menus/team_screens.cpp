/*
 * Builds the prefabs for three team screens: choosing a team, setting up a match against an
 * opponent, and showing both line-ups. Each template function keeps its prefab in a function-local
 * static, so the first call creates it and later calls return the same reference. The builders
 * create widgets under the root, hand pointers to them to a screen component on that root, and
 * bind buttons to root methods by name. Those names are plain strings, so a renamed method has to
 * be changed here as well. registerTeamScreenResources puts the versus prefab and the uniform
 * textures under resource paths.
 */
#include <memory>

#include "competitions/PLayerListController.h"
#include "competitions/SelectEnemyPlayerScript.h"
#include "competitions/SquadLoaders.h"
#include "competitions/TeamFlagSelection.h"
#include "content/competitions/competition_templates.h"
#include "content/menus/kickoff_screens.h"
#include "content/menus/screen_parts.h"
#include "host/texture.h"
#include "host/ui/ui.h"
#include "state/ControllerScript.h"

namespace content {

using parts::addBar;
using parts::addButtons;
using parts::addImage;
using parts::material;

host::PrefabRef teamSelectionTemplate() {
  static host::PrefabRef p = host::makePrefab("TeamSelection", [](host::GameObject& root) {
    makePageRoot(root);
    addText(root, "Title", "SELECT YOUR TEAM");
    auto& picker = root.AddComponent<TeamFlagSelection>();
    host::GameObject& flags = addChild(root, "Flags");
    const auto& teams = ControllerScript::getArrayOfTopInternationalTeams;
    // The index ties three things together: teams[i], countryFlag[i] and the argument passed to
    // ChangeTeam. The third flag, for instance, calls ChangeTeam with 2, so reordering the flags
    // without the team list would select the wrong team.
    for (size_t i = 0; i < teams.size(); ++i) {
      host::Button& flag = addButton(flags, teams[i], teams[i]);
      flag.onClick.AddBinding(&root, "ChangeTeam", static_cast<int>(i));
      picker.countryFlag.push_back(&flag);
    }
    host::GameObject& current = addChild(root, "Current");
    addText(current, "CurrentText", "YOUR TEAM");
    picker.Current = &current;
    host::GameObject& squad = addChild(root, "Squad");
    // One field per player of an eleven. They are input fields used as plain labels, hence not
    // interactable; the order of playerNameLabels is the order on screen.
    for (int i = 0; i < 11; ++i) {
      auto& field = addChild(squad, "PlayerName" + std::to_string(i)).AddComponent<host::InputField>();
      field.setInteractable(false);
      picker.playerNameLabels.push_back(&field);
    }
  });
  return p;
}

host::PrefabRef versusMenuTemplate() {
  static host::PrefabRef p = host::makePrefab("VersusMenu", [](host::GameObject& root) {
    makePageRoot(root);
    addText(root, "Title", "VS");
    // The widgets are held in local references because the component that needs them is added only
    // at the end of the builder. The texts that show match data start empty.
    host::Text& mine = addText(root, "team1Name", "");
    host::Image& myFlag = addImage(root, "team1Flag");
    host::Text& theirs = addText(root, "team2Name", "");
    host::Image& theirFlag = addImage(root, "team2Flag");
    host::Slider& myBar = addBar(root, "Speed");
    host::Text& myRating = addText(root, "SpeedLabel", "");
    host::Text& myOverall = addText(root, "overallPlayer", "");
    host::Slider& theirBar = addBar(root, "SpeedOpponent");
    host::Text& theirRating = addText(root, "SpeedOpponentLabel", "");
    host::Text& theirOverall = addText(root, "overallOponent", "");
    host::Text& region = addText(root, "currentRegion", "");
    // Caption, price and buy button share this parent, so switching the one object off hides the
    // whole offer.
    host::GameObject& offer = addChild(root, "UnlockOffer");
    addText(offer, "PriceCaption", "UNLOCK PRICE");
    host::Text& price = addText(offer, "playerPriceLabel", "");
    addText(root, "TimeCaption", "MINUTES");
    host::Text& time = addText(root, "timeLabel", "");
    host::Button& kickOff = addButton(root, "KickOffButton", "KICK OFF");
    kickOff.onClick.AddBinding(&root, "KickOff");
    addButtons(root, {{"VersusBackButton", "BACK", "backButtonClicked"}});
    host::GameObject& choice = addChild(root, "OpponentChoice");
    // The parent decides only where a button sits and what it is hidden with. The listener target
    // is the root in every case, because that is where the screen component lives.
    auto bind = [&root](host::GameObject& parent, const char* name, const char* label, const char* method) {
      addButton(parent, name, label).onClick.AddBinding(&root, method);
    };
    bind(choice, "OpponentUpButton", "<", "buttonUpClicked");
    bind(choice, "OpponentDownButton", ">", "buttonDownClicked");
    bind(offer, "BuyOpponentButton", "UNLOCK", "buyButtonClicked");
    bind(choice, "SelectOpponentButton", "SELECT", "updateTeam");
    bind(choice, "RegionButton", "REGION", "changeRegion");
    bind(choice, "RegionUpButton", "+", "ChangeTeamUp");
    bind(choice, "RegionDownButton", "-", "ChangeTeamDown");
    addButtons(root, {{"MatchTimeButton", "TIME", "decreaseTime"},
                      {"StrengthButton", "STRENGTH", "increaseStrength"},
                      {"SubstitutionButton", "SQUAD", "openPlayerSubstitutionMenu"},
                      {"UpgradeSkillButton", "UPGRADE", "UpgradeSkillButtonClicked"}});
    host::Button& next = addButton(root, "NextButton", "NEXT");
    next.onClick.AddBinding(&root, "startMatchButtonClicked");
    // KICK OFF and NEXT lead to different methods, KickOff and startMatchButtonClicked. The screen
    // opens with only the first of them visible.
    next.gameObject().SetActive(false);
    root.AddComponent<OpponentTeamNameList>();
    // Last, so that its wake finds the widgets in place.
    auto& versus = root.AddComponent<SelectEnemyPlayerScript>();
    versus.team1Name = &mine;
    versus.team1Flag = &myFlag;
    versus.team2Name = &theirs;
    versus.team2Flag = &theirFlag;
    versus.Speed = &myBar;
    versus.SpeedLabel = &myRating;
    versus.overallPlayer = &myOverall;
    versus.SpeedOpponent = &theirBar;
    versus.SpeedOpponentLabel = &theirRating;
    versus.overallOponent = &theirOverall;
    versus.currentRegion = &region;
    versus.playerPriceLabel = &price;
    versus.timeLabel = &time;
    // From here on, apart from the material, the fields take whole game objects rather than
    // widgets, since SetActive works on the object and takes its children with it.
    versus.nextButton = &next.gameObject();
    versus.opponentChoice = &choice;
    versus.kickOffButton = &kickOff.gameObject();
    versus.unlockOffer = &offer;
    versus.opponentMat = material("OpponentShirt");
    // Needs the finished component as an argument, so it has to follow AddComponent.
    addFlagCarousel(root, versus);
  });
  return p;
}

host::PrefabRef lineUpTemplate() {
  static host::PrefabRef p = host::makePrefab("PlayerLineUpMenu3d", [](host::GameObject& root) {
    makePageRoot(root);
    addText(root, "Title", "LINE-UP");
    auto& lineUp = root.AddComponent<PLayerListController>();
    lineUp.team1Flag = &addImage(root, "team1Flag");
    lineUp.team2Flag = &addImage(root, "team2Flag");
    lineUp.Team1Name = &addText(root, "Team1Name", "");
    lineUp.Team2Name = &addText(root, "Team2Name", "");
    lineUp.Team1LineUp = &addText(root, "Team1LineUp", "");
    lineUp.Team2LineUp = &addText(root, "Team2LineUp", "");
    host::GameObject& player = addChild(root, "PlayerFigure");
    host::GameObject& opponent = addChild(root, "OpponentFigure");
    // The figures start hidden but are still handed over below, so the component can reach them
    // without searching for inactive objects.
    player.SetActive(false);
    opponent.SetActive(false);
    lineUp.Player = &player;
    lineUp.Opponent = &opponent;
    lineUp.playerMat = material("PlayerKit");
    lineUp.opponentMat = material("OpponentKit");
    lineUp.ownTeamSkills = &addBar(root, "ownTeamSkills");
    lineUp.opponentTeamSkills = &addBar(root, "opponentTeamSkills");
    lineUp.ownSkillsLabel = &addText(root, "ownSkillsLabel", "");
    lineUp.opponentSkillsLabel = &addText(root, "opponentSkillsLabel", "");
    // Eleven entries, one per position, with the first left blank. The number inside a text is a
    // shirt number and not the index: entry 1 reads 2 Right Back and entry 8 reads 11 Left Wing.
    // The leading spaces are part of the displayed text.
    lineUp.tempList = {"",
                       "        2  Right Back",
                       "        4  Centre Back",
                       "        5  Centre Back",
                       "        3  Left Back",
                       "        7  Right Wing",
                       "        6  Holding Mid",
                       "        8  Centre Mid",
                       "        11 Left Wing",
                       "        10 Playmaker",
                       "        9  Striker"};
    addButtons(root, {{"KickOffButton", "KICK OFF", "KickOff"},
                      {"LineUpStadiumButton", "STADIUM", "StadiumSelected"},
                      {"LineUpSettingsButton", "MODES", "SettingButtonClicked"},
                      {"LineUpBackButton", "BACK", "BackButtonClicked"}});
    root.AddComponent<TeamLineUpManager>();
    root.AddComponent<OpponentTeamNameList>();
  });
  return p;
}

void registerTeamScreenResources() {
  host::Resources::Register<host::Prefab>("Menus/VersusMenu", versusMenuTemplate());
  // Generic, so that both team lists can be passed whatever their container types are. A team name
  // becomes the last part of the path, giving "Uniforms/" plus the name exactly as spelled in the
  // list; code that loads a uniform has to use the same spelling.
  auto uniforms = [](const auto& teams) {
    for (const auto& team : teams)
      host::Resources::Register<host::Texture>("Uniforms/" + std::string(team),
                                               host::makeTexture("Uniform_" + std::string(team), 512, 512));
  };
  uniforms(ControllerScript::getArrayOfTopInternationalTeams);
  uniforms(ControllerScript::LeagueTeams);
}

}  // namespace content
