// The stadium list with a details panel and a 3D preview: owned stadiums are chosen, a locked one
// shows an unlock button that buys it for coins; its kick-off routes to the lead-in.
#pragma once

#include <memory>
#include <vector>

#include "host/ui/scroll_view.h"
#include "host/ui/text.h"
#include "menus/StadiumDetails.h"
#include "menus/StadiumList.h"

class StadiumManager : public StadiumList {
 public:
  std::vector<StadiumDetails> stadiumDetails;
  host::Ref<host::Text> stadiumNameText, capacitytext, weatherText, temperatureText, windText;
  std::shared_ptr<host::Material> randomFields, stadiumLights, adBoard;
  host::Ref<host::ScrollView> scroller;
  float scrollValue = 1;
  float scrollingSpeed = 0.5f;
  int lastselected = 0;
  // Set by the home screen as it opens the list: back then leads home.
  static bool openedFromHome;
  static void ResetStatics() { openedFromHome = false; }

  StadiumManager();
  void Start() override;
  void Update() override;

  void setFieldButtonClicked(int index) override;
  void buyAllFields();
  void backButton();

 protected:
  std::string cardTitle(int index) const override;
  int neededCoinsFor(int price) const override { return price; }
  void beforeKickOff() override { showSavedPitch(); }

 private:
  bool fromHome_ = false;
  void showDetails(int index);
  void showSavedPitch();
};
