// The fortune wheel: twelve coin prizes, a spin from the stored spin count, one free spin a day
// and further spins for rewarded ads.
#pragma once

#include <array>
#include <vector>

#include "host/behaviour.h"
#include "host/texture.h"
#include "host/ui/button.h"
#include "host/ui/image.h"
#include "host/ui/text.h"
#include "services/FreeSpinClock.h"

class FortuneWheelManager : public host::Behaviour {
 public:
  static constexpr int kSectors = 12;
  static constexpr float kSpinSeconds = 4;
  static constexpr float kFullTurns = 1800;  // five turns before the sector
  static constexpr float kCountUpSeconds = 0.5f;
  static constexpr float kDeltaSeconds = 1;
  static constexpr std::array<float, kSectors> kSectorAngles = {30, 60, 90, 120, 150, 180, 210, 240, 270, 300, 330, 360};

  host::Ref<host::Transform> coinPopPosition;
  bool _isStarted = false;
  std::array<float, kSectors> _sectorsAngles{};
  float _finalAngle = 0;
  float _startAngle = 0;
  float _currentLerpRotationTime = 0;
  host::Ref<host::Button> TurnButton;
  host::Ref<host::GameObject> adButton;
  host::Ref<host::Transform> Circle;
  host::Ref<host::Text> CoinsDeltaText, CurrentCoinsText;
  int CurrentCoinsAmount = 1000;
  int PreviousCoinsAmount = 0;
  bool spinButtonAvailable = false;
  FreeSpinClock clock;
  host::DateTime newDate;
  host::Ref<host::Text> remainingTime, availableSpins;
  std::vector<host::Ref<host::Image>> rewardImages;
  std::vector<host::SpriteRef> rewardSprites;
  std::vector<host::Ref<host::Text>> rewardLabels;
  std::vector<int> rewardAmounts;
  host::Ref<host::GameObject> headerUI;

  FortuneWheelManager();
  void Start() override;
  void Update() override;

  void TurnWheel();
  void watchVideo();
  void backButtonClicked();
  void resetTime();
  // "TotalSpin" (default 1); a negative count reads as 0.
  static int getTotalSpins();
  // At start: a prize a spin was stored with but never paid (the run ended while the wheel turned) is paid.
  static void PayOwedPrize();
  void setTotalSpins();
  void addSpins();
  void AddDayButton();
  void dayCheck();
  void ActiveDeativeButtons(bool status);
  void GiveAwardByAngle();
  void RewardCoins(int awardCoins);

  // The prize index of the wheel's whole-degree rest angle (0 for any angle off the table).
  static int prizeIndex(int restAngle);
  // Smootherstep of the spin's elapsed fraction, within 0..1.
  static float ease(float u);

 private:
  host::Routine HideCoinsDelta();
  host::Routine UpdateCoinsAmount();
  void showHeader(bool on);
  void showSpins();
};
