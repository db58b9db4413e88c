/*
 * Builds the modal alert once as a shared prefab, with a localized text and two buttons that call
 * the dialog manager on the root.
 */
#include "content/shell/menu_shell_templates.h"
#include "content/ui_build.h"
#include "host/localization.h"
#include "host/ui/ui.h"
#include "shell/AlertDialogManager.h"

namespace content {

host::PrefabRef alertTemplate() {
  static host::PrefabRef p = host::makePrefab("AlertMenu", [](host::GameObject& root) {
    makeModalRoot(root, 20);
    host::GameObject& body = addChild(root, "alertBoxBody");
    host::Text& label = addText(body, "descriptionLabel", "");
    label.gameObject().AddComponent<host::Localize>();
    host::Button& ok = addButton(body, "OkButton", "OK");
    ok.onClick.AddBinding(&root, "okButtonClicked");
    host::Button& close = addButton(body, "closeButton", "X");
    close.onClick.AddBinding(&root, "closeButtonClicked");
    // Last, so that its wake finds the widgets in place.
    auto& alert = root.AddComponent<AlertDialogManager>();
    // Assigned after the component is added, so code that runs during the adding cannot use these
    // fields yet.
    alert.alertBoxBody = &body;
    alert.descriptionLabel = &label;
    alert.closeButton = &close.gameObject();
  });
  return p;
}

}  // namespace content
