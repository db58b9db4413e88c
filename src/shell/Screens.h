// Small steps every screen takes: open another screen, close its own, reach the header and the ad
// service's placement.
#pragma once

#include <string>
#include <string_view>

#include "host/behaviour.h"
#include "services/AdConstants.h"

class HeaderMenuListener;

namespace screens {

// Creates the menu factory's template of that name; nullptr (with a warning) when there is none.
host::GameObject* open(std::string_view templateName);
// Creates the template loaded from a resource path; nullptr (with a warning) when there is none.
host::GameObject* openPath(std::string_view path);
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
