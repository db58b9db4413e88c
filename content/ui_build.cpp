/*
 * Assembles screens from a few nested helpers: the modal and page roots extend makeScreenRoot, and
 * texts and buttons are built on addChild. The helpers add components unconditionally, so call
 * just one root function, once, per object.
 */
#include "content/ui_build.h"

#include "host/ui/ui.h"
#include "shell/Screens.h"

namespace content {

// A RectTransform already on the root is kept with its own size; only a new one gets 1920 by 1080.
void makeScreenRoot(host::GameObject& root, int sortingOrder) {
  if (!root.GetComponent<host::RectTransform>()) root.AddComponent<host::RectTransform>().setSizeDelta({1920, 1080});
  root.AddComponent<host::Canvas>().sortingOrder = sortingOrder;
}

void makeModalRoot(host::GameObject& root, int sortingOrder) {
  makeScreenRoot(root, sortingOrder);
  root.GetComponent<host::Canvas>()->modal = true;
}

void makePageRoot(host::GameObject& root) {
  makeScreenRoot(root, 1);
  root.AddComponent<MenuPage>();
}

host::GameObject& addChild(host::GameObject& parent, std::string name) {
  host::GameObject* g = host::GameObject::Create(std::move(name), &parent.transform());
  g->AddComponent<host::RectTransform>();
  return *g;
}

host::Text& addText(host::GameObject& parent, std::string name, std::string text) {
  auto& t = addChild(parent, std::move(name)).AddComponent<host::Text>();
  t.setText(std::move(text));
  return t;
}

// The label is a child object named "Text", while the image and the button sit on the returned
// button's own object.
host::Button& addButton(host::GameObject& parent, std::string name, std::string label) {
  host::GameObject& g = addChild(parent, std::move(name));
  g.AddComponent<host::Image>();
  auto& b = g.AddComponent<host::Button>();
  addText(g, "Text", std::move(label));
  return b;
}

}  // namespace content
