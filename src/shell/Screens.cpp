/*
 * Opens screens without duplicating them and keeps one menu page at a time. Both the name and the
 * path lookups end in the prefab overload of open, which reuses a live screen or creates one and
 * clears the other pages. The remaining functions handle the way back, the alert, the header coins
 * and the ad placement.
 */
#include "shell/Screens.h"

#include "flow/MenuManager.h"
#include "host/engine.h"
#include "host/log.h"
#include "host/ui/canvas.h"
#include "services/AdController.h"
#include "shell/AlertDialogManager.h"
#include "shell/HeaderMenuListener.h"
#include "shell/InstantiateMenuManager.h"

namespace screens {

// A screen is recognised by name alone: its root canvas object must carry the prefab's exact name,
// so renaming an instance would let a second copy open. Objects already destroyed are passed over.
host::GameObject* openScreenOf(const host::Prefab& prefab) {
  for (host::Canvas* c : host::rootCanvases())
    if (c->gameObject().alive() && c->gameObject().name() == prefab.name) return &c->gameObject();
  return nullptr;
}

host::GameObject* open(const host::PrefabRef& prefab) {
  if (!prefab) return nullptr;
  if (host::GameObject* shown = openScreenOf(*prefab)) {
    host::Log::Debug(host::str(prefab->name, " is open already"));
    return shown;
  }
  host::GameObject* made = host::Instantiate(prefab);
  // Only a template with MenuPage on its root object replaces other pages; a pop-up without one
  // leaves them in place. The new root is skipped in the loop, so opening page B over page A
  // destroys A and keeps B.
  if (made && made->GetComponent<MenuPage>())
    for (MenuPage* page : host::FindObjectsOfType<MenuPage>())
      if (page->alive() && &page->transform().root().gameObject() != made) host::Destroy(&page->transform().root().gameObject());
  return made;
}

host::GameObject* open(std::string_view templateName) {
  const InstantiateMenuManager* factory = InstantiateMenuManager::mInstance.get();
  host::PrefabRef prefab = factory ? factory->templateNamed(templateName) : nullptr;
  if (!prefab) {
    host::Log::Warning(host::str("No screen template ", templateName));
    return nullptr;
  }
  return open(prefab);
}

host::GameObject* openPath(std::string_view path) {
  auto prefab = host::Resources::Load<host::Prefab>(path);
  if (!prefab) {
    host::Log::Warning(host::str("No template at ", path));
    return nullptr;
  }
  return open(prefab);
}

void close(const host::Component& screen) { host::Destroy(&screen.transform().root().gameObject()); }

void backToVersusOrHome(const host::Component& screen) {
  if (MenuManager::state == MenuManager::MenuState::VERSUS_MENU) {
    open("versusMenu");
  } else {
    // The state is set before the welcome screen is created, so code that runs during creation
    // already sees WELCOME.
    MenuManager::state = MenuManager::MenuState::WELCOME;
    open("welcomeMenu");
  }
  close(screen);
}

host::GameObject* showAlert(std::string text, bool closeButton, bool coinWidget) {
  AlertDialogManager::descriptionText = std::move(text);
  AlertDialogManager::enableCloseButton = closeButton;
  AlertDialogManager::shouldShowCoinWidget = coinWidget;
  return open("alertMenu");
}

HeaderMenuListener* header() {
  host::GameObject* g = host::FindWithTag("Header");
  return g ? g->GetComponent<HeaderMenuListener>() : nullptr;
}

void refreshHeaderCoins() {
  if (HeaderMenuListener* h = header()) h->updateCoins();
}

void applyAdPlacement(AdConstants::States placement) {
  host::GameObject* ui = host::FindWithTag("UI");
  if (!ui) return;
  // Stored before ChangeState, which takes no argument. Without an object tagged "UI" the previous
  // placement stays in force.
  AdConstants::currentState = placement;
  if (auto* ads = ui->GetComponent<AdController>()) ads->ChangeState();
}

}  // namespace screens
