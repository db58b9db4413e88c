// The home screen: every mode is started and every other menu reached from here; it also pays 20
// free coins after a rewarded ad and greys out the modes the challenge ladder has not unlocked.
#pragma once

#include <memory>
#include <string>

#include "host/behaviour.h"
#include "host/render.h"
#include "host/ui/button.h"
#include "host/ui/text.h"

class WelcomeMenuListener : public host::Behaviour {
 public:
  static constexpr int kFreeCoins = 20;
  static constexpr int kPenaltyLevels = 3;
  static constexpr int kWorldCupLevels = 10;

  // The opponent drawn for a quick match or a shoot-out: a position in the top-team list.
  static int randomOpponent;

  // Mode buttons whose look follows the ladder: first child the attention effect, third the lock.
  host::Ref<host::Button> WorldCup, Challenges, Penalty;
  // The line-up button: it leads somewhere only when the settings were opened from the line-up screen.
  host::Ref<host::Button> LineUp;
  std::shared_ptr<host::Material> ButtonMaterial;
  // Settings: the store page is this prefix followed by the package name; the maker's video channel.
  std::string storePagePrefix;
  std::string videoChannelUrl;

  WelcomeMenuListener();
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void playButtonClicked();
  void quickButtonClicked();
  void PaneltiesButtonClicked();
  void worldCupButtonClicked();
  void StartTrainingMode();
  void TutorialButtonClicked();
  void PlayerGymButtonClicked();
  void UniversalPlayerCustomizationClick();
  void uniformSelection();
  void stadiumSelection();
  void teamSelectionButtonClicked();
  void ClickOnUpgrateSkill();
  void settingsButtonClicked();
  void playerProgressButtonClicked();
  void OpenPlayerAchievementMenu();
  void openFortuneWheel();
  void Freecash();
  void WatchVideoAdsClicked();
  void HomeButtonClicked();
  void gameSoundOnOff();
  void RateUsbtnClick();
  void RateUsButtonClicked();
  void youtubeChannelButtonClicked();
  void exitButton();
  void ClearAllPlayerPreference();
  void ExtraButtonClicked() {}
  void UnlockCareerMode() {}

  void UpdateRewardText();
  void CheckForUnlockedMode();
  void OnRewardeComplete();
  void updateTextLocalization(host::Text& text);

  // Draws an opponent from positions 1 to N-1 of the top-team list, never the player's team, into
  // ControllerScript::team2Name (and randomOpponent when asked). Returns the position drawn.
  static int drawOpponent(bool keepPosition);

  static void ResetStatics() { randomOpponent = 0; }

 private:
  void openAndClose(std::string_view templateName);
  void lockedMode(const char* message);
  void payFreeCoins(host::GameObject* from);
};

// The upgrade-skills button shown after a match the player did not win.
class UpgradeButtonScript : public host::Behaviour {
 public:
  UpgradeButtonScript();
  void Start() override;
  void openSkillMenu();
};
