// What both stadium lists share: their cards, the owned stadiums, the saved choice, the coin unlock
// and the kick-off.
#pragma once

#include <string>
#include <vector>

#include "host/behaviour.h"
#include "host/render.h"
#include "host/ui/button.h"
#include "menus/Cards.h"
#include "menus/KickOffRouting.h"

class StadiumList : public host::Behaviour {
 public:
  static constexpr int kDefaultPrice = 200;

  int field = 0;  // the stadium last tapped
  host::Ref<host::GameObject> stadiumSelectionParent;
  std::vector<host::Ref<Cards>> stadiums_Cards;
  host::Ref<host::Button> unlockButton;
  host::Ref<host::GameObject> SelectedButton;  // the selection marker
  int price_PerStadium = kDefaultPrice;
  host::Ref<host::GameObject> lastlockButton;
  // The kick-off button: shown only where the game mode's kick-off leads somewhere.
  host::Ref<host::GameObject> kickOffButton;

  static bool isOwned(int stadium);
  // The saved choice ("Stadiums_", default 0).
  static int savedStadium();

  virtual void setFieldButtonClicked(int index) = 0;
  // Fills every card and puts the marker on the saved stadium's card.
  void UpdateStadiumStatus();
  // Buys stadium field for price_PerStadium coins: paid and owned at the tap, shown when the coins land.
  void UnlockStadium();
  void UnlockAfterCoins();
  // Routes the game mode's kick-off; the screen closes when the route leads somewhere.
  void KickOff();

 protected:
  StadiumList();
  void collectCards();
  Cards* card(int index) const;
  int cardCount() const { return static_cast<int>(stadiums_Cards.size()); }
  void placeMarker(int index);
  virtual std::string cardTitle(int index) const = 0;
  // The figure the insufficient-coins dialog shows for a price.
  virtual int neededCoinsFor(int price) const = 0;
  virtual void beforeKickOff() {}
  // Shows the button only when the game mode's route for that entry leads somewhere.
  static void showIfItLeads(const host::Ref<host::GameObject>& button, KickOffRouting::Entry entry);
  virtual void onUnlocked(Cards&) {}

 private:
  int unlocking_ = -1;  // the stadium whose coins are flying
};
