// The stadium list of the customisation shops' Next: owned stadiums are chosen, a locked one is
// played once after a rewarded ad, and its start routes to the lead-in or the scene.
#pragma once

#include "menus/StadiumList.h"

class SelectStadiumeHandler : public StadiumList {
 public:
  static host::Ref<SelectStadiumeHandler> share;
  // The start button: shown only where the game mode's start leads somewhere.
  host::Ref<host::GameObject> startButton;

  SelectStadiumeHandler();
  void Awake() override;
  void Start() override;
  void OnDisable() override;

  void setFieldButtonClicked(int index) override;
  void OnRewardeWatchAd();
  void OnCompleteRewardedAd();
  void OnCancelReward();
  void buyAllFields();
  // Moves the opponent's kit off the player's shirt, then routes (first-time cut-scenes only).
  void StartGame();
  void backButton();

  // The opponent kit after the rule: kept unless it is the player's shirt, else the first of count
  // kits that differs from it.
  static int opponentKitOffShirt(int kitOppo, int shirt, int count);

  static void ResetStatics() { share = nullptr; }

 protected:
  std::string cardTitle(int index) const override;
  int neededCoinsFor(int price) const override;
  void onUnlocked(Cards& card) override;

 private:
  void selectCard(int index);
};
