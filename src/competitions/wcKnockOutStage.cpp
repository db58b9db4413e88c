/*
 * Redraws the world cup bracket from the saved cup state and sends the player into the next round.
 * Start fills the slots round by round up to the stage in GameConstants::wcknockoutMatch, while
 * super4 and finalContender add the records of the semi-finals and the final to the stored lists.
 * The names written into the slots are more than decoration: nextButtonClicked reads them back to
 * find the player's opponent, so Start must have filled them first. At stage 3 the same button
 * leads through an alert to the closing dialog.
 */
#include "competitions/wcKnockOutStage.h"

#include <algorithm>

#include "competitions/WorldCupDialogs.h"
#include "competitions/wcGroupStage.h"
#include "flow/MenuManager.h"
#include "host/engine.h"
#include "host/log.h"
#include "shell/AlertDialogManager.h"
#include "shell/InstantiateMenuManager.h"
#include "shell/Screens.h"
#include "state/ControllerScript.h"
#include "state/GameConstants.h"
#include "state/GameModeManager.h"

using host::Log;
using host::str;

namespace {

host::Text* slotText(const host::Image* slot) {
  return slot ? slot->gameObject().GetComponentInChildren<host::Text>(true) : nullptr;
}

void showFlag(host::Image* slot, const std::string& team) {
  if (slot) slot->setSprite(host::Resources::Load<host::Sprite>("Flags/" + team));
}

// Alpha becomes 1 whatever colour is passed in, so a slot that was see-through in the scene shows
// up once its round is reached.
void opaque(host::Image* slot, host::Color c) {
  c.a = 1;
  if (slot) slot->setColor(c);
}

// The opponent's index in the top-team table; -1 when the name is not there.
int topTeamIndex(const std::string& name) {
  // Despite its name this is a container and not a call; the position found in it is what team2
  // expects.
  const auto& top = ControllerScript::getArrayOfTopInternationalTeams;
  auto it = std::find(top.begin(), top.end(), name);
  return it == top.end() ? -1 : static_cast<int>(it - top.begin());
}

// Creates nothing: an empty list is only logged, and the same list comes back for appending.
tournamentTeamList& createdList(tournamentTeamList& list) {
  if (list.empty()) Log::Debug(" tournament playing teams was null . ");
  return list;
}

}  // namespace

std::string wcKnockOutStage::slotName(const host::Image* slot) {
  host::Text* t = slotText(slot);
  return t ? t->text() : std::string();
}

void wcKnockOutStage::setSlotName(const host::Image* slot, const std::string& name) {
  if (host::Text* t = slotText(slot)) t->setText(name);
}

wcKnockOutStage::wcKnockOutStage() {
  exposeMethod("nextButtonClicked", [this] { nextButtonClicked(); });
  exposeMethod("backBtn", [this] { backBtn(); });
}

