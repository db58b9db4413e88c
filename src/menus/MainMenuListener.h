// The mode-select menu: quick match, shoot-out, league, challenge ladder, world map and the world
// cup (direct, and the championship entry with its entry fee); the ladder progress bar, the
// soccer-cup unlock and the world-cup button bought for coins. Base of the world-cup group screen.
#pragma once

#include "host/behaviour.h"
#include "host/ui/button.h"
#include "host/ui/image.h"
#include "host/ui/text.h"

class MainMenuListener : public host::Behaviour {
 public:
  static constexpr int kWorldCupButtonPrice = 120;
  static constexpr const char* kSoccerCupUnlocked = "Congratulations Soccer Cup Is Unlocked!";

  // The last mode-select menu that woke (kept after it is gone).
  static host::Ref<MainMenuListener> Share;
  // The opponent drawn by this menu.
  static int randomOpponent;

  host::Ref<host::GameObject> LockWorldCup;
  host::Ref<host::GameObject> alertPanel;
  host::Ref<host::GameObject> penaltyButton;
  host::Ref<host::GameObject> SoccerLock;
  host::Ref<host::Button> SoccerCupButton;
  host::Ref<host::Image> mayhemButtonImage;
  host::Ref<host::Text> mayhemLevelNo;
  bool isfillMayhem = false;
  float fillingSpeed = 0.5f;

  MainMenuListener();

  void Awake() override;
  void Start() override;
  void Update() override;

  // --- buttons ---
  void quickButtonClicked();
  void PaneltiesButtonClicked();
  void LeagueButtonClicked();
  void StartTrainingMode();
  void openChallengeMode();
  void worldCupButtonClicked();
  void ChampionShipButtonClicked();
  void worlcupUnlock();
  void closeAlertBody();
  void unlockThisMode();
  void OpenSettingPanel();
  void MoreGamesButtonClicked();
  void backuttonClicked();
  void openLeaderboard() {}
  void AlertDialogConfirmButtonClicked();
  // The entry-fee dialog's confirm.
  void wcUnlockMethodCalled();

  void LockUnlockSoccerCup(bool unlocked);

  static void ResetStatics();

 private:
  host::Routine waitForFill(float target);
  void drawOpponent();
};
