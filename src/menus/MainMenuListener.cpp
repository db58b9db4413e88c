/*
 * Runs the main menu: Start brings the stored ladder progress into range, sets up locks, fill bar
 * and header, and the buttons then lead to other screens. A mode button stores what the next
 * screen needs, opens that screen and closes this one. Paid championship entry takes a detour
 * through the fee dialog, whose static confirm event calls back wcUnlockMethodCalled. The fill bar
 * is driven by two parts sharing isfillMayhem: Update raises it and waitForFill ends it.
 */
#include "menus/MainMenuListener.h"

#include "flow/MenuManager.h"
#include "host/engine.h"
#include "host/log.h"
#include "menus/MatchFeeDialogListener.h"
#include "menus/WelcomeMenuListener.h"
#include "services/AdConstants.h"
#include "services/AdController.h"
#include "services/AnalyticsManager.h"
#include "services/InsufficientAmountDialogListener.h"
#include "shell/InstantiateMenuManager.h"
#include "shell/Screens.h"
#include "sound/SoundEffectManager.h"
#include "state/CoinLedger.h"
#include "state/ControllerScript.h"
#include "state/GameConstants.h"
#include "state/GameModeManager.h"
#include "state/PrefKeys.h"

using Mode = GameModeManager::GameMode;

host::Ref<MainMenuListener> MainMenuListener::Share;
int MainMenuListener::randomOpponent = 0;

// Statics outlive a single menu object, so both are put back to their starting values here.
void MainMenuListener::ResetStatics() {
  Share = nullptr;
  randomOpponent = 0;
}

// The strings are the names under which the methods can be called from outside the code, so
// renaming a method must leave its string alone.
MainMenuListener::MainMenuListener() {
  exposeMethod("quickButtonClicked", [this] { quickButtonClicked(); });
  exposeMethod("PaneltiesButtonClicked", [this] { PaneltiesButtonClicked(); });
  exposeMethod("LeagueButtonClicked", [this] { LeagueButtonClicked(); });
  exposeMethod("StartTrainingMode", [this] { StartTrainingMode(); });
  exposeMethod("openChallengeMode", [this] { openChallengeMode(); });
  exposeMethod("worldCupButtonClicked", [this] { worldCupButtonClicked(); });
  exposeMethod("ChampionShipButtonClicked", [this] { ChampionShipButtonClicked(); });
  exposeMethod("worlcupUnlock", [this] { worlcupUnlock(); });
  exposeMethod("closeAlertBody", [this] { closeAlertBody(); });
  exposeMethod("unlockThisMode", [this] { unlockThisMode(); });
  exposeMethod("OpenSettingPanel", [this] { OpenSettingPanel(); });
  exposeMethod("MoreGamesButtonClicked", [this] { MoreGamesButtonClicked(); });
  exposeMethod("backuttonClicked", [this] { backuttonClicked(); });
  exposeMethod("openLeaderboard", [this] { openLeaderboard(); });
}

void MainMenuListener::Awake() {
  Share = this;
  GameConstants::TeamMenu = true;
}

void MainMenuListener::Start() {
  // Ladder progress, clamped to the number of ladder levels.
  InstantiateMenuManager* factory = InstantiateMenuManager::mInstance.get();
  // Without a factory the count is 0, which skips the clamp below; otherwise missing levels would
  // wipe the player's progress down to 0.
  const int levels = factory ? static_cast<int>(factory->mayhemLevels.size()) : 0;
  // Progress is first raised to the requested level, then cut to the ladder. With requested 7,
  // unlocked 5 and 6 levels, unlocked becomes 7 and then both values end at 6.
  if (GameConstants::GetChallengeRequestedLevel() > GameConstants::GetChallengeTotalLevelUnlocked())
    GameConstants::SetChallengeTotalLevelUnlocked(GameConstants::GetChallengeRequestedLevel());
  if (levels > 0 && GameConstants::GetChallengeTotalLevelUnlocked() >= levels) {
    GameConstants::SetChallengeTotalLevelUnlocked(levels);
    GameConstants::SetChallengeRequestedLevel(levels);
  }
  // Read only after both corrections, since the title, the bar and the soccer cup check below all
  // rely on the corrected value.
  const int unlocked = GameConstants::GetChallengeTotalLevelUnlocked();
  if (mayhemLevelNo) mayhemLevelNo->setText("TRAINING LEVEL-" + std::to_string(unlocked));

  if (mayhemButtonImage) {
    mayhemButtonImage->setFillAmount(0);
    // Without ladder levels there is nothing to show.
    if (levels > 0) {
      isfillMayhem = true;
      // The casts keep the fraction: 3 unlocked of 12 levels gives 0.25, where whole-number
      // division would give 0. The clamp above keeps the target from exceeding 1, a full bar.
      StartCoroutine(waitForFill(static_cast<float>(unlocked) / static_cast<float>(levels)));
    }
  }

  // The flag is stored along with the alert, so the alert appears once. This comes before
  // LockUnlockSoccerCup, so the button is already usable on the visit that unlocks it.
  if (unlocked >= GameConstants::LevelNumbertoUnlockSoccerCup && !GameConstants::IsSoccerCupIsUnlocked()) {
    screens::showAlert(kSoccerCupUnlocked, true, false);
    GameConstants::SetSoccerCupUnlocked(1);
  }
  LockUnlockSoccerCup(GameConstants::IsSoccerCupIsUnlocked());

  GameConstants::TutorialOnHai = false;
  ControllerScript::team2 = 1;
  if (LockWorldCup) LockWorldCup->SetActive(!GameConstants::isItemUnlocked(keys::WorldCup));
  GameConstants::loadMySelectedTeam();
  if (SoundEffectManager* sound = SoundEffectManager::mInstance.get()) sound->stopMatchBackgroundSound();
  // The header's back runs the same method as this menu's own back button.
  if (factory) factory->SetHeaderBack([this] { backuttonClicked(); }, &gameObject(), factory->mainMenu);
}

