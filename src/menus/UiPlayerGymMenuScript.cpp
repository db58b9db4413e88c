/*
 * Drives the gym, where the inherited skill upgrades sit beside a grid of national flags. Start
 * labels each flag and names its object after the team, and SelectCountry later reads the team
 * from that name. A change is applied at once or, when matches have been played, held in tempTeam
 * until the alert is confirmed. Applying it sets and saves the team and resets the cup's state,
 * which is why the grid is disabled during a cup.
 */
#include "menus/UiPlayerGymMenuScript.h"

#include "flow/MenuManager.h"
#include "host/animation/legacy_animation.h"
#include "host/engine.h"
#include "host/log.h"
#include "host/scene.h"
#include "host/ui/button.h"
#include "host/ui/image.h"
#include "host/ui/text.h"
#include "menus/ShopScreen.h"
#include "shell/Screens.h"
#include "shell/AlertDialogManager.h"
#include "state/ControllerScript.h"
#include "state/GameConstants.h"
#include "state/GameModeManager.h"

namespace {
// A cup under way keeps its team: a team change empties the cup, under its own match.
bool cupUnderWay() {
  using Mode = GameModeManager::GameMode;
  // Only these two modes block a change; the check serves both the buttons and SelectCountry.
  return GameModeManager::mode == Mode::WORLDCUP || GameModeManager::mode == Mode::QUARTERFINAL;
}
}  // namespace

UiPlayerGymMenuScript::UiPlayerGymMenuScript() {
  exposeMethod("SelectCountry", [this](const host::MethodArg& a) {
    if (auto* g = std::get_if<host::Ref<host::GameObject>>(&a)) SelectCountry(g->get());
  });
  exposeMethod("BackButtonClicked", [this] { BackButtonClicked(); });
  exposeMethod("disableContentAnimator", [this] { disableContentAnimator(); });
  exposeMethod("colorUp", [this] { colorUp(); });
  exposeMethod("colorDown", [this] { colorDown(); });
}

void UiPlayerGymMenuScript::setMenuAnimation(bool on) {
  if (!nextMenuAnimation) return;
  if (auto* a = nextMenuAnimation->GetComponent<host::Animation>()) a->setEnabled(on);
}

void UiPlayerGymMenuScript::Start() {
  setMenuAnimation(false);
  // Gives the grid's animation 1.1 seconds before it is switched off; the name must match the one
  // exposed in the constructor.
  Invoke("disableContentAnimator", 1.1f);
  GameConstants::loadMySelectedTeam();
  if (MenuManager::state != MenuManager::MenuState::VERSUS_MENU)
    MenuManager::state = MenuManager::MenuState::PLAYER_GYM_MENU;
  screens::refreshHeaderCoins();
  const auto& teams = ControllerScript::getArrayOfTopInternationalTeams;
  // Stops at the shorter list: with 32 flags and 30 teams, the last two flags keep the look they
  // had.
  for (size_t j = 0; j < countryFlag.size() && j < teams.size(); ++j) {
    host::GameObject* flag = countryFlag[j].get();
    if (!flag) continue;
    if (auto* img = flag->GetComponent<host::Image>()) img->setSprite(host::Resources::Load<host::Sprite>("Flags/" + teams[j]));
    // This name is what SelectCountry takes as the team, so it must stay equal to the entry in the
    // team list.
    flag->setName(teams[j]);
    if (auto* text = flag->GetComponentInChildren<host::Text>(true)) {
      text->setText(teams[j]);
      text->setColor(host::Color::white());
    }
    if (auto* b = flag->GetComponent<host::Button>(); b && cupUnderWay()) b->setInteractable(false);
  }
  // The grid's back button is the gym's.
  shop::bindHeaderBack(*this, [self = host::Ref<UiPlayerGymMenuScript>(this)] {
    if (self) self->BackButtonClicked();
  }, "gymMenu");
  updateCoins();
}

void UiPlayerGymMenuScript::FixedUpdate() {
  if (!scrolRect) return;
  const float v = scrolRect->verticalNormalizedPosition();
  if (v < ScrolValue - 0.05f) scrolRect->setVerticalNormalizedPosition(v - (host::Time::deltaTime() * 0.5f + 0.01f));
}

