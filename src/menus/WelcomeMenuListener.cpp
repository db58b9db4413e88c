/*
 * Runs the home screen: Start resets the shared flow state, and the button handlers record the
 * chosen mode or flag in statics before opening the next screen and closing this one. Penalties
 * and the world cup raise an alert while locked and leave home open. Free coins follow a separate
 * path in which a finished ad sets a stored flag that is cleared at the moment of payment, so the
 * reward is kept in preferences until it can be paid. The ad subscription lives between OnEnable
 * and OnDisable. A second small class drives the after-match button that leads back to the main
 * menu scene.
 */
#include "menus/WelcomeMenuListener.h"

#include "competitions/TeamFlagSelection.h"
#include "flow/MenuManager.h"
#include "host/application.h"
#include "host/engine.h"
#include "host/localization.h"
#include "host/log.h"
#include "host/prefs.h"
#include "host/random.h"
#include "host/ui/event_system.h"
#include "menus/StadiumManager.h"
#include "host/ui/image.h"
#include "services/AdConstants.h"
#include "services/AdController.h"
#include "services/AnalyticsManager.h"
#include "shell/AlertDialogManager.h"
#include "shell/InstantiateMenuManager.h"
#include "shell/Screens.h"
#include "state/CoinLedger.h"
#include "state/ControllerScript.h"
#include "state/GameConstants.h"
#include "state/GameModeManager.h"
#include "state/PrefKeys.h"
#include "state/ProgressReset.h"

using Mode = GameModeManager::GameMode;
using host::Log;

int WelcomeMenuListener::randomOpponent = 0;

WelcomeMenuListener::WelcomeMenuListener() {
  // Each row ties a name that can be called from outside to a handler without arguments, so one
  // loop can expose them all. The lambda copies the member pointer because this table is gone once
  // the constructor returns.
  const std::pair<const char*, void (WelcomeMenuListener::*)()> ops[] = {
      {"playButtonClicked", &WelcomeMenuListener::playButtonClicked},
      {"quickButtonClicked", &WelcomeMenuListener::quickButtonClicked},
      {"PaneltiesButtonClicked", &WelcomeMenuListener::PaneltiesButtonClicked},
      {"worldCupButtonClicked", &WelcomeMenuListener::worldCupButtonClicked},
      {"StartTrainingMode", &WelcomeMenuListener::StartTrainingMode},
      {"TutorialButtonClicked", &WelcomeMenuListener::TutorialButtonClicked},
      {"PlayerGymButtonClicked", &WelcomeMenuListener::PlayerGymButtonClicked},
      {"UniversalPlayerCustomizationClick", &WelcomeMenuListener::UniversalPlayerCustomizationClick},
      {"uniformSelection", &WelcomeMenuListener::uniformSelection},
      {"stadiumSelection", &WelcomeMenuListener::stadiumSelection},
      {"teamSelectionButtonClicked", &WelcomeMenuListener::teamSelectionButtonClicked},
      {"ClickOnUpgrateSkill", &WelcomeMenuListener::ClickOnUpgrateSkill},
      {"settingsButtonClicked", &WelcomeMenuListener::settingsButtonClicked},
      {"playerProgressButtonClicked", &WelcomeMenuListener::playerProgressButtonClicked},
      {"OpenPlayerAchievementMenu", &WelcomeMenuListener::OpenPlayerAchievementMenu},
      {"openFortuneWheel", &WelcomeMenuListener::openFortuneWheel},
      {"Freecash", &WelcomeMenuListener::Freecash},
      {"WatchVideoAdsClicked", &WelcomeMenuListener::WatchVideoAdsClicked},
      {"HomeButtonClicked", &WelcomeMenuListener::HomeButtonClicked},
      {"gameSoundOnOff", &WelcomeMenuListener::gameSoundOnOff},
      {"RateUsbtnClick", &WelcomeMenuListener::RateUsbtnClick},
      {"RateUsButtonClicked", &WelcomeMenuListener::RateUsButtonClicked},
      {"youtubeChannelButtonClicked", &WelcomeMenuListener::youtubeChannelButtonClicked},
      {"exitButton", &WelcomeMenuListener::exitButton},
      {"ClearAllPlayerPreference", &WelcomeMenuListener::ClearAllPlayerPreference},
      {"ExtraButtonClicked", &WelcomeMenuListener::ExtraButtonClicked},
      {"UnlockCareerMode", &WelcomeMenuListener::UnlockCareerMode},
      {"UpdateRewardText", &WelcomeMenuListener::UpdateRewardText},
      {"CheckForUnlockedMode", &WelcomeMenuListener::CheckForUnlockedMode},
  };
  for (auto [name, op] : ops) exposeMethod(name, [this, op] { (this->*op)(); });
}

