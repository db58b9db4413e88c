// What a person sees, as text: the open screens with their texts and widgets, and finding a
// widget by name for the commands that operate it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace host {
class Button;
class GameObject;
class InputField;
class OnScreenStick;
class TextBase;
}

namespace app {

struct ScreenInfo {
  uint64_t id = 0;  // the root object's instance id
  std::string root;
  std::vector<std::string> texts;    // visible texts, in hierarchy order
  std::vector<std::string> inputs;   // active input fields: name and text
  std::vector<std::string> bars;     // filled images and sliders: name and fill
  std::vector<std::string> sticks;   // shown sticks: name and where the thumb is held
  std::vector<std::string> buttons;  // active, interactable buttons by object name
  std::vector<std::string> panels;   // active panels that take drags, by object name
};

// Every open screen (an outermost active canvas), in creation order.
std::vector<ScreenInfo> openScreens();
// Visible texts placed in the world (3D texts).
std::vector<std::string> worldTexts();
// Whether any visible text, on a screen or in the world, contains the fragment.
bool textVisible(std::string_view fragment);

// Looks for visible texts without describing the screens, for a driver that asks every frame: the texts of the open
// screens and of the world are gathered from the registries again when the object structure has changed, and
// looked through again only when the structure or a text has changed. One engine's for its whole life.
class TextSearch {
 public:
  // Texts to look for, any of them, asked again and again (as until does every frame); it keeps its last answer.
  class Query {
   public:
    explicit Query(std::vector<std::string> fragments) : fragments_(std::move(fragments)) {}

   private:
    friend class TextSearch;
    std::vector<std::string> fragments_;
    uint64_t askedAt_ = 0, askedChanges_ = 0;  // the structure version and text changes of the answer
    bool answer_ = false;
  };

  // Whether some visible text contains one of the query's fragments.
  bool anyVisible(Query& query);

 private:
  void gather();

  uint64_t gathered_ = 0;                       // the structure version texts_ were gathered at
  std::vector<const host::GameObject*> roots_;  // the open screens' root objects
  std::vector<host::TextBase*> texts_;
};

// The one active, interactable widget of a name, or why there is none. verb starts the message
// ("click Play: ...").
template <class W>
struct WidgetLookup {
  W* widget = nullptr;
  std::string message;  // the widget's path (and label), or why there is none
  size_t usable = 0;    // how many usable widgets have the name
};
WidgetLookup<host::Button> findButton(std::string_view name, std::string_view verb = "click");
WidgetLookup<host::InputField> findInputField(std::string_view name);
// The one active panel of a name that takes pointer drags, or why there is none.
WidgetLookup<host::GameObject> findPanel(std::string_view name);
// The one stick shown, or why there is none.
WidgetLookup<host::OnScreenStick> findStick();

std::string pathOf(const host::Button& b);
// A button that acts on pointer down and up and not on a click: a tap within one frame does nothing.
bool actsOnPressAndRelease(const host::Button& b);
// A widget is named by its object's name, by "Screen/Name" (its screen's root and its own name) or by its
// whole path, as messages show it.
bool namedAs(const host::GameObject& g, std::string_view name);

// Renders the screens (and world texts) for the screen command.
std::string describeScreens();

}  // namespace app
