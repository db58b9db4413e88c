/*
 * Creates screens from templates, found either by field name in the menu factory or by resource
 * path, and destroys them by their root object. Each successful open makes a new instance, with no
 * check for one already shown.
 */
#include "shell/ScreenNav.h"

#include "host/engine.h"
#include "host/log.h"
#include "shell/AlertDialogManager.h"
#include "shell/InstantiateMenuManager.h"

namespace ScreenNav {

host::GameObject* open(std::string_view templateField) {
  InstantiateMenuManager* factory = InstantiateMenuManager::mInstance.get();
  // A factory that does not exist yet takes the same path as an unknown name or empty field: an
  // error is logged and the caller gets nullptr.
  host::PrefabRef prefab = factory ? factory->templateNamed(templateField) : nullptr;
  if (!prefab) {
    host::Log::Error(host::str("No menu template for ", templateField));
    return nullptr;
  }
  return host::Instantiate(prefab);
}

host::GameObject* openAt(std::string_view resourcePath) {
  auto prefab = host::Resources::Load<host::Prefab>(resourcePath);
  if (!prefab) {
    host::Log::Error(host::str("No template at ", resourcePath));
    return nullptr;
  }
  return host::Instantiate(prefab);
}

void close(const host::Component& screen) { host::Destroy(&screen.transform().root().gameObject()); }

host::GameObject* showAlert(std::string text, bool closeButton, bool coinWidget) {
  // The message travels through statics because open takes only a template name, so they must be
  // written before the dialog is created.
  AlertDialogManager::descriptionText = std::move(text);
  AlertDialogManager::enableCloseButton = closeButton;
  AlertDialogManager::shouldShowCoinWidget = coinWidget;
  return open("alertMenu");
}

void refreshHeaderCoins() {
  if (host::GameObject* header = host::FindWithTag("Header")) host::SendMessage(*header, "updateCoins");
}

}  // namespace ScreenNav
