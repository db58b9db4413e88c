// Opening and closing screens: factory templates by field name, templates by resource path, the
// shared alert dialog, and the header's coin counter.
#pragma once

#include <string>
#include <string_view>

#include "host/game_object.h"

namespace ScreenNav {

// Creates the menu factory's template of that field; logs and returns nullptr when there is none.
host::GameObject* open(std::string_view templateField);
// Creates the template registered under that resource path; logs and returns nullptr when there is none.
host::GameObject* openAt(std::string_view resourcePath);
// Destroys the root object of the screen the component belongs to.
void close(const host::Component& screen);
// Sets the shared alert's message and switches, then creates the alert template.
host::GameObject* showAlert(std::string text, bool closeButton = true, bool coinWidget = false);
// Refreshes the coin counter of the header (the object tagged "Header") when there is one.
void refreshHeaderCoins();

}  // namespace ScreenNav
