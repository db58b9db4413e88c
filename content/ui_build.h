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
host::Text& addText(host::GameObject& parent, std::string name, std::string text);
// A button with a label child.
host::Button& addButton(host::GameObject& parent, std::string name, std::string label);
host::GameObject& addChild(host::GameObject& parent, std::string name);

}  // namespace content
