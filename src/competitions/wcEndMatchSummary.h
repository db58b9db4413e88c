// The world-cup match summary, shown after every cup match: the result and its coins; after a
// group match it enters the whole matchday into the table, after a knock-out match it raises the
// stage; restart (paid), next, quit and a rewarded ad for coins.
#pragma once

#include <array>

#include "host/behaviour.h"
#include "host/ui/image.h"
#include "host/ui/text.h"
#include "state/GameStorage.h"

class wcEndMatchSummary : public host::Behaviour {
 public:
  static constexpr const char* kRestartQuestion = "Are you sure you want to restart match?";
  static constexpr int kRewardCoins = 20;

  // A reward ad was watched on this screen: the next leave skips its interstitial once.
  static bool iswatch;

  host::Ref<host::Text> team1Label, team2Label;
  host::Ref<host::Text> ownGoalLabel, oponentGoalLabel;
  host::Ref<host::Text> GameTime;
  host::Ref<host::Text> coinsEarn;
  host::Ref<host::Text> bonusLabel;
  int coins2x = 0;
  host::Ref<host::Text> coins2xTextWC;
  host::Ref<host::Image> team1Sprite, team2Sprite;
  host::Ref<host::GameObject> DoubleCoins, EarnCoins;
  host::Ref<host::GameObject> nextMatchButton, mainmenuButton, restartButton;
  host::Ref<host::Transform> cointoSpawn;
  float factor = 0;  // not used
  bool ifAlreadyGiven = false;

  wcEndMatchSummary();

  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

  void GivePoints();
  void assigntournamentPoints();
  void assigntournamentPointsToMyGroupTeams();
  void assigntournamentPointsToOtherTeams();

  void restartButtonClicked();
  void AlertDialogConfirmButtonClicked();
  void restartMatchForCoins();
  void insufficientDialogConfirmButtonClicked();
  void nextMatchButtonClicked();
  void QuitMatchButtonClicked();
  void QuitTournament();
  void AlertDialogCancelButtonClicked();
  void CollectCoins();
  void ShowRewardVideo();
  void OnRewardeComplete();
  void AlertDialogDeductCoinsConfirmButonClicked() {}
  void AlertDialogDeductCoinsCancelButtonClicked() {}
  void dispayStoreItemDialog() {}

  // Results of the four records of groups B to D on a matchday (1 to 3) for a draw r (0 or 1).
  static const std::array<int, 4>& matchdayResults(int matchday, int r);

  static void ResetStatics();

 private:
  // What this screen moved the cup on by when it started; a restart takes back exactly that.
  enum class Advanced { Nothing, Matchday, KnockOutStage };
  Advanced advanced_ = Advanced::Nothing;
  tournamentTeamList beforeResults_;  // the cup list before this matchday's results
  void leaveWithAd();
};
