/*
 * Builds the insufficient-coins dialog as one shared prefab: a modal body with description, needed
 * amount and three buttons, all handled by the listener on the root.
 */
#include "content/menus/kickoff_screens.h"
#include "content/ui_build.h"
#include "host/ui/ui.h"
#include "services/InsufficientAmountDialogListener.h"

namespace content {

host::PrefabRef insufficientDialogTemplate() {
  static host::PrefabRef p = host::makePrefab("InsufficientAmoutDialog", [](host::GameObject& root) {
    makeModalRoot(root, 20);
    host::GameObject& body = addChild(root, "alertBoxBody");
    host::Text& description = addText(body, "descriptionLabel", "");
    host::Text& needed = addText(body, "neededCoinsLabel", "0");
    host::Button& ok = addButton(body, "InsufficientOkButton", "OK");
    ok.onClick.AddBinding(&root, "okButtonClicked");
    host::Button& close = addButton(body, "InsufficientCloseButton", "X");
    close.onClick.AddBinding(&root, "closeButtonClicked");
    host::Button& watch = addButton(body, "WatchVideoButton", "");
    watch.onClick.AddBinding(&root, "WatchVideoAdsClicked");
    // Depends on addButton naming its caption "Text"; the lookup chain has no null checks, so a
    // renamed caption would break the build of this dialog.
    host::Text& claim = *watch.gameObject().transform().Find("Text")->gameObject().GetComponent<host::Text>();
    host::GameObject& badge = addChild(watch.gameObject(), "adLable");
    host::Text& freeCoins = addText(watch.gameObject(), "txt_FreeCoins", "+20");
    // Last, so that its wake finds the widgets in place.
    auto& dialog = root.AddComponent<InsufficientAmountDialogListener>();
    dialog.descriptionLabel = &description;
    dialog.neededCoinsLabel = &needed;
    dialog.claimText = &claim;
    dialog.adLable = &badge;
    dialog.txt_FreeCoins = &freeCoins.gameObject();
    // Runs after the assignments above, so that the method finds the label fields already set.
    dialog.UpdateRewardText();
  });
  return p;
}

}  // namespace content