// ---------------- life cycle ----------------

void WelcomeMenuListener::Start() {
  GameConstants::isclicked = false;
  GameConstants::TeamMenu = false;
  // A requested level above the unlocked one counts as unlocked: with 5 requested and 4 unlocked
  // the total becomes 5, while 3 requested and 7 unlocked leaves 7. This has to run before
  // CheckForUnlockedMode, which reads the total.
  if (GameConstants::GetChallengeRequestedLevel() > GameConstants::GetChallengeTotalLevelUnlocked())
    GameConstants::SetChallengeTotalLevelUnlocked(GameConstants::GetChallengeRequestedLevel());
  MenuManager::state = MenuManager::MenuState::MAIN_MENU;
  GameModeManager::mode = Mode::NONE;
  MenuManager::subState = MenuManager::SubMenuState::MAIN_MENU;
  GameConstants::loadMySelectedTeam();
  ControllerScript::playedFirstTime();
  if (auto* factory = InstantiateMenuManager::mInstance.get()) {
    factory->SetCurrentActiveUIObject(&transform().root().gameObject());
    factory->SetCurrenPrefab(factory->welcomeMenu);
    factory->HideBackButton();
  }
  UpdateRewardText();
  CheckForUnlockedMode();
  if (LineUp) LineUp->gameObject().SetActive(GameConstants::SettingButton);
}

void WelcomeMenuListener::OnEnable() {
  // Paired with the removal in OnDisable, so a disabled home screen does not react to rewards
  // earned elsewhere.
  AdController::gaveRewardMethod.add(this, &WelcomeMenuListener::OnRewardeComplete);
  if (AdController* ads = AdController::instance.get()) ads->ShowBannerAd(AdController::BannerAdTypes::BANNER, false);
}

void WelcomeMenuListener::OnDisable() {
  AdController::gaveRewardMethod.remove(this, &WelcomeMenuListener::OnRewardeComplete);
}

// ---------------- mode looks ----------------

namespace {
host::GameObject* childOf(host::Button& b, int i) {
  return i < b.transform().childCount() ? &b.transform().GetChild(i)->gameObject() : nullptr;
}
void showChild(host::Button& b, int i, bool on) {
  if (host::GameObject* g = childOf(b, i)) g->SetActive(on);
}
void setMaterial(host::GameObject* g, std::shared_ptr<host::Material> m) {
  if (!g) return;
  if (auto* image = g->GetComponent<host::Image>()) image->setMaterial(std::move(m));
}
}  // namespace

// Only one side of the look is applied for two of the modes: the world cup button is changed when
// unlocked and the penalty button when locked, so the template must supply the opposite look. The
// limits match the press handlers: 9 levels keep the world cup closed and 10 open it, 2 keep
// penalties closed and 3 open them. Calling this again does not undo a look applied earlier.
void WelcomeMenuListener::CheckForUnlockedMode() {
  const int unlocked = GameConstants::GetChallengeTotalLevelUnlocked();
  if (Challenges) {
    if (host::Prefs::GetInt(keys::Challenge, 0) != 0) {
      showChild(*Challenges, 0, true);
    } else {
      Challenges->setInteractable(false);
      showChild(*Challenges, 2, true);
      setMaterial(&Challenges->gameObject(), nullptr);
    }
  }
  if (WorldCup && unlocked > 9) {
    showChild(*WorldCup, 2, false);
    setMaterial(&WorldCup->gameObject(), ButtonMaterial);
    setMaterial(childOf(*WorldCup, 0), ButtonMaterial);
    showChild(*WorldCup, 0, true);
  }
  if (Penalty && unlocked <= 2) {
    showChild(*Penalty, 2, true);
    setMaterial(&Penalty->gameObject(), nullptr);
  }
}

// ---------------- modes ----------------

