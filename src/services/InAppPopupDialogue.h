// The unlock-all offer pop-up of one item category or of the stadiums: counts rewarded ads towards
// the category's requirement and, once it is reached, grants the whole category.
#pragma once

#include <memory>
#include <string>

#include "host/behaviour.h"
#include "host/event.h"
#include "host/ui/image.h"
#include "host/ui/text.h"
#include "services/InAppDataCollection.h"

class InAppPopupDialogue : public host::Behaviour {
 public:
  enum class InAppState { kits = 0, shorts = 1, shoes = 2, skins = 3, balls = 4, Stadium = 5 };

  struct UIElements {
    host::Ref<host::Image> inAppIcon;
    host::Ref<host::Text> inAppTitle, RewardedText, watchedAds, totalRequiredAds;
  };

  static InAppState inAppState;
  static bool onRewardAd;
  static host::Event<> itemReward;

  InAppState debugState = InAppState::kits;
  bool userClickedTheOffer = false;
  host::Ref<host::GameObject> itemIcon, stadiumIcon, rewardAdBtn;
  UIElements uiElement;
  std::shared_ptr<InAppDataCollection> kitsData, ShortsData, ShoesData, skinsData, ballsData, StadiumData;

  InAppPopupDialogue();
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

  static void SetDialogueType(InAppState state, bool isRewardAd);
  void OnClick_RewradBtn();
  void OnClick_ExitPopUp();
  void OnClick_DebugChange();
  void GiveItemReward();

  void SetupDialogue();
  void SetUIElements(const std::string& title, const host::SpriteRef& image, int watchedAds, int requiredAds);
  static int GetAdCount(const InAppDataCollection& data);
  void RewardAdSet(InAppDataCollection& data);
  // The title of a category ("UNLOCK ALL KITS FREE" ...).
  static const char* titleOf(InAppState state);

  static void ResetStatics();

 private:
  InAppDataCollection* dataOf(InAppState state) const;
  void grant();
  void close();
};
