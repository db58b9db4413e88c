// Steps the card shops share (outfit shop, kit selection, ball shop): naming the cards after their
// positions, showing a card as owned or locked, and binding its tap target.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "host/behaviour.h"
#include "host/render.h"
#include "host/texture.h"
#include "host/ui/button.h"
#include "host/ui/text.h"

class CardProperities;
class PlayerCustomizationProperities;

namespace cardshop {

// The card object is named k and its lock overlay "Lock" + k.
void nameCard(CardProperities& card, int k);
// Owned: lock overlay hidden, its button off, the card's own button on; locked: the reverse.
// Returns the control that now takes the tap (nullptr when the card lacks it).
host::Button* showOwned(CardProperities& card, bool owned);
// The button's code listeners become the one tap handler, which gets the tapped object.
void bindTap(host::Button& button, const host::Component& owner, std::function<void(host::GameObject*)> onTap);
// The item number of a card object ("3") or of its lock overlay ("Lock3").
std::optional<int> numberOf(const host::GameObject& tapped);
// The card a tapped card or lock overlay belongs to.
CardProperities* cardOf(host::GameObject& tapped);
// Makes obj a child of the card at its origin, shown.
void placeOn(host::GameObject& obj, CardProperities& card, std::optional<int> siblingIndex = std::nullopt);

// Puts the button on the card (at the sibling index when given), its taps doing only onTap.
void offerOn(host::Button& button, CardProperities& card, const host::Component& owner, std::function<void()> onTap,
             std::optional<int> siblingIndex = std::nullopt);

// Shows again the lock overlay hidden by an earlier tap, while its card's item is still locked.
void restoreLock(host::GameObject* overlay, const std::function<bool(int)>& owned);
// Puts the texture on the material when both exist.
void setTexture(const std::shared_ptr<host::Material>& m, const std::shared_ptr<const host::Texture>* t);

// Where a shop screen's back leads: the drill ladder in training, the versus screen when a team pick
// opened the shop (GameConstants::TeamMenu), else the home screen.
enum class Back { Ladder, Versus, Home };
// Opens where back leads, closes the screen and says where it went.
Back leave(const host::Component& screen);

// The name of squad place i in the squad of the customisation screens ("" beyond the squad).
std::string squadName(int i);
// Shows the hair style bought for the model at position m, when one was bought.
void dressHair(PlayerCustomizationProperities& model, int m);

}  // namespace cardshop

// What the outfit shop and the kit selection share: the squad's models shown one at a time with the
// name under them, the buttons that step through them, go on and go back, and the cards of the open panel.
class SquadCardShop : public host::Behaviour {
 public:
  // --- template ---
  host::Ref<host::GameObject> shopParent;
  host::Ref<host::Text> text_CurrentPlayerName;
  host::Ref<host::Button> button_NextPlayer, button_PreviousPlayer, button_Next;
  host::Ref<host::GameObject> selectecButton;
  host::Ref<host::Button> UnlockButton;
  std::vector<host::Ref<PlayerCustomizationProperities>> players;
  int currentSelectedPlayer = 0;
  int itemsAmntPerSet = 3;

  // --- working state ---
  std::vector<host::Ref<CardProperities>> CardsthisLevel;
  std::string PrefsValue;
  host::Ref<CardProperities> selectedCard;
  host::Ref<host::GameObject> curObject;
  host::Ref<host::GameObject> prevLockedButton;
  int elementThisPanel = 0;

  // The squad model shown, or nothing beyond the list.
  PlayerCustomizationProperities* shownModel() const;
  // Hide the shown model, step to the next (previous) one round the list, show it and name it from the squad.
  void NextPlayer();
  void PreviousPlayer();
  virtual void NextbuttonClicked() = 0;
  virtual void backuttonClicked() = 0;
  // A tap on a card or on a card's lock overlay (the UI's selected object when none is given).
  virtual void PurchaseItem(host::GameObject* tapped = nullptr) = 0;

 protected:
  // Next shown or not and bound, the player steppers bound, the squad name shown, and the header's back
  // made the screen's own.
  void bindSquadButtons(bool nextShown);
  bool owned(int k) const;  // item k of the open panel's kind (or the whole kind) is owned
  // Shows again the lock overlay the last tap hid, remembers the tap and selects its card: the card, with
  // its number, or nothing for a tap on no numbered card.
  CardProperities* takeTap(host::GameObject& tapped, int& number);
  // A card just bought: its lock overlay's button off, its own button on and taking the taps.
  void makeWearable(CardProperities& card);

 private:
  void stepPlayer(int step);
};
