// The ball shop: sets of ball cards, ball 0 owned, the others bought for a price per ball.
#pragma once

#include <string>
#include <vector>

#include "host/behaviour.h"
#include "host/ui/button.h"
#include "host/ui/image.h"

class CardProperities;
class SelectionSetScript;

class SelectionListener : public host::Behaviour {
 public:
  host::Ref<host::GameObject> shopParent;
  host::Ref<host::Button> UnlockButton;
  int pricePerItem = 50;
  std::string PrefsValue = "FootBallPenal_";
  host::Ref<host::Image> BallPreviewImage;
  host::Ref<host::GameObject> ballPreviewLockImage;

  std::vector<host::Ref<SelectionSetScript>> SetsThisLevel;
  std::vector<host::Ref<CardProperities>> CardsthisLevel;
  host::Ref<CardProperities> selectedCard;
  host::Ref<host::GameObject> prevLockedButton;

  SelectionListener();
  void Start() override;

  void UpdateShop();
  // A tap on a card or a lock overlay (the UI's selected object when none is given).
  void PurchaseBall(host::GameObject* tapped = nullptr);
  void UnlockItem();
  void NextbuttonClicked();
  void backuttonClicked();

 private:
  bool owned(int i) const;
};
