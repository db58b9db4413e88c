// The kit selection screen: one squad player's model and one grid of shirt cards, each owned, bought
// with coins, or unlocked after a number of rewarded ads. Cards are numbered from 0.
#pragma once

#include <string>
#include <vector>

#include "host/behaviour.h"
#include "host/ui/button.h"
#include "host/ui/text.h"
#include "menus/CardShop.h"

class CardProperities;
class PlayerCustomizationProperities;

// The squad's models, the steppers and the cards: SquadCardShop.
class kitselection : public SquadCardShop {
 public:
  // --- template ---
  std::vector<host::Ref<host::GameObject>> AllPenals;
  host::Ref<host::Button> WatchAd;
  int pricePerItem = 80;

  kitselection();
  void Start() override;
  void OnDisable() override;

  void OpenShirtPanel();
  void OpenPenal(int no);
  void PurchaseItem(host::GameObject* tapped = nullptr) override;
  void UnlockItem();
  void WatchAdd();
  void UnlockWithAd();
  void OnCancelReward();
  void UnlockShirt();
  void showUnlockAnimation();
  void UpdateShop();
  void SetSelectedAccessories();
  void NextbuttonClicked() override;
  void backuttonClicked() override;
  void UpgradeSkill();

 private:
  void tryOn(int k);
  void placeMarker(CardProperities& card);
  void bindCard(CardProperities& card);
  host::Ref<CardProperities> adCard_;  // the card the rewarded ads count towards
};
