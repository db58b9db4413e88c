// What a person sees, as text: the open screens with their texts and buttons, and tapping a button by name.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace host {
class Button;
}

namespace app {

struct ScreenInfo {
  uint64_t id = 0;  // the root object's instance id
  std::string root;
  std::vector<std::string> texts;    // visible texts, in hierarchy order
  std::vector<std::string> buttons;  // active, interactable buttons by object name
};

// Every open screen (an outermost active canvas), in creation order.
std::vector<ScreenInfo> openScreens();
// Visible texts placed in the world (3D texts).
std::vector<std::string> worldTexts();
// Whether any visible text, on a screen or in the world, contains the fragment.
bool textVisible(std::string_view fragment);

struct ButtonLookup {
  host::Button* button = nullptr;  // the one active, interactable button of that name
  std::string message;             // the button's path and label, or why there is none
};
ButtonLookup findButton(std::string_view name);

// Renders the screens (and world texts) for the screen command.
std::string describeScreens();

}  // namespace app
