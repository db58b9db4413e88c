// One card of a card shop (outfit shop, kit selection, ball shop): preview picture, price, the lock
// overlay with its button, and how the item is unlocked. The shop names the card object after its
// 0-based position in the shop's card list.
#pragma once

#include "host/behaviour.h"
#include "host/texture.h"
#include "host/ui/button.h"
#include "host/ui/image.h"
#include "host/ui/text.h"

class CardProperities : public host::Behaviour {
 public:
  enum class UnlockWith { Coin = 0, Reward = 1 };

  host::Ref<host::Image> PreviewImage;
  host::Ref<host::Button> lockedButton;  // its object is the lock overlay
  host::Ref<host::Text> priceText;
  int currentAd = 0;  // rewarded ads watched towards the card while the screen lives
  int totalAds = 0;
  host::Ref<host::Text> currentadText;
  UnlockWith SetPurchase = UnlockWith::Coin;

  void SetPreviewImage(host::SpriteRef sprite);
  host::SpriteRef GetPreviewImage() const;
  void SetPrice(int price);
  void SetButtonLock();
  void SetButtonUnlock();

  // The card's own button (on the card object), and the lock overlay object.
  host::Button* cardButton() const { return GetComponent<host::Button>(); }
  host::GameObject* lockOverlay() const { return lockedButton ? &lockedButton->gameObject() : nullptr; }
};
