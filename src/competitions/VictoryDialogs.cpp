/*
 * Opens the final dialog that fits the current menu state and settles the sudden-death ladder.
 * That dialog decides between win and loss from the ladder values it loads in Start, not from its
 * description text, and pays the prize there. Its OK and close buttons both reset the ladder and
 * return the state to the main menu, but only close loads the main menu scene.
 */
#include "competitions/VictoryDialogs.h"

#include "flow/MenuManager.h"
#include "host/engine.h"
#include "presentation/CountingLabelScript.h"
#include "shell/MatchScoreCard.h"
#include "shell/Screens.h"
#include "state/CoinLedger.h"
#include "state/ControllerScript.h"
#include "state/GameConstants.h"

using State = MenuManager::MenuState;

// ---------------- PlayerCelebrationMenuListener ----------------

PlayerCelebrationMenuListener::PlayerCelebrationMenuListener() {
  exposeMethod("backButtonClicked", [this] { backButtonClicked(); });
}

const char* PlayerCelebrationMenuListener::dialogPath() {
  switch (MenuManager::state) {
    case State::SUDDEN_DEATH_MENU: return "SubMenus/koFinalDialog";
    case State::WORLDCUP_MENU: return "SubMenus/wcFinalDialog";
    // Every state but the two above ends here, so a new competition without its own case gets the
    // league dialog.
    default: return "SubMenus/leaguaeFinalDialog";
  }
}

void PlayerCelebrationMenuListener::Start() { screens::openPath(dialogPath()); }

void PlayerCelebrationMenuListener::backButtonClicked() { ControllerScript::LoadMainMenuScene(); }

// ---------------- koFinalDialogueListener ----------------

koFinalDialogueListener::OnClickEvent koFinalDialogueListener::AlertDialogConfirmButtonClicked;
std::string koFinalDialogueListener::descriptionText;

void koFinalDialogueListener::ResetStatics() {
  AlertDialogConfirmButtonClicked.clear();
  descriptionText.clear();
}

koFinalDialogueListener::koFinalDialogueListener() {
  exposeMethod("closeButtonClicked", [this] { closeButtonClicked(); });
  exposeMethod("okButtonClicked", [this] { okButtonClicked(); });
  exposeMethod("destory", [this] { destory(); });
}

// Shows the text left in the static before the dialog opened; Start then replaces it in both
// outcomes.
void koFinalDialogueListener::Awake() { scorecard::setText(descriptionLabel, descriptionText); }

void koFinalDialogueListener::Start() {
  auto* counting = coinLabel ? coinLabel->GetComponent<CountingLabelScript>() : nullptr;
  GameConstants::LoadSuddenDeathTournament();
  // The prize is for a ladder won to its end; paying it resets the ladder in the same step, so
  // the dialog shown again never pays twice.
  const bool won = GameConstants::isSuddenMatchWinner == 1 &&
                   GameConstants::suddenDeathMatchNumber > GameConstants::suddenDeathTotalMatches;
  // Being on the last match is not enough: of 4 matches, number 4 counts as a loss here and number
  // 5 as a win.
  if (won) {
    // Copied before the reset below, so label, counter and payment share one amount.
    const int prize = GameConstants::coinsToWinSuddenDeathTournament;
    scorecard::setText(descriptionLabel, "congratulations!!! you win the tournament.");
    scorecard::setText(coinLabel, std::to_string(prize));
    if (counting) counting->endingValue = prize;
    GameConstants::SuddenDeathQuitAndResetStaticVariables();
    CoinLedger::change(prize, "sudden death won");
  } else {
    // A loss changes neither the ladder nor the coins here; the reset waits for one of the
    // buttons.
    scorecard::setText(descriptionLabel, "you lost the tournament. Do you want to reset current tournament?");
    if (counting) counting->endingValue = 0;
    scorecard::setText(coinLabel, "0");
  }
}

void koFinalDialogueListener::close() { screens::close(*this); }

void koFinalDialogueListener::closeButtonClicked() {
  GameConstants::SuddenDeathQuitAndResetStaticVariables();
  MenuManager::state = State::MAIN_MENU;
  ControllerScript::LoadMainMenuScene();
  close();
}

void koFinalDialogueListener::okButtonClicked() {
  GameConstants::SuddenDeathQuitAndResetStaticVariables();
  MenuManager::state = State::MAIN_MENU;
  close();
}

// Closes without a reset, so a lost ladder stays as it is.
void koFinalDialogueListener::destory() { close(); }
