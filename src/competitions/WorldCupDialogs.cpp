/*
 * Handles coins and progress at the end of world cup matches, in four separate screens that share
 * the cup state in GameConstants. The coin panel pays for a won match and hands on to the summary
 * screen, and the final dialog books its coins as soon as it starts. The loss menu moves no coins
 * and either saves the finished cup or resets it, while the rematch dialog takes a fee and replays
 * the match. In the three dialogs, the static description shown by Awake gives way to Start's own
 * text.
 */
#include "competitions/WorldCupDialogs.h"

#include "competitions/wcGroupStage.h"
#include "competitions/wcKnockOutStage.h"
#include "flow/MenuManager.h"
#include "host/engine.h"
#include "host/log.h"
#include "host/prefs.h"
#include "presentation/CountingLabelScript.h"
#include "services/InsufficientAmountDialogListener.h"
#include "shell/InstantiateMenuManager.h"
#include "shell/Screens.h"
#include "state/CoinLedger.h"
#include "state/ControllerScript.h"
#include "state/GameConstants.h"
#include "state/GameModeManager.h"
#include "state/GameStatsScript.h"
#include "state/StepCoins.h"

using host::Log;

namespace {
// These helpers skip unset references, so a screen works with only some of its labels and images
// wired.
void setText(const host::Ref<host::Text>& t, std::string s) {
  if (t) t->setText(std::move(s));
}
void showFlag(const host::Ref<host::Image>& image, const std::string& team) {
  // The team name is also the sprite's resource name, so renaming a team needs its flag renamed
  // too.
  if (image) image->setSprite(host::Resources::Load<host::Sprite>("Flags/" + team));
}
void localize(const host::Ref<host::Text>& t) {
  if (t) GameConstants::updateTextLocalization(*t);
}
}  // namespace

// ---------------- WCollectCoins ----------------

WCollectCoins::WCollectCoins() {
  exposeMethod("CollectButtonClicked", [this] { CollectButtonClicked(); });
}

void WCollectCoins::Start() {
  showFlag(team1Sprite, ControllerScript::team1Name);
  showFlag(team2Sprite, ControllerScript::team2Name);
  setText(ownGoalLabel, std::to_string(GameStatsScript::ownTeamGoals));
  setText(oponentGoalLabel, std::to_string(GameStatsScript::otherTeamGoals));
  setText(team1Label, ControllerScript::team1Name);
  setText(team2Label, ControllerScript::team2Name);
  setText(bonusLabel, "Winner");
  setText(coinsEarn, std::to_string(GameConstants::coinsEarnWCMatchWin));
}

void WCollectCoins::CollectButtonClicked() {
  // The flag is not set back afterwards, so a second press pays nothing, even while the first
  // payment is still under way.
  if (collecting_) return;
  collecting_ = true;
  // The callback may run after the panel is gone; it then finds self empty and does nothing, where
  // a plain captured pointer would dangle.
  host::Ref<WCollectCoins> self(this);
  auto done = [self] {
    if (self) self->onCoinsRewardedComplete();
  };
  // The prize belongs to the step the summary after this panel stores: noted in the prize's save.
  const int step = GameConstants::wcStep() + 1;
  if (auto* factory = InstantiateMenuManager::mInstance.get()) {
    // Lasts until the end of this block, so the note and any coins booked during the
    // ShowAndDragCoins call fall into one save. With wcStep at 3, the note is for step 4.
    host::Prefs::Transaction prize;
    StepCoins::note(StepCoins::Competition::WorldCup, step, GameConstants::coinsEarnWCMatchWin);
    factory->ShowAndDragCoins(GameConstants::coinsEarnWCMatchWin, coinToSpawn.get(), nullptr, done, false, true,
                              "world cup match");
  } else {
    StepCoins::change(StepCoins::Competition::WorldCup, step, GameConstants::coinsEarnWCMatchWin, "world cup match");
    // Without the factory nothing else would call done, and the panel would stay open.
    done();
  }
}

void WCollectCoins::onCoinsRewardedComplete() {
  screens::close(*this);
  screens::open("WCMatchEndMenuManager");
}

// ---------------- wcFinalDialogue ----------------

std::string wcFinalDialogue::descriptionText;
bool wcFinalDialogue::enableCloseButton = false;

void wcFinalDialogue::ResetStatics() {
  descriptionText.clear();
  enableCloseButton = false;
}

wcFinalDialogue::wcFinalDialogue() {
  exposeMethod("closeButtonClicked", [this] { closeButtonClicked(); });
  exposeMethod("okButtonClicked", [this] { okButtonClicked(); });
  exposeMethod("destory", [this] { destory(); });
}

void wcFinalDialogue::Awake() {
  setText(descriptionLabel, descriptionText);
  localize(descriptionLabel);
}

void wcFinalDialogue::Start() {
  const std::string me = GameConstants::loadMySelectedTeam();
  // The outcome rests on comparing names, so winningTeamName must be set before this dialog
  // starts.
  const bool won = GameConstants::winningTeamName == me;
  // A lost cup has an amount of its own, so the ledger is called in either case.
  const int prize = won ? GameConstants::coinsToWinCup : GameConstants::coinsToLooseCup;
  setText(descriptionLabel, won ? "congratulations!!! you win the tournament."
                                : "you lost the tournament. Do you want to reset current tournament?");
  // The localization done in Awake went to the text just replaced, so it is done again.
  localize(descriptionLabel);
  setText(coinLabel, std::to_string(prize));
  if (coinLabel)
    if (auto* counting = coinLabel->GetComponent<CountingLabelScript>()) counting->endingValue = prize;
  // Booked on opening and not on a button, so the way the dialog is closed neither repeats nor
  // cancels it.
  CoinLedger::change(prize, won ? "world cup won" : "world cup lost");
}

