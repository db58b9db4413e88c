/*
 * Makes the prefab of a modal offer panel with three dressable models, two name labels, and a
 * claim and a close button. SpecialOffermenu sits on the root and receives pointers to the labels
 * and models. The buttons are bound to the root by method names given as strings, so renaming a
 * method there means changing the string here.
 */
#include <memory>
#include <string>

#include "content/menus/extra_screens.h"
#include "content/ui_build.h"
#include "host/render.h"
#include "host/ui/ui.h"
#include "menus/PlayerCustomizationProperities.h"
#include "menus/SpecialOffermenu.h"

namespace content {

namespace {
constexpr int kModels = 3;
constexpr int kOfferModel = 1;  // within the skin pictures: its position is worn as the skin

host::MaterialRef material(const std::string& name) {
  auto m = std::make_shared<host::Material>();
  m->name = name;
  return m;
}
}  // namespace

host::PrefabRef offerTemplate() {
  static host::PrefabRef p = host::makePrefab("SpecialOfferPanel", [](host::GameObject& root) {
    makeModalRoot(root, 10);
    auto& offer = root.AddComponent<SpecialOffermenu>();
    offer.currentSelectedPlayer = kOfferModel;
    addText(root, "Title", "SPECIAL OFFER");
    addText(root, "Text", "Watch a video to wear the special kit!");
    offer.text_CurrentPlayerName = &addText(root, "text_CurrentPlayerName", "");
    offer.player_Name = &addText(root, "player_Name", "");
    for (int i = 0; i < kModels; ++i) {
      host::GameObject* model = host::GameObject::Create("Player" + std::to_string(i), &root.transform());
      // Subtracting 1 centres a row of three: i = 0, 1, 2 gives x = -1.5, 0, 1.5, so kOfferModel
      // stands in the middle. A different kModels needs a different offset.
      model->transform().setLocalPosition({1.5f * (i - 1), 0, 3});
      auto& dress = model->AddComponent<PlayerCustomizationProperities>();
      dress.mat_shirt = material("Shirt");
      dress.mat_short = material("Short");
      dress.mat_Shoe = material("Shoe");
      offer.players.emplace_back(&dress);
    }
    addButton(root, "OfferClaimButton", "CLAIM").onClick.AddBinding(&root, "ClaimButtonClick");
    addButton(root, "OfferCloseButton", "NO THANKS").onClick.AddBinding(&root, "backuttonClicked");
  });
  return p;
}

}  // namespace content
