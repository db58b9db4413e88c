// The outfit shop: the squad's 3D model one footballer at a time, a main panel opening one item panel
// per kind (shirts, shorts, shoes, skins, hair styles) of shop cards worn with a tap and bought with
// coins, and a skills tab. Cards are numbered from 0 like the item model.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/behaviour.h"
#include "host/render.h"
#include "host/texture.h"
#include "host/ui/button.h"
#include "host/ui/slider.h"
#include "host/ui/text.h"
#include "menus/SquadSkills.h"

class CardProperities;
class PlayerCustomizationProperities;
class SelectionSetScript;

class PlayerCustomizationMenu : public host::Behaviour {
 public:
  using SkillsType = SquadSkill;

  // --- template ---
  host::Ref<host::GameObject> shopParent;
  host::Ref<host::GameObject> mainPanel, productPanel, skillsPanel;
  host::Ref<host::Button> customizatioButton, skillsButton;
  host::SpriteRef sprite_BtnActive, sprite_BtnDeactive;
  host::Ref<host::Text> text_CurrentPlayerName;
  host::Ref<host::Button> button_NextPlayer, button_PreviousPlayer, button_Next;
  host::Ref<host::GameObject> selectecButton;
  host::Ref<host::Button> UnlockButton;
  host::Ref<host::GameObject> unlockEffect;
  std::vector<host::Ref<PlayerCustomizationProperities>> players;
  host::Ref<host::Text> player_Name;
  host::Ref<host::Button> addSpeed, addAttack, addPower;
  host::Ref<host::Slider> Speed, Attack, Power;
  host::MaterialRef opponentMat;
  int currentSelectedPlayer = 0;
  int itemsAmntPerSet = 3;
  int pricePerItem = 60;

  // --- working state ---
  std::vector<host::Ref<SelectionSetScript>> SetsThisLevel;
  std::vector<host::Ref<CardProperities>> CardsthisLevel;
  int elementThisPanel = 0;
  std::string PrefsValue;
  host::Ref<CardProperities> selectedCard;
  host::Ref<host::GameObject> curObject;
  host::Ref<host::GameObject> prevLockedButton;
  SkillsType currentSkiil = SkillsType::Speed;
  host::Ref<host::Button> curSkillOb;

  PlayerCustomizationMenu();
  void Start() override;
  void OnDisable() override;

  void OpenCustomizationPanel();
  void OpenShirtPanel();
  void OpenShortsPanel();
  void OpenShoesPanel();
  void OpenSkinsPanel();
  void OpenHairsPanel();
  void OpenSkillsPanel();
  // A tap on a card or on a card's lock overlay (the UI's selected object when none is given).
  void PurchaseItem(host::GameObject* tapped = nullptr);
  void UnlockItem();
  void NextPlayer();
  void PreviousPlayer();
  void NextbuttonClicked();
  void backuttonClicked();
  void ImproveSpeed();
  void ImproveAttack();
  void ImprovePower();
  void improveSkillsButtonClicked();
  void loadInitialPlayerSkills();
  void loadSkillsInStyle();
  void updateCoins();
  void insufficientAmountPopUp();
  void AlertDialogConfirmButtonClicked();
  void UpdateShop();
  void HideAllProducts();
  void SetSelectedAccessories();
  void showUnlockAnimation();

  PlayerCustomizationProperities* shownModel() const;

 private:
  void openItemPanel(std::string prefix, const std::vector<host::SpriteRef>& sprites, const char* label);
  void tryOn(int k);
  bool owned(int k) const;
  void setTab(host::Button* tab, bool active);
  void setLabel(host::Button* tab, const std::string& label);
  void onTab(host::Button* tab, void (PlayerCustomizationMenu::*op)());
  host::Routine unlockEffectRoutine(host::Ref<CardProperities> card);
};