int WelcomeMenuListener::drawOpponent(bool keepPosition) {
  const auto& top = ControllerScript::getArrayOfTopInternationalTeams;
  const int n = static_cast<int>(top.size());
  // With fewer than two teams there is nothing to draw from, so position 0 comes back and
  // team2Name keeps its old value.
  if (n < 2) return 0;
  // The upper bound is exclusive and position 0 is skipped: 8 teams give 1 to 7.
  int index = host::Random::Range(1, n);
  // The table itself is compared: the name lookup would redraw the player's own team on its own.
  while (top[static_cast<size_t>(index)] == ControllerScript::team1Name) {
    Log::Debug("matched");
    index = host::Random::Range(1, n);
  }
  ControllerScript::team2Name = ControllerScript::getTeamNameInt(index);
  if (keepPosition) randomOpponent = index;
  return index;
}

// Callers set the mode and flags first, because the opened screen may read them while it starts.
void WelcomeMenuListener::openAndClose(std::string_view templateName) {
  screens::open(templateName);
  screens::close(*this);
}

// The text travels through a static, so it must be written before the alert opens. The home screen
// is not closed, which leaves it there once the alert is gone.
void WelcomeMenuListener::lockedMode(const char* message) {
  AlertDialogManager::descriptionText = message;
  screens::open("alertMenu");
}

void WelcomeMenuListener::playButtonClicked() { openAndClose("mainMenu"); }

void WelcomeMenuListener::quickButtonClicked() {
  GameModeManager::mode = Mode::QUICK_MATCH;
  drawOpponent(true);
  openAndClose("versusMenu");
}

void WelcomeMenuListener::PaneltiesButtonClicked() {
  // The check comes before the mode is written, so a refused press leaves the mode and the drawn
  // opponent untouched.
  if (GameConstants::GetChallengeTotalLevelUnlocked() < kPenaltyLevels) {
    lockedMode("Complete 3 Challenges to Play this Mode");
    return;
  }
  GameConstants::TeamMenu = true;
  GameModeManager::mode = Mode::PENALTY;
  drawOpponent(true);
  Log::Debug("team2: " + ControllerScript::team2Name);
  openAndClose("versusMenu");
}

void WelcomeMenuListener::worldCupButtonClicked() {
  if (GameConstants::GetChallengeTotalLevelUnlocked() < kWorldCupLevels) {
    lockedMode("Complete 10 Challenges to Play this Mode");
    return;
  }
  GameModeManager::mode = Mode::WORLDCUP;
  openAndClose("WorldcupMenu");
}

void WelcomeMenuListener::StartTrainingMode() { openAndClose("TrainingLevelsSelection"); }

void WelcomeMenuListener::TutorialButtonClicked() {
  GameModeManager::mode = Mode::QUICK_MATCH;
  drawOpponent(false);
  GameConstants::TutorialOnHai = true;
  // No versus screen on the way: the match names the player's footballers from this list.
  TeamFlagSelection::loadSquadOf(ControllerScript::team1Name);
  ControllerScript::LoadGamePlayScene();
}

void WelcomeMenuListener::PlayerGymButtonClicked() {
  GameConstants::currentCustomizationScreen = GameConstants::CustomizationScreenType::Customization_Main;
  MenuManager::subState = MenuManager::SubMenuState::MAIN_MENU;
  openAndClose("gymMenu");
}

void WelcomeMenuListener::UniversalPlayerCustomizationClick() {
  GameConstants::isclicked = true;
  openAndClose("UniversalPlayerCustomization");
}

// Opens the same template as UniversalPlayerCustomizationClick; the two differ only in the shared
// flag they set on the way.
void WelcomeMenuListener::uniformSelection() {
  GameConstants::TeamMenu = false;
  openAndClose("UniversalPlayerCustomization");
}

void WelcomeMenuListener::stadiumSelection() {
  StadiumManager::openedFromHome = true;
  openAndClose("StadiumSelectionMenu");
}
void WelcomeMenuListener::teamSelectionButtonClicked() { openAndClose("teamSelection"); }
void WelcomeMenuListener::ClickOnUpgrateSkill() { openAndClose("UpgrateSkill"); }
void WelcomeMenuListener::settingsButtonClicked() { openAndClose("settingMenu"); }
void WelcomeMenuListener::playerProgressButtonClicked() { openAndClose("playerAchievement"); }

void WelcomeMenuListener::OpenPlayerAchievementMenu() {
  screens::open("playerAchievement");
  // Written after the open call, so it replaces a state the opened screen may set while starting.
  // playerProgressButtonClicked opens the same template but leaves the state alone.
  MenuManager::state = MenuManager::MenuState::ACHIEVEMENT_MENU;
  screens::close(*this);
}

