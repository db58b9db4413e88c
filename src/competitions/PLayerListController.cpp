/*
 * Fills the line-up screen from the two team names held in ControllerScript and hands control on
 * to the next place. Awake sets what follows from the names and ratings; Start then builds the
 * line-up texts and puts the kit textures on the materials. Every widget and material reference is
 * tested before use, so a layout without one of them still works. The button handlers are exposed
 * by name in the constructor.
 */
#include "competitions/PLayerListController.h"

#include <unordered_map>

#include "competitions/SelectEnemyPlayerScript.h"
#include "flow/MenuManager.h"
#include "host/scene.h"
#include "menus/KickOffRouting.h"
#include "shell/Screens.h"
#include "state/ControllerScript.h"
#include "state/GameConstants.h"
#include "state/GameModeManager.h"

PLayerListController::PLayerListController() {
  exposeMethod("StadiumSelected", [this] { StadiumSelected(); });
  exposeMethod("SettingButtonClicked", [this] { SettingButtonClicked(); });
  exposeMethod("BackButtonClicked", [this] { BackButtonClicked(); });
  exposeMethod("KickOff", [this] { KickOff(); });
}

// Returns a reference, so the table and the fallback are both static and outlive the call. The
// keys are views of string literals, which last as long as the program, so the lookup needs no
// temporary string. The match is exact, case included; a team that is not in the table gets the
// fallback line.
const std::string& PLayerListController::goalkeeperLine(std::string_view team) {
  static const std::unordered_map<std::string_view, std::string> lines = {
      {"Morocco", "        1 Y. Benali"},      {"South Korea", "        1  Kim S."},
      {"Germany", "        1  M. Brandt"},     {"Portugal", "        1  R. Pinheiro"},
      {"Mexico", "        11 G. Salcedo"},     {"Poland", "        1  W. Nowicki"},
      {"Denmark", "        1  K. Holm"},       {"Russia", "        1  I. Volkov"},
      {"Costa Rica", "        1  K. Solano"},  {"Saudi Arabia", "        1  M. Al-Harbi"},
      {"Australia", "        1  M. Rowe"},     {"France", "        1  H. Garnier"},
      {"Brazil", "        1  A. Moura"},       {"Switzerland", "        1  Y. Buhler "},
      {"Japan", "        1  E. Sato"},         {"Iceland", "        1  H. Halldor"},
      {"Iran", "        1  A. Karimi"},        {"Argentina", "        1  F. Ibarra"},
      {"Egypt", "        1  M. Fathy "},       {"Uruguay", "        1  F. Lemos"},
      {"Spain", "        1  D. Cuesta"},       {"Serbia", "        1  V. Jovanovic"},
  };
  static const std::string fallback = "        1  Goalkeeper";
  auto it = lines.find(team);
  return it == lines.end() ? fallback : it->second;
}

void PLayerListController::Awake() {
  const std::string& mine = ControllerScript::team1Name;
  const std::string& theirs = ControllerScript::team2Name;
  if (team1Flag) team1Flag->setSprite(host::Resources::Load<host::Sprite>("Flags/" + mine));
  if (team2Flag) team2Flag->setSprite(host::Resources::Load<host::Sprite>("Flags/" + theirs));
  if (Team1Name) Team1Name->setText(mine);
  if (Team2Name) Team2Name->setText(theirs);
  if (Player) Player->SetActive(true);
  if (Opponent) Opponent->SetActive(true);
  const float own = GameConstants::getPerformance();
  const float other = SelectEnemyPlayerScript::opponentRating();
  // The sliders take a share of 100 while the labels take the rating itself: a rating of 75 sets
  // 0.75.
  if (ownTeamSkills) ownTeamSkills->setValue(own / 100);
  if (opponentTeamSkills) opponentTeamSkills->setValue(other / 100);
  if (ownSkillsLabel) ownSkillsLabel->setText(SelectEnemyPlayerScript::ratingText(own));
  if (opponentSkillsLabel) opponentSkillsLabel->setText(SelectEnemyPlayerScript::ratingText(other));
}

void PLayerListController::Start() {
  // Overwrites slot 0 of tempList with the goalkeeper and joins all the lines, so any later
  // entries are shared by both teams. An empty list gets its first slot beforehand, since index 0
  // would otherwise be out of bounds.
  const auto lineUp = [this](std::string_view team, const char* end) {
    if (tempList.empty()) tempList.emplace_back();
    tempList[0] = goalkeeperLine(team);
    std::string text;
    for (const std::string& line : tempList) text += line + end;
    return text;
  };
  if (Team1LineUp) Team1LineUp->setText(lineUp(ControllerScript::team1Name, "\n"));
  if (Team2LineUp) Team2LineUp->setText(lineUp(ControllerScript::team2Name, " \n"));
  if (playerMat) playerMat->setMainTexture(host::Resources::Load<host::Texture>("Uniforms/" + ControllerScript::team1Name));
  if (opponentMat)
    opponentMat->setMainTexture(host::Resources::Load<host::Texture>("Uniforms/" + ControllerScript::team2Name));
  GameConstants::SettingButton = false;
}

void PLayerListController::StadiumSelected() {
  screens::open("StadiumSelectionMenu");
  screens::close(*this);
}

void PLayerListController::SettingButtonClicked() {
  // Set before mainMenu opens, so the flag is in place if that screen reads it while opening;
  // Start of this screen clears it.
  GameConstants::SettingButton = true;
  screens::open("mainMenu");
  screens::close(*this);
}

void PLayerListController::KickOff() {
  // A kick-off that the routing turns down returns false and leaves the player on this screen.
  if (KickOffRouting::kickOffWithSavedStadium()) screens::close(*this);
}

void PLayerListController::BackButtonClicked() {
  screens::close(*this);
  if (GameModeManager::mode == GameModeManager::GameMode::WORLDCUP) {
    MenuManager::state = MenuManager::MenuState::WORLDCUP_MENU;
  } else {
    screens::open("mainMenu");
  }
  ControllerScript::LoadMainMenuScene();
}