void wcFinalDialogue::closeButtonClicked() {
  Log::Debug("cancel button click");
  // Only this button resets the cup; okButtonClicked leaves the cup state alone.
  GameConstants::wcQuitAndResetStaticVariables();
  MenuManager::state = MenuManager::MenuState::WELCOME;
  ControllerScript::LoadMainMenuScene();
  screens::close(*this);
}

void wcFinalDialogue::okButtonClicked() {
  // Without leadsHome the dialog just closes and the current scene goes on.
  if (leadsHome) ControllerScript::LoadMainMenuScene();
  screens::close(*this);
}

void wcFinalDialogue::destory() { okButtonClicked(); }

// ---------------- wcLossMenuListener ----------------

std::string wcLossMenuListener::descriptionText;
bool wcLossMenuListener::enableCloseButton = false;

void wcLossMenuListener::ResetStatics() {
  descriptionText.clear();
  enableCloseButton = false;
}

wcLossMenuListener::wcLossMenuListener() {
  exposeMethod("closeButtonClicked", [this] { closeButtonClicked(); });
  exposeMethod("okButtonClicked", [this] { okButtonClicked(); });
  exposeMethod("destory", [this] { destory(); });
}

void wcLossMenuListener::Awake() {
  if (auto* factory = InstantiateMenuManager::mInstance.get()) factory->HideBackButton();
  setText(descriptionLabel, descriptionText);
}

void wcLossMenuListener::Start() {
  setText(descriptionLabel, kBadLuck);
  localize(descriptionLabel);
}

void wcLossMenuListener::closeButtonClicked() {
  Log::Debug("cancel button click");
  GameConstants::wcSavetournamentStaticVariablesValue();
  MenuManager::state = MenuManager::MenuState::WELCOME;
  screens::open("welcomeMenu");
  // The cup screen under this menu goes too.
  for (auto* bracket : host::FindObjectsOfType<wcKnockOutStage>()) screens::close(*bracket);
  for (auto* groups : host::FindObjectsOfType<wcGroupStage>()) screens::close(*groups);
  screens::close(*this);
}

void wcLossMenuListener::okButtonClicked() {
  MenuManager::state = MenuManager::MenuState::WORLDCUP_MENU;
  GameConstants::wcQuitAndResetStaticVariables();
  // State, reset and mode all come before the scene load, so the new scene starts with them
  // already set.
  GameModeManager::mode = GameModeManager::GameMode::WORLDCUP;
  ControllerScript::LoadMainMenuScene();
  screens::close(*this);
}

// Neither saves nor resets the cup, unlike the two buttons.
void wcLossMenuListener::destory() { screens::close(*this); }

// ---------------- wcLooseAlert ----------------

std::string wcLooseAlert::descriptionText;
bool wcLooseAlert::enableCloseButton = false;
host::Event<> wcLooseAlert::AlertDialogConfirmButtonClicked;
host::Event<> wcLooseAlert::AlertDialogCancelButtonClicked;

void wcLooseAlert::ResetStatics() {
  descriptionText.clear();
  enableCloseButton = false;
  AlertDialogConfirmButtonClicked.clear();
  AlertDialogCancelButtonClicked.clear();
}

wcLooseAlert::wcLooseAlert() {
  exposeMethod("okButtonClicked", [this] { okButtonClicked(); });
  exposeMethod("closeButtonClicked", [this] { closeButtonClicked(); });
  exposeMethod("destory", [this] { destory(); });
}

void wcLooseAlert::Awake() { setText(descriptionLabel, descriptionText); }

void wcLooseAlert::Start() {
  setText(descriptionLabel, "You loose the match.\nDo you want to rematch?\nCost: " +
                                std::to_string(GameConstants::coinsToRestartwcMatch) + " Coins");
}

void wcLooseAlert::okButtonClicked() {
  Log::Debug("ok button taped on alertbox");
  const int cost = GameConstants::coinsToRestartwcMatch;
  const int balance = GameConstants::getCoins();
  // An exact balance is enough. With a cost of 50 and 30 coins, neededCoins becomes 20. The return
  // leaves this dialog open, so OK can be pressed again once there are enough coins.
  if (balance < cost) {
    GameConstants::neededCoins = cost - balance;
    InsufficientAmountDialogListener::descriptionText = "InSufficient Coins";
    screens::openPath("SubMenus/InsufficientAmoutDialog");
    return;
  }
  {
    // The fee and the rematch's winner: one save.
    host::Prefs::Transaction rematch;
    CoinLedger::pay(cost, "world cup rematch");
    GameConstants::winningTeamName = ControllerScript::team1Name;
    GameConstants::wcSavetournamentStaticVariablesValue();
  }
  // Comes after the block, so the transaction has ended before the values are read back.
  GameConstants::wcLoadtournamentStaticVariablesValue();
  ControllerScript::LoadGamePlayScene();
  screens::close(*this);
}

void wcLooseAlert::closeButtonClicked() {
  Log::Debug("cancel button click");
  // Closing takes no fee and saves winningTeamName as it stands, where a rematch would first set
  // it to team1Name.
  GameConstants::wcSavetournamentStaticVariablesValue();
  MenuManager::state = MenuManager::MenuState::MAIN_MENU;
  ControllerScript::LoadMainMenuScene();
  screens::close(*this);
}

void wcLooseAlert::destory() { screens::close(*this); }
