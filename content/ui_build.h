// Building blocks of authored screens: a screen root, texts and buttons.
#pragma once

#include <string>

#include "host/game_object.h"

namespace host {
class Button;
class Text;
}  // namespace host

namespace content {

// A full-screen root with a canvas.
void makeScreenRoot(host::GameObject& root, int sortingOrder = 0);
// The same for a dialog or a panel over other screens: while it is open, the screens sorted under it get no taps.
void makeModalRoot(host::GameObject& root, int sortingOrder);
// The same for a menu page (sorting order 1): the menus show one page at a time.
void makePageRoot(host::GameObject& root);
host::Text& addText(host::GameObject& parent, std::string name, std::string text);
// A button with a label child.
host::Button& addButton(host::GameObject& parent, std::string name, std::string label);
host::GameObject& addChild(host::GameObject& parent, std::string name);

}  // namespace content
