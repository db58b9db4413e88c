// The header bar over the menus: coin counter, the player's team name and flag, sound switch,
// navigation buttons and the back button that each screen rebinds. Tagged "Header".
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/behaviour.h"
#include "host/scene.h"
#include "host/texture.h"
#include "host/ui/button.h"
#include "host/ui/image.h"
#include "host/ui/text.h"

class HeaderMenuListener : public host::Behaviour {
 public:
  // The team-change confirmation has not been accepted yet in this process.
  static bool isFirstTime;
  static constexpr const char* kTeamChangeWarning = "You will lose all progress. Continue?";
  // Scaled seconds between two steps of the coin counter (in effect one frame).
  static constexpr float kCountStep = 0.001f;

  host::Ref<host::Image> flag;
  host::Ref<host::Text> coinsLabel;
  host::Ref<host::Text> playerName;
  host::Ref<host::Button> BackButton;
  // Taps it only where a team change is taken: not on the versus screen, not in a world cup.
  host::Ref<host::Button> ChangeTeamButton;
  host::Ref<host::Image> soundButtonImage;
  host::SpriteRef soundOnSprite;
  host::SpriteRef soundOffSprite;
  host::Ref<host::Transform> coinPosition;
  host::Ref<host::GameObject> coinSpawner;

  // Coin counter.
  int latestCoins = 0;
  int tempCoins = 0;
  bool isStart = true;

  // Team change.
  std::string name;
  int team = 0;
  std::string xmlContentPlayer;
  int teamIndex = 0;
  int check = 0;

  HeaderMenuListener();
  void Start() override;
  void Update() override;

  void updateCoins();
  void gameSoundOnOff();
  void homeButtonClicked();
  void settingsButtonClicked();
  void EditPlayerButtonClicked();
  void EarnCoinsMenu();
  void updateProfileButtonClicked();
  void freeCoinsButtonClicked();
  void ShowRewardVideo();
  void moreGamesButtonClicked();
  void ChangeTeam();
  void AlertDialogConfirmedButtonClicked();

  static void ResetStatics();

 private:
  host::Routine countCoins();
  void showTeam();
  void showSoundButton();
  static bool teamChangeRefused();
  host::RoutineId counting_;
};
