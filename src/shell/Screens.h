// Small steps every screen takes: open another screen, close its own, reach the header and the ad
// service's placement.
#pragma once

#include <string>
#include <string_view>

#include "host/behaviour.h"
#include "host/scene.h"
#include "services/AdConstants.h"

class HeaderMenuListener;

// Marks a screen's root as a menu page: the menus show one page at a time, so a page that opens closes the
// one before it.
class MenuPage final : public host::Component {};

namespace screens {

// Creates the menu factory's template of that name; nullptr (with a warning) when there is none. A screen
// that is open already is not opened again: the open one is returned (with a debug line). A page closes the
// open page.
host::GameObject* open(std::string_view templateName);
// The same for the template loaded from a resource path.
host::GameObject* openPath(std::string_view path);
// The same for a template at hand.
host::GameObject* open(const host::PrefabRef& prefab);
// The open screen (a live root object) made from that template, if any.
host::GameObject* openScreenOf(const host::Prefab& prefab);
// Destroys the screen's root object.
void close(const host::Component& screen);
// Back to the versus screen when the menu state says it opened this screen, else home (state WELCOME);
// then closes the screen.
void backToVersusOrHome(const host::Component& screen);
// Sets the shared alert dialog's message and switches, then creates the alert template.
host::GameObject* showAlert(std::string text, bool closeButton = true, bool coinWidget = false);
// The header bar over the menus (tagged "Header"), if any.
HeaderMenuListener* header();
// Refreshes the header's coin counter when the header exists.
void refreshHeaderCoins();
// Sets the ad placement and applies it when the ad service's object (tagged "UI") exists.
void applyAdPlacement(AdConstants::States placement);

}  // namespace screens