void UiPlayerGymMenuScript::OnDisable() {
  // The base class drops its coin-dialog subscription, and the line after it the one for the team
  // alert.
  TeamSkillUpgrades::OnDisable();
  AlertDialogManager::AlertDialogConfirmButtonClicked.remove(this, &UiPlayerGymMenuScript::AlertDialogConfirmedButtonClicked);
}

void UiPlayerGymMenuScript::takeAwayPlus(host::GameObject& plus) { host::Destroy(&plus); }

// The animation sits on the parent of the flags, reached through the first one; with no first flag
// there is nothing to stop.
void UiPlayerGymMenuScript::disableContentAnimator() {
  if (countryFlag.empty() || !countryFlag[0]) return;
  host::Transform* content = countryFlag[0]->transform().parent();
  if (!content) return;
  if (auto* a = content->gameObject().GetComponent<host::Animation>()) a->setEnabled(false);
}

// Handles a tap on a flag. The marker moves and tempTeam is set straight away, even if the change
// then waits for an answer.
void UiPlayerGymMenuScript::SelectCountry(host::GameObject* flag) {
  if (!flag || cupUnderWay()) return;
  const std::string team = flag->name();
  tempTeam = team;
  if (Current) {
    Current->transform().SetParent(&flag->transform(), false);
    Current->transform().setLocalPosition({});
  }
  // The side already played: nothing changes, nothing is lost.
  if (team == ControllerScript::team1Name) return;
  // Asks only when matches have been played and no change was confirmed on this screen yet. With 0
  // matches the pick applies directly; with 5 the first pick asks, and once it is confirmed check
  // is 1 and later picks go through.
  if (check <= 0 && GameConstants::totalNumberOfMatchesPlayed() > 0) {
    auto& confirmed = AlertDialogManager::AlertDialogConfirmButtonClicked;
    // Repeated picks without an answer would otherwise subscribe this screen several times.
    confirmed.remove(this, &UiPlayerGymMenuScript::AlertDialogConfirmedButtonClicked);
    confirmed.add(this, &UiPlayerGymMenuScript::AlertDialogConfirmedButtonClicked);
    AlertDialogManager::descriptionText = kTeamChangeWarning;
    AlertDialogManager::enableCloseButton = true;
    AlertDialogManager::shouldShowCoinWidget = false;
    screens::open("alertMenu");
    setMenuAnimation(true);
    return;
  }
  applyTeam(team);
  setMenuAnimation(true);
}

// Sets the team for the running game and for later starts, then clears the cup's state, so call it
// only once the loss is accepted or nothing has been played.
void UiPlayerGymMenuScript::applyTeam(const std::string& team) {
  ControllerScript::team1Name = team;
  GameConstants::saveMySelectedTeam(team);
  GameConstants::wcQuitAndResetStaticVariables();
  screens::refreshHeaderCoins();
}

void UiPlayerGymMenuScript::AlertDialogConfirmedButtonClicked() {
  // The event is shared with other alerts, so this handler leaves it after one answer; otherwise
  // confirming an unrelated alert would change the team.
  AlertDialogManager::AlertDialogConfirmButtonClicked.remove(this, &UiPlayerGymMenuScript::AlertDialogConfirmedButtonClicked);
  ++check;
  shop::sendCustomEvent("My Team", "MyTeamName_", tempTeam);
  // Applies the flag tapped last, which SelectCountry left in tempTeam.
  applyTeam(tempTeam);
}

void UiPlayerGymMenuScript::BackButtonClicked() {
  screens::backToVersusOrHome(*this);
}

// Wraps within 1 to maxSize: with 12 colours, 11 goes to 12 and 12 to 1.
void UiPlayerGymMenuScript::colorUp() { colorType = colorType < maxSize ? colorType + 1 : 1; }
// The same circle backwards: 2 goes to 1 and 1 to 12.
void UiPlayerGymMenuScript::colorDown() { colorType = colorType < 2 ? maxSize : colorType - 1; }