void wcKnockOutStage::Start() {
  const std::string me = GameConstants::loadMySelectedTeam();
  GameConstants::wcLoadWinningTeam();
  // Before the first knock-out match the player's own team stands as the winner; nextButtonClicked
  // would otherwise open the loss menu, as it demands that winner and player match.
  if (GameConstants::wcknockoutMatch == 0) {
    GameConstants::winningTeamName = me;
    GameConstants::wcSaveWinningTeam();
  }
  GameConstants::wcLoadtournamentStaticVariablesValue();
  const int stage = GameConstants::wcknockoutMatch;

  using G = wcGroupStage;
  // The order decides the first match: nextButtonClicked pairs slots 0 and 1, so a1 meets b1.
  wcQualifiedTeam = {G::a1, G::b1, G::c1, G::d1, G::a2, G::b2, G::c2, G::d2};
  for (int i = 0; i < 8; ++i) setSlotName(qualifiers[i].get(), wcQualifiedTeam[i]);
  super8Selection();
  for (int i = 0; i < 8; ++i)
    if (host::Image* slot = qualifiers[i].get()) {
      opaque(slot, slot->color());
      showFlag(slot, wcQualifiedTeam[i]);
    }

  wcSemifinalTeam = {G::a1, G::b2, G::d1, G::c2};
  // The stage blocks add up: at stage 2 this block and the next one run, and the champion's block
  // does not.
  if (stage >= 1) {
    // Slots 0 and 1 form the player's semi-final, so at stage 1 a1 meets d1.
    wcSemifinalPlayers = {G::a1, G::d1, G::b2, G::c2};
    const host::Color first = semiFinalist[0] ? semiFinalist[0]->color() : host::Color::white();
    for (int i = 0; i < 4; ++i) {
      setSlotName(semiFinalist[i].get(), wcSemifinalPlayers[i]);
      opaque(semiFinalist[i].get(), first);
      showFlag(semiFinalist[i].get(), wcSemifinalPlayers[i]);
    }
    GameConstants::OpponentPlayerName = G::d1;
    super4();
  }

  if (stage >= 2) {
    const std::string& winner = GameConstants::winningTeamName;
    wcfinalTeam[0] = winner;
    // Only a proposal: finalContender replaces it with the stored record and sets the flags, which
    // are not drawn here.
    wcfinalPlayers[0] = winner == me ? G::a1 : G::d1;
    setSlotName(Finalist[0].get(), wcfinalPlayers[0]);
    const host::Color first = Finalist[0] ? Finalist[0]->color() : host::Color::white();
    for (auto& slot : Finalist) opaque(slot.get(), first);
    wcfinalTeam[1] = wcfinalPlayers[1] = G::c2;
    GameConstants::OpponentPlayerName = G::c2;
    setSlotName(Finalist[1].get(), G::c2);
    finalContender();
  }

  if (stage >= 3) {
    const std::string& winner = GameConstants::winningTeamName;
    if (Winner) {
      opaque(Winner.get(), Winner->color());
      showFlag(Winner.get(), winner);
    }
    if (fireworks) fireworks->SetActive(true);
    if (winner == me) {
      if (PlayerWinTitle) PlayerWinTitle->SetActive(true);
      if (WinnerLabel) WinnerLabel->setText(winner);
      Log::Debug("winner is our team here is to apply particles ");
    } else {
      if (OpponentWinTitle) OpponentWinTitle->SetActive(true);
      // finalContender has put the stored second finalist into this slot by now, so this block has
      // to stay behind the one for stage 2.
      if (WinnerLabel) WinnerLabel->setText(slotName(Finalist[1].get()));
    }
  }

  if (auto* factory = InstantiateMenuManager::mInstance.get())
    factory->SetHeaderBack([this] { backBtn(); }, &gameObject(), factory->wcknockOuts);
}

// The quarter-final list is never stored or read: nothing is kept.
void wcKnockOutStage::super8Selection() {}

// The load and the save around the append make the four records join the stored list instead of a
// stale one in memory.
void wcKnockOutStage::super4() {
  GameConstants::wcLoadtournamentStaticVariablesValue();
  auto& list = createdList(GameConstants::wcSFTeams);
  for (int i = 0; i < 4; ++i) list.emplace_back(wcSemifinalTeam[i], wcSemifinalPlayers[i], 0, i, false, 0, 0, 0, false);
  GameConstants::wcSavetournamentStaticVariablesValue();
}

void wcKnockOutStage::finalContender() {
  GameConstants::wcLoadtournamentStaticVariablesValue();
  auto& list = GameConstants::wcFinalTeams;
  // Appending at the back leaves an earlier pair at places 0 and 1; on an empty list the new pair
  // takes them. After a lost final the proposal for place 0 is d1, but record 0 from stage 2 still
  // holds a1, so the slot shows a1.
  for (int i = 0; i < 2; ++i) list.emplace_back(wcfinalTeam[i], wcfinalPlayers[i], 0, i, false, 0, 0, 0, false);
  // The first two records stored decide the finalists, names and flags alike: after the final its
  // winner would otherwise put the beaten semi-finalist in the player's place.
  for (int i = 0; i < 2; ++i) {
    wcfinalPlayers[i] = list[i].PlayerName;
    setSlotName(Finalist[i].get(), wcfinalPlayers[i]);
    showFlag(Finalist[i].get(), wcfinalPlayers[i]);
  }
  GameConstants::wcSavetournamentStaticVariablesValue();
}

