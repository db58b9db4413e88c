/*
 * Reads the career figures once in Start, then animates the win rate over the following frames.
 * Start fills the labels and sets winPercentage, and Update raises progressSlider towards it,
 * writing the same figure to two labels. Once the bar has arrived, the audio source is destroyed.
 * Both ways out go through openHome, which opens the welcome menu and destroys the whole tree this
 * screen belongs to.
 */
#include "menus/PlayerAchievementsMenu.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "flow/MenuManager.h"
#include "host/engine.h"
#include "shell/AlertDialogManager.h"
#include "shell/InstantiateMenuManager.h"
#include "state/ControllerScript.h"
#include "state/GameConstants.h"
#include "shell/Screens.h"

namespace {
void show(host::Ref<host::Text>& t, std::string s) {
  if (t) t->setText(std::move(s));
}
void setBar(host::Ref<host::Slider>& s, float v) {
  if (s) s->setValue(v);
}
}  // namespace

PlayerAchievementsMenu::PlayerAchievementsMenu() {
  exposeMethod("backButtonClicked", [this] { backButtonClicked(); });
  exposeMethod("ExtrabuttonClicked", [this] { ExtrabuttonClicked(); });
  exposeMethod("progressBarHelpButton", [this] { progressBarHelpButton(); });
  exposeMethod("openLeaderboard", [this] { openLeaderboard(); });
}

float PlayerAchievementsMenu::winRate(int won, int played) {
  // Guards the division below when nothing has been played.
  if (played <= 0) return 0;
  // Several screens count wins, so wins can exceed matches played.
  return std::clamp(static_cast<float>(won) / static_cast<float>(played) * 100.f, 0.f, 100.f);
}

std::string PlayerAchievementsMenu::percentText(float value) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", value);
  return std::string(buf) + " %";
}

void PlayerAchievementsMenu::Start() {
  isSoundEnabled = ControllerScript::isSoundOn();
  source_ = GetComponent<host::AudioSource>();
  // Update only ever raises the bar, so it has to start from the bottom.
  setBar(progressSlider, 0);
  int won = GameConstants::totalNumberOfMatchesWon();
  int played = GameConstants::totalNumberOfMatchesPlayed();
  winPercentage = winRate(won, played);
  if (played <= 0) {
    show(totalMatchesWonLabel, "0");
    show(totalMatchesPlayedLabel, "0");
    show(totalGoalsLabel, "0");
    show(winRateLabel, "0%");
    for (auto* bar : {&Possession, &Passing, &Attacking}) setBar(*bar, 0);
    for (auto* label : {&PossessionPercentage, &PassingPercentage, &AttackingPercentage}) show(*label, "0");
  } else {
    show(totalMatchesWonLabel, std::to_string(won));
    show(totalMatchesPlayedLabel, std::to_string(played));
    show(totalGoalsLabel, std::to_string(GameConstants::totalNumberOfGoals()));
    setBar(Possession, GameConstants::getPossession());
    setBar(Passing, GameConstants::getPassing());
    setBar(Attacking, GameConstants::getAttackSlider());
    show(PossessionPercentage, percentText(GameConstants::getPossessionPercentage()));
    show(PassingPercentage, percentText(GameConstants::getPassingPercentage()));
    show(AttackingPercentage, percentText(GameConstants::getAttackPercentage()));
  }
  show(challengesLabel, std::to_string(GameConstants::getTotalWinsChallenges()) + "/" +
                            std::to_string(GameConstants::getTotalPlayedChallenges()));
  show(totalPassLabel, std::to_string(GameConstants::totalNumberOfPasses()));
  if (auto* f = InstantiateMenuManager::mInstance.get())
    f->SetHeaderBack([this] { backButtonClicked(); }, &gameObject(), f->playerAchievement);
}

void PlayerAchievementsMenu::Update() {
  if (!progressSlider) return;
  // The slider runs from 0 to 1 and the rate from 0 to 100. A rate of 45.5 gives a target of
  // 0.455, reached after about 91 frames of 0.005, so the duration depends on the frame rate.
  float target = winPercentage / 100.f;
  if (progressSlider->value() < target) {
    if (isSoundEnabled && source_ && progressIncreaseSound) source_->PlayOneShot(progressIncreaseSound);
    // Stops on the target, so the last figure is the rate's own whole part.
    float v = std::min(progressSlider->value() + kStep, target);
    progressSlider->setValue(v);
    // The small addition stops a float just under a whole number from being floored one too low:
    // 28.99999 shows as 29%. The inner min keeps the figure from passing the real rate.
    std::string shown = std::to_string(static_cast<int>(std::floor(std::min(v * 100.f, winPercentage) + 1e-4f))) + "%";
    show(percentageSliderLabel, shown);
    show(winRateLabel, shown);
  } else if (source_) {
    // The bar is on its target, so the filling sound is no longer needed. Clearing the reference
    // makes this branch run once; with a rate of 0 it runs on the first Update.
    host::Destroy(source_.get());
    source_ = nullptr;
  }
}

void PlayerAchievementsMenu::openHome() {
  if (auto* f = InstantiateMenuManager::mInstance.get(); f && f->welcomeMenu) screens::open(f->welcomeMenu);
  host::Destroy(&transform().root().gameObject());
}

void PlayerAchievementsMenu::backButtonClicked() {
  // This is the one difference from ExtrabuttonClicked, which goes home but leaves the menu state
  // alone.
  MenuManager::state = MenuManager::MenuState::MAIN_MENU;
  openHome();
}

void PlayerAchievementsMenu::ExtrabuttonClicked() { openHome(); }

void PlayerAchievementsMenu::progressBarHelpButton() {
  // The alert takes its text and its close flag through statics, so both are set before it is
  // opened.
  AlertDialogManager::descriptionText = kHelp;
  AlertDialogManager::enableCloseButton = true;
  if (auto* f = InstantiateMenuManager::mInstance.get(); f && f->alertMenu) screens::open(f->alertMenu);
}