// Scaling by the frame time makes the bar fill equally fast at any frame rate. It can pass its
// target by up to one frame's step, because the coroutine stops it only once the target is
// reached.
void MainMenuListener::Update() {
  if (isfillMayhem && mayhemButtonImage)
    mayhemButtonImage->setFillAmount(mayhemButtonImage->fillAmount() + fillingSpeed * host::Time::deltaTime());
}

host::Routine MainMenuListener::waitForFill(float target) {
  // A vanished image also ends the wait; otherwise the coroutine would wait forever.
  co_await host::WaitUntil([this, target] { return !mayhemButtonImage || mayhemButtonImage->fillAmount() >= target; });
  isfillMayhem = false;
}

// Locked means three things together: no taps, the image at half opacity and the lock shown. Only
// alpha is changed, so the image keeps its own colour.
void MainMenuListener::LockUnlockSoccerCup(bool unlocked) {
  if (SoccerCupButton) {
    SoccerCupButton->setInteractable(unlocked);
    if (auto* image = SoccerCupButton->GetComponent<host::Image>()) {
      host::Color c = image->color();
      c.a = unlocked ? 1.f : 0.5f;
      image->setColor(c);
    }
  }
  if (SoccerLock) SoccerLock->SetActive(!unlocked);
}

// ---------------- modes ----------------

// Drawn as on the home screen and kept there too: the versus screen's spin ends on that draw.
void MainMenuListener::drawOpponent() { randomOpponent = WelcomeMenuListener::drawOpponent(true); }

void MainMenuListener::quickButtonClicked() {
  // Mode and opponent are settled before the versus screen opens, so it can read them from its
  // first moment.
  GameModeManager::mode = Mode::QUICK_MATCH;
  drawOpponent();
  screens::open("versusMenu");
  screens::close(*this);
}

void MainMenuListener::PaneltiesButtonClicked() {
  GameModeManager::mode = Mode::PENALTY;
  drawOpponent();
  host::Log::Debug("team2: " + ControllerScript::team2Name);
  screens::open("versusMenu");
  screens::close(*this);
}

void MainMenuListener::LeagueButtonClicked() {
  // Runs on every tap, not just the first.
  GameConstants::leaguaeUnlock(1);
  GameModeManager::mode = Mode::LEAGUE;
  screens::open("UILeaguaeLevelsMenu");
  screens::close(*this);
}

// Leaves GameModeManager::mode at its earlier value; the tap only changes screens.
void MainMenuListener::StartTrainingMode() {
  screens::open("TrainingLevelsSelection");
  screens::close(*this);
}

void MainMenuListener::openChallengeMode() {
  GameModeManager::mode = Mode::WORLDMAP;
  screens::open("worldMap");
  screens::close(*this);
}

void MainMenuListener::worldCupButtonClicked() {
  GameModeManager::mode = Mode::WORLDCUP;
  screens::open("WorldcupMenu");
  screens::close(*this);
}

// ---------------- championship entry ----------------

