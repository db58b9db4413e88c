// The versus screen: both teams with flags and ratings, the opponent's kit, the flag spin that
// settles on the drawn opponent, the opponent stepper with its prices, the match length, and the
// way on by game mode.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/behaviour.h"
#include "host/render.h"
#include "host/ui/image.h"
#include "host/ui/slider.h"
#include "host/ui/text.h"
#include "state/GameModeManager.h"

class SelectEnemyPlayerScript : public host::Behaviour {
 public:
  static constexpr int kFirstOpponent = 8;
  static constexpr int kSpinFlags = 10;
  static constexpr float kSpinStep = 0.1f;
  static constexpr float kFlagTween = 0.08f;

  int playerNum = kFirstOpponent;  // the opponent's position in the mode's team list
  int opponentTeamNumber = 0;
  int regionTeamLimit = 0;
  int region = 1;
  int playerPrice = -1;  // -1: the shown opponent has no price
  host::Ref<host::Text> team1Name, team2Name, currentRegion, playerPriceLabel, timeLabel, SpeedLabel, overallPlayer,
      SpeedOpponentLabel, overallOponent;
  host::Ref<host::Image> team1Flag, team2Flag;
  host::Ref<host::Slider> Speed, SpeedOpponent;
  host::Ref<host::GameObject> nextButton;
  // The steppers that pick the opponent: hidden where the mode gives it (a draw, a fixture, a level).
  host::Ref<host::GameObject> opponentChoice;
  // The price with its UNLOCK button: shown while the opponent has a price and is not unlocked yet.
  host::Ref<host::GameObject> unlockOffer;
  // Shown only where the mode's kick-off leads somewhere.
  host::Ref<host::GameObject> kickOffButton;
  std::vector<host::Ref<host::GameObject>> Flags;
  std::shared_ptr<host::Material> opponentMat;
  static host::Ref<host::GameObject> versusMenu;

  SelectEnemyPlayerScript();
  void Awake() override;
  void Start() override;

  void buttonUpClicked();
  void buttonDownClicked();
  void buyButtonClicked();
  void ChangeTeamUp();
  void ChangeTeamDown();
  void changeRegion();
  void decreaseTime();
  void increaseTime() {}
  void updateTeam();
  void increaseStrength();
  void openPlayerSubstitutionMenu();
  void startMatchButtonClicked();
  void UpgradeSkillButtonClicked();
  void KickOff();
  void backButtonClicked();
  void AlertDialogConfirmButtonClicked();
  static void enableMenu();
  // The random opponent draw with its flag spin.
  void randomQuickSelection() { startSpin(); }

  // The opponent's kit for a drawn index: the drawn one unless it is the player's shirt, then the
  // next one, and for the last shirt the first that differs.
  static int opponentKit(int drawn, int shirt, int count);
  // The shown rating of a value 0 to 100: rounded, followed by "%".
  static std::string ratingText(float rating);
  static float opponentRating();
  // Whether the mode names the opponent, so that the screen offers no other.
  static bool opponentGiven(GameModeManager::GameMode mode);

  static void ResetStatics() { versusMenu = nullptr; }

 private:
  void drawOpponentKit();
  void showRatings();
  void showOpponent();
  void showPrice();
  void showTeam2(const std::string& name);
  void opponentChanged();
  void startSpin();
  host::Routine flagSpin();
  host::RoutineId spin_;
};
