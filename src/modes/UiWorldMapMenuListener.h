// The challenge world map: continents of numbered country buttons with lock markers, a popup with
// the current challenge and its Play, the video unlock of the next country and Back.
#pragma once

#include <string>
#include <vector>

#include "host/behaviour.h"
#include "host/ui/button.h"
#include "host/ui/scroll_view.h"
#include "host/ui/text.h"

class MayhemLevel;

class UiWorldMapMenuListener : public host::Behaviour {
 public:
  static host::Ref<UiWorldMapMenuListener> share;
  static constexpr const char* kContinentLocked = "Win against all the team of current League to unlock me.";
  static constexpr const char* kVideoQuestion = "You want to unlock level by watching video ad?";

  std::vector<host::Ref<host::GameObject>> continentLocks;
  std::vector<std::string> regionTeams;  // its length less one is the number of countries of the opening pass
  std::vector<host::Ref<host::GameObject>> teamLocks;  // element p - 1: the lock marker of country p
  host::Ref<host::Text> instructionLabel;
  bool watchVideoToUnlock = false;
  host::Ref<host::GameObject> selectedChallenge;
  int index = 0;
  int limit = 0;  // the highest country number of a continent
  host::Ref<host::GameObject> DialogPopup;
  host::Ref<host::Button> playButton;
  int countryNo = 0;
  host::Ref<host::ScrollView> scroller;
  float scrollValue = 0;
  float scrollingFactor = 0.103f;
  float scrollingSpeed = 2;
  int totalLevelsUnlocked = 0;
  std::string promoGamePage;  // the store page openPromoGame opens

  UiWorldMapMenuListener();
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

  void SelectContinent(host::GameObject* continent);
  void SelectCountry(host::GameObject* country);
  void showPopup();
  void closePopup();
  void matchStart();
  void backButtonClicked();
  void backNow();
  void watchVideoButton();
  void AlertDialogConfirmButtonClicked();
  void playSound();
  void openPromoGame();
  static void Starter();

  // The lock marker of a country number; nullptr outside the markers.
  host::GameObject* lockOf(int country) const;
  // The key of a country of a continent, e.g. "America_1".
  static std::string countryKey(std::string_view continent, int country);

 private:
  void OnRewardGiven();
  void dropRewardHandlers();
  void openNextCountry();
  void showLock(int country, bool on);
  // The level a scene loaded last, else the ladder's level at the stored index.
  static const MayhemLevel* shownLevel();
  static std::string statement();
  bool leaving_ = false;
};
