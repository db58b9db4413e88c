// Pieces shared by the competition screens' templates.
#pragma once

#include <string>

#include "host/game_object.h"

namespace host {
class Button;
class Image;
class Text;
}  // namespace host

namespace content {

// A button whose click calls method on the screen's root.
host::Button& boundButton(host::GameObject& parent, host::GameObject& root, std::string name, std::string label,
                          std::string method);
// A caption followed by the text it names; returns the named text.
host::Text& labelledText(host::GameObject& parent, std::string name, std::string caption, std::string value = "");
// A flag picture with a caption that shows the name of the flag it shows (flags are named after their teams).
host::Image& flagImage(host::GameObject& parent, std::string name);
// A text that follows the language (localised).
host::Text& localizedText(host::GameObject& parent, std::string name, std::string text);

}  // namespace content
