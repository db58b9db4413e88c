// The kit selection screen: one squad player's model and one grid of shirt cards, each owned, bought
// with coins, or unlocked after a number of rewarded ads. Cards are numbered from 0.
#pragma once

#include <string>
#include <vector>

#include "host/behaviour.h"
#include "host/ui/button.h"
#include "host/ui/text.h"

class CardProperities;
class PlayerCustomizationProperities;

class kitselection : public host::Behaviour {
 public:
  // --- template ---
  host::Ref<host::GameObject> shopParent;
  std::vector<host::Ref<host::GameObject>> AllPenals;
  host::Ref<host::Text> text_CurrentPlayerName;
  host::Ref<host::Button> button_NextPlayer, button_PreviousPlayer, button_Next;
  host::Ref<host::GameObject> selectecButton;
  host::Ref<host::Button> UnlockButton;
  host::Ref<host::Button> WatchAd;
  std::vector<host::Ref<PlayerCustomizationProperities>> players;
  int currentSelectedPlayer = 0;
  int itemsAmntPerSet = 3;
  int pricePerItem = 80;

  // --- working state ---
  std::vector<host::Ref<CardProperities>> CardsthisLevel;
  std::string PrefsValue;
  host::Ref<CardProperities> selectedCard;
  host::Ref<host::GameObject> curObject;
  host::Ref<host::GameObject> prevLockedButton;
  int elementThisPanel = 0;

  kitselection();
  void Start() override;
  void OnDisable() override;

  void OpenShirtPanel();
  void OpenPenal(int no);
  void PurchaseItem(host::GameObject* tapped = nullptr);
  void UnlockItem();
  void WatchAdd();
  void UnlockWithAd();
  void OnCancelReward();
  void UnlockShirt();
  void showUnlockAnimation();
  void UpdateShop();
  void SetSelectedAccessories();
  void NextPlayer();
  void PreviousPlayer();
  void NextbuttonClicked();
  void backuttonClicked();
  void UpgradeSkill();

  PlayerCustomizationProperities* shownModel() const;

 private:
  bool owned(int k) const;
  void tryOn(int k);
  void placeMarker(CardProperities& card);
  void bindCard(CardProperities& card);
  host::Ref<CardProperities> adCard_;  // the card the rewarded ads count towards
};