// Turns the stage into a match: it picks a pair of slots, the first must show the player's team
// and the second names the opponent. With a1 as the player at stage 1, the pair reads a1 and d1,
// so team2Name becomes d1. A stage outside 0 to 3 opens nothing.
void wcKnockOutStage::nextButtonClicked() {
  const std::string& me = ControllerScript::team1Name;
  const std::string& winner = GameConstants::winningTeamName;
  const int stage = GameConstants::wcknockoutMatch;
  Log::Debug("//////  winning team. " + winner);
  Log::Debug(str("Team Status : ", stage, "Winning Team : ", winner, ":", slotName(qualifiers[0].get()), " : ", me));
  if (winner != me) {
    screens::open("wcLossMenu");
    return;
  }
  GameModeManager::mode = GameModeManager::GameMode::QUARTERFINAL;
  // The menu scene opens the menu of this state when it starts, so coming back from the match
  // shows the bracket again.
  MenuManager::state = MenuManager::MenuState::WCKNOCKOUTS;

  if (stage >= 0 && stage <= 2) {
    const host::Image* pair[3][2] = {{qualifiers[0].get(), qualifiers[1].get()},
                                     {semiFinalist[0].get(), semiFinalist[1].get()},
                                     {Finalist[0].get(), Finalist[1].get()}};
    if (slotName(pair[stage][0]) == me) {
      const std::string opponent = slotName(pair[stage][1]);
      GameConstants::tournamentOppenentTeam = opponent;
      // An opponent missing from the top-team table still changes both names, but team2 keeps its
      // old value.
      ControllerScript::team2Name = opponent;
      // The match and the summary take the opponent from this index.
      if (int index = topTeamIndex(opponent); index >= 0) ControllerScript::team2 = index;
      screens::open("versusMenu");
    } else {
      screens::open("wcLossMenu");
    }
    screens::close(*this);
    return;
  }
  if (stage == 3) {
    auto& confirm = AlertDialogManager::AlertDialogConfirmButtonClicked;
    // Removing first keeps one registration when the button is pressed again before the alert is
    // confirmed; two would run the closing steps twice.
    confirm.remove(this, &wcKnockOutStage::AlertDialogConfirmedButtonClicked);
    confirm.add(this, &wcKnockOutStage::AlertDialogConfirmedButtonClicked);
    screens::showAlert(kCupWon, true);
  }
}

void wcKnockOutStage::AlertDialogConfirmedButtonClicked() {
  // The event is static, so a handler left on it would also answer the confirm button of later
  // alerts.
  AlertDialogManager::AlertDialogConfirmButtonClicked.remove(this, &wcKnockOutStage::AlertDialogConfirmedButtonClicked);
  MenuManager::state = MenuManager::MenuState::MAIN_MENU;
  // The cup is over: the final dialog pays the prize once and leads back to the menus.
  GameConstants::wcQuitAndResetStaticVariables();
  screens::refreshHeaderCoins();
  if (host::GameObject* dialog = screens::open("wcFinalDialog"))
    if (auto* final = dialog->GetComponent<wcFinalDialogue>()) final->leadsHome = true;
  screens::close(*this);
}

// The stage is not reset here: while it is not 0, a menu scene started in this state opens the
// bracket again.
void wcKnockOutStage::backBtn() {
  MenuManager::state = MenuManager::MenuState::WORLDCUP_MENU;
  if (fireworks) fireworks->SetActive(false);
  screens::open("WorldcupMenu");
  screens::close(*this);
}

// The static event outlives this component and would otherwise call into a destroyed object.
void wcKnockOutStage::OnDestroy() {
  AlertDialogManager::AlertDialogConfirmButtonClicked.remove(this, &wcKnockOutStage::AlertDialogConfirmedButtonClicked);
}
