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
#include "menus/CardShop.h"
#include "menus/SquadSkills.h"

class CardProperities;
class PlayerCustomizationProperities;
class SelectionSetScript;

// The squad's models, the steppers and the cards: SquadCardShop.
class PlayerCustomizationMenu : public SquadCardShop {
 public:
  using SkillsType = SquadSkill;

  // --- template ---
  host::Ref<host::GameObject> mainPanel, productPanel, skillsPanel;
  host::Ref<host::Button> customizatioButton, skillsButton;
  host::SpriteRef sprite_BtnActive, sprite_BtnDeactive;
  host::Ref<host::GameObject> unlockEffect;
  host::Ref<host::Text> player_Name;
  host::Ref<host::Button> addSpeed, addAttack, addPower;
  host::Ref<host::Slider> Speed, Attack, Power;
  host::MaterialRef opponentMat;
  int pricePerItem = 60;

  // --- working state ---
  std::vector<host::Ref<SelectionSetScript>> SetsThisLevel;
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
  void PurchaseItem(host::GameObject* tapped = nullptr) override;
  void UnlockItem();
  void NextbuttonClicked() override;
  void backuttonClicked() override;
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

 private:
  void openItemPanel(std::string prefix, const std::vector<host::SpriteRef>& sprites, const char* label);
  void tryOn(int k);
  void setTab(host::Button* tab, bool active);
  void setLabel(host::Button* tab, const std::string& label);
  void onTab(host::Button* tab, void (PlayerCustomizationMenu::*op)());
  host::Routine unlockEffectRoutine(host::Ref<CardProperities> card);
};
