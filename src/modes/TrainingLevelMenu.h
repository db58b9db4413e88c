// The challenge ladder menu: one card per level, the choice of an unlocked level, the unlock of
// the next level by a rewarded ad, and the hand-over to the chosen level's pre-game screen.
#pragma once

#include <vector>

#include "host/behaviour.h"
#include "host/ui/button.h"
#include "host/ui/scroll_view.h"

class Cards;

class TrainingLevelMenu : public host::Behaviour {
 public:
  host::Ref<host::Transform> trainingCardsParent;
  std::vector<host::Ref<Cards>> trainingCards;  // card i shows level i
  host::Ref<host::GameObject> UnlockWithdAd;    // the next level by an ad, on the first locked card
  host::Ref<host::GameObject> DialogPopup;
  host::Ref<host::GameObject> selectedObject;  // marker on the last unlocked card
  host::Ref<host::Button> playButton;
  int totalLevels = 0;
  int totalLevelsUnlocked = 0;
  int currentLevelSelected = 0;
  host::Ref<host::ScrollView> scroller;
  float scrollValue = 0;
  float scrollingFactor = 0.04f;  // normalised scroll per unlocked level
  float scrollingSpeed = 0.2f;    // normalised units per second
  bool isDragging = false;
  host::Ref<host::GameObject> ScrollerArea;
  int lvlno = 0;

  TrainingLevelMenu();
  void Start() override;
  void Update() override;
  void OnDisable() override;

  void UpdateLevelStatus();
  void ClickLevelButton(int lvlnumber);
  void showInstructionPopup();
  void StartChallenge();
  void WatchAd();
  void OnCompleteRewardedAd();
  void OnCancelReward();
  void PointerDown();
  void backButtonClicked();
  void backNow();
  void closeInstructionPopupPopup();

  // The ladder's stored progress made consistent: U at least R, both at most the ladder's length.
  static void NormaliseLadder(int levels);

 private:
  void subscribe();
};