void MainMenuListener::ChampionShipButtonClicked() {
  // Once entry is unlocked, the tap goes straight to the group stage, without a dialog or a fee.
  if (GameConstants::isWC_Unlocked() == 1) {
    GameModeManager::mode = Mode::WORLDCUP;
    MenuManager::state = MenuManager::MenuState::WORLDCUP_MENU;
    screens::openPath("Menus/wcGroupStage");
    screens::close(*this);
    return;
  }
  // The event is static and survives closed dialogs. Removing before adding keeps this handler
  // registered once, even when the player opens the dialog repeatedly without confirming; two
  // entries could run the purchase twice.
  MatchFeeDialogListener::AlertDialogConfirmButtonClicked.remove(this, &MainMenuListener::wcUnlockMethodCalled);
  MatchFeeDialogListener::AlertDialogConfirmButtonClicked.add(this, &MainMenuListener::wcUnlockMethodCalled);
  // The dialog takes its texts from statics, so they are filled before it opens.
  MatchFeeDialogListener::descriptionText = std::to_string(GameConstants::wcTournamentEntryFees);
  MatchFeeDialogListener::winningPrizeValue = std::to_string(GameConstants::coinsToWinCup);
  MatchFeeDialogListener::rewardValue = "x    " + std::to_string(GameConstants::totalCoinEarnWCMatchWin);
  MatchFeeDialogListener::enableCloseButton = true;
  screens::openPath("SubMenus/EntryFeeDialog");
}

void MainMenuListener::wcUnlockMethodCalled() {
  // Unsubscribing comes first so that it also covers the early return below; a later confirm must
  // subscribe again through ChampionShipButtonClicked.
  MatchFeeDialogListener::AlertDialogConfirmButtonClicked.remove(this, &MainMenuListener::wcUnlockMethodCalled);
  const int fee = GameConstants::wcTournamentEntryFees;
  const int balance = GameConstants::getCoins();
  if (balance < fee) {
    // Stores the missing amount: a fee of 500 with a balance of 300 gives 200.
    GameConstants::neededCoins = fee - balance;
    InsufficientAmountDialogListener::descriptionText = "Insufficient Coins";
    screens::openPath("SubMenus/InsufficientAmoutDialog");
    return;
  }
  // The unlock is handed to the purchase as its grant instead of being a separate step after it.
  CoinLedger::buy(fee, "world cup entry fee", [] { GameConstants::wcUnlock(1); });
  // Has to follow the purchase, or the header would go on showing the balance from before the fee.
  screens::refreshHeaderCoins();
  GameModeManager::mode = Mode::WORLDCUP;
  MenuManager::state = MenuManager::MenuState::WORLDCUP_MENU;
  screens::open("WorldcupMenu");
  screens::close(*this);
}

// ---------------- world-cup button ----------------

void MainMenuListener::worlcupUnlock() {
  // Opens the question only; coins are spent in unlockThisMode.
  if (alertPanel) alertPanel->SetActive(true);
}

void MainMenuListener::closeAlertBody() {
  if (alertPanel) alertPanel->SetActive(false);
}

void MainMenuListener::unlockThisMode() {
  // The panel closes whatever the outcome, so it does not stay open beside the coins dialog.
  closeAlertBody();
  const int balance = GameConstants::getCoins();
  if (balance < kWorldCupButtonPrice) {
    GameConstants::neededCoins = kWorldCupButtonPrice;
    InsufficientAmountDialogListener::Show();
    return;
  }
  CoinLedger::buy(kWorldCupButtonPrice, "world cup button", [] { GameConstants::unlockItem(keys::WorldCup); });
  // Start sets this lock from the stored item only when the menu starts, so it is hidden here for
  // the current visit.
  if (LockWorldCup) LockWorldCup->SetActive(false);
  screens::refreshHeaderCoins();
}

// ---------------- others ----------------

void MainMenuListener::OpenSettingPanel() { screens::open("settingMenu"); }

void MainMenuListener::MoreGamesButtonClicked() {
  if (AnalyticsManager::HasInstance()) AnalyticsManager::Instance()->moregames();
  // The ad controller is reached through the object tagged "UI"; without that object only the
  // analytics call is made. The state is set first because ChangeState receives no argument.
  if (host::GameObject* ui = host::FindWithTag("UI")) {
    AdConstants::currentState = AdConstants::States::OnMoreGames;
    if (auto* ads = ui->GetComponent<AdController>()) ads->ChangeState();
  }
}

// Also called by the header's back, which Start binds to it.
void MainMenuListener::backuttonClicked() {
  MenuManager::state = MenuManager::MenuState::WELCOME;
  screens::open("welcomeMenu");
  screens::close(*this);
}

void MainMenuListener::AlertDialogConfirmButtonClicked() {
  host::Log::Debug("onclick Event recieved in button listener");
  // Takes itself off the static event, so one subscription answers a single confirm.
  InsufficientAmountDialogListener::AlertDialogConfirmButtonClicked.remove(this,
                                                                          &MainMenuListener::AlertDialogConfirmButtonClicked);
}