void WelcomeMenuListener::openFortuneWheel() { openAndClose("fortuneWheel"); }
void WelcomeMenuListener::Freecash() { screens::open("freeCashPanel"); }

void WelcomeMenuListener::HomeButtonClicked() {
  // Start shows the line-up button under this same flag, so the two conditions have to change
  // together.
  if (GameConstants::SettingButton) openAndClose("PlayerLineUpMenu3d");
}

void WelcomeMenuListener::gameSoundOnOff() { ControllerScript::toggleSoundOnOff(!ControllerScript::isSoundOn()); }

void WelcomeMenuListener::RateUsbtnClick() {
  if (AdController* ads = AdController::instance.get()) ads->PromptRateMenu(0);
}

void WelcomeMenuListener::RateUsButtonClicked() {
  if (auto* analytics = AnalyticsManager::Instance()) analytics->rateus();
  host::Application::OpenURL(storePagePrefix + AdConstants::packageName);
}

void WelcomeMenuListener::youtubeChannelButtonClicked() { host::Application::OpenURL(videoChannelUrl); }

void WelcomeMenuListener::exitButton() { host::Application::Quit(); }

void WelcomeMenuListener::ClearAllPlayerPreference() {
  ProgressReset::ResetAll();
  MenuManager::state = MenuManager::MenuState::DEFAULT_RESET;
  ControllerScript::LoadMainMenuScene();
}

// ---------------- free coins ----------------

void WelcomeMenuListener::payFreeCoins(host::GameObject* from) {
  // The flag is cleared before the coins are handed out, so a nested or later check finds 0 and
  // cannot pay the same reward twice. Without the factory there is no coin flight and the 20 coins
  // are booked directly.
  host::Prefs::SetInt(keys::FreeCoinsRewardMainMenu, 0);
  if (auto* factory = InstantiateMenuManager::mInstance.get())
    factory->ShowAndDragCoins(kFreeCoins, from ? &from->transform() : nullptr, nullptr, nullptr, false, false,
                              "free coins");
  else
    CoinLedger::change(kFreeCoins, "free coins");
}

void WelcomeMenuListener::WatchVideoAdsClicked() {
  // A press first collects a reward already earned, and shows no new ad in that case. Otherwise it
  // requests the rewarded placement, and the payment comes later through OnRewardeComplete.
  if (host::Prefs::GetInt(keys::FreeCoinsRewardMainMenu, 0) == 1) {
    payFreeCoins(host::EventSystem::currentSelectedGameObject());
    UpdateRewardText();
    return;
  }
  screens::applyAdPlacement(AdConstants::States::OnRewarded);
}

void WelcomeMenuListener::OnRewardeComplete() {
  // Stored before the attempt to pay: UpdateRewardText returns early without the factory or a
  // focused control, and the flag then keeps the reward for a later try.
  host::Prefs::SetInt(keys::FreeCoinsRewardMainMenu, 1);
  UpdateRewardText();
}

void WelcomeMenuListener::UpdateRewardText() {
  if (host::Prefs::GetInt(keys::FreeCoinsRewardMainMenu, 0) != 1 || !InstantiateMenuManager::mInstance) return;
  // Paid from the control that has the focus; without one the reward waits for the next press.
  if (host::GameObject* focus = host::EventSystem::currentSelectedGameObject()) payFreeCoins(focus);
}

void WelcomeMenuListener::updateTextLocalization(host::Text& text) {
  if (auto* localize = text.GetComponent<host::Localize>()) {
    Log::Error("Text is : " + text.text());
    // The text on display serves as the lookup term, so the label must hold the term when this is
    // called.
    localize->SetTerm(text.text());
  }
}

// ---------------- upgrade button ----------------

UpgradeButtonScript::UpgradeButtonScript() { exposeMethod("openSkillMenu", [this] { openSkillMenu(); }); }

void UpgradeButtonScript::Start() {
  if (GameConstants::winner == GameConstants::Winner::PLAYER) gameObject().SetActive(false);
}

void UpgradeButtonScript::openSkillMenu() {
  // The state is a static and so outlives the scene change; written first, it is there for code
  // that runs as the scene starts.
  MenuManager::state = MenuManager::MenuState::PLAYER_CUSTOM_MENU;
  ControllerScript::LoadMainMenuScene();
}
