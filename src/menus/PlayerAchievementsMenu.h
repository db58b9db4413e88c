// The progress screen: career figures from the store, an animated win-rate bar with its filling
// sound, and the three play-style bars. Writes nothing.
#pragma once

#include "host/audio.h"
#include "host/behaviour.h"
#include "host/ui/slider.h"
#include "host/ui/text.h"

class PlayerAchievementsMenu : public host::Behaviour {
 public:
  static constexpr float kStep = 0.005f;  // bar growth per frame
  static constexpr const char* kHelp =
      "Progress tracker lets you find out your over all progress. * 1 Star rewarded when your win percentage is "
      "30%. ** 2 Stars are rewarded for 50%.  *** 3 Stars for 100%";

  host::Ref<host::Text> totalMatchesWonLabel, totalMatchesPlayedLabel, winRateLabel, challengesLabel,
      totalGoalsLabel, totalPassLabel, percentageSliderLabel;
  host::Ref<host::Slider> progressSlider, Possession, Passing, Attacking;
  host::Ref<host::Text> PossessionPercentage, PassingPercentage, AttackingPercentage;
  host::AudioClipRef progressIncreaseSound;
  float winPercentage = 0;
  bool isSoundEnabled = false;

  PlayerAchievementsMenu();
  void Start() override;
  void Update() override;

  void backButtonClicked();
  void ExtrabuttonClicked();
  void progressBarHelpButton();
  void openLeaderboard() {}

  // Wins over matches played as a percentage, kept within 0..100 (0 when nothing was played).
  static float winRate(int won, int played);
  // "45.50 %".
  static std::string percentText(float value);

 private:
  void openHome();
  host::Ref<host::AudioSource> source_;
};
