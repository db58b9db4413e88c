// The customisation shop: a row of tabs, one item panel per kind (shirts, shorts, shoes, balls, skins
// and any further panel of the template), a 3D model that previews the tapped item, an unlock badge
// that buys a locked item for 100 coins or a number of rewarded ads, and a whole-panel grant by ads.
//
// Item entries are named "1".."n"; entry k is the item at index k - 1 of the item model.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/animation/animator.h"
#include "host/behaviour.h"
#include "host/render.h"
#include "host/tween.h"
#include "host/ui/button.h"
#include "host/ui/image.h"
#include "host/ui/text.h"

class InAppDataCollection;
class UnlockItem;

class UniversalPlayerCustomizationListener : public host::Behaviour {
 public:
  static constexpr int kItemPrice = 100;

  static host::Ref<UniversalPlayerCustomizationListener> share;

  // --- template ---
  std::vector<host::Ref<host::GameObject>> ButtonPanelList;
  std::vector<host::Ref<host::GameObject>> SelectedButton;
  host::Ref<host::GameObject> Buttons;
  std::vector<host::Ref<host::Transform>> CameraPositions;
  host::Ref<host::Transform> playerCamera;
  host::Ease _easeType = host::Ease::OutQuad;
  host::LoopType _loopType = host::LoopType::Once;
  bool _isLocal = true;
  host::Ref<host::GameObject> player;
  std::vector<host::Ref<host::GameObject>> SkinButton;
  host::MaterialRef PlayerShirtMaterial, PlayerShortsMaterial, PlayerShoeMaterial, PlayerSkinMaterial,
      PlayerHairMaterial, PlayerLogoMaterial, PlayerSockMaterial;
  host::Ref<host::Image> Football;
  host::Ref<host::GameObject> SelectedSprite;
  host::Ref<host::GameObject> UnlockSprite;
  host::Ref<host::GameObject> itemUnlockButton;
  host::Ref<host::Text> itemUnlockButtonText;
  host::Ref<host::Text> WatchAdText;
  host::Ref<host::Text> currentWatchAdd;
  host::Ref<host::Text> totalAdToWatch;
  host::Ref<host::GameObject> NextButton;
  // Shown by the skills control, hidden when the tab row comes back.
  host::Ref<host::GameObject> skillsMenu;
  int TotalAD = 3;
  // The unlock-all offers' data of the five named kinds; the shop and the offer pop-up share their counts.
  std::shared_ptr<InAppDataCollection> kitsData, ShortsData, ShoesData, ballsData, skinsData;

  // --- working state ---
  std::string storeThePanelReference;
  int panelIndex = 0;
  int currentPanelNumber = 0;
  int currentShirtNumber = 0;
  int storeIndex = 0;  // the locked item carrying the badge
  int curntad = 0;
  bool BuyWithAd = false;
  int itemUnlockedCount = 0;

  UniversalPlayerCustomizationListener();
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

  // --- bound in the template ---
  void shirtButtonClicked(int buttonNumber);
  void ShirtSelection(host::GameObject* entry);
  void ShortSelection(host::GameObject* entry);
  void ShoeSelection(host::GameObject* entry);
  void FootBallPenalSelection(host::GameObject* entry);
  void SkinSelection(host::GameObject* entry);
  void HairSelection(host::GameObject* entry);
  void LogoSelection(host::GameObject* entry);
  void SockSelection(host::GameObject* entry);
  void UnlockButtonClicked();
  void BuyAllItemInThisPanel();
  void panelBackButton();
  void openPanelMenu();
  void openSkillsMenu();
  void NextbuttonClicked();
  void backButtonClicked();

  // The offer pop-up's grant: every item of the open panel becomes owned.
  void buyItem();

  // --- inner steps ---
  void StartingMethod();
  void getTexturesOnStart();
  void checkIfPurchased();
  void CheckIfUnlockAll();
  void universalSelectionFunction(int k, host::GameObject* entry);
  void WatchAdd();
  void UnlockPenal();
  void UnlockWithAd();
  void UnlockCurrentItem();
  void UnlockAllItemInThisPenal();
  void UpdateWatchADValueForInApPopUp(int watchedad);
  void OnCancelReward();
  void CheckAnalyticsCondition();
  void ChangeAnimation();
  void CheckInappsPopUp();

  // --- what the steps read ---
  host::GameObject* openPanel() const;
  // The item entries of a panel (the first child of its first child holds them).
  std::vector<host::GameObject*> entriesOf(const host::GameObject& panel) const;
  // The entry carrying the badge (the locked item storeIndex of the open panel).
  host::GameObject* badgeEntry() const { return badgeEntry_.get(); }

 private:
  std::string openPrefix() const;
  bool owned(const std::string& panelPrefix, int k) const;
  void own(const std::string& panelPrefix, int k) const;
  void hideLockIcon(host::GameObject* entry) const;
  void showFrameOn(host::GameObject* entry);
  void select(int k, host::GameObject* entry);
  void preview(const std::string& panel, int k);
  void setCaption(host::Text* text, const std::string& caption);
  void moveCamera(float duration);
  void setPutFoot(bool on);
  void setBallAnimation(bool on);
  void centre(const host::GameObject& panel, host::GameObject* entry);
  UnlockItem* badgeUnlock() const;
  InAppDataCollection* offerDataOf(const std::string& panel) const;

  host::Ref<host::GameObject> lastEntry_;   // the entry tapped last
  host::Ref<host::GameObject> badgeEntry_;  // the entry the badge sits on
  host::Tween cameraMove_;
};
