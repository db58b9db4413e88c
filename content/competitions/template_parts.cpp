/*
 * Wraps the basic building calls into the small pieces that the competition screens repeat. Each
 * helper adds its object under the given parent and returns the component that callers store or
 * adjust further.
 */
#include "content/competitions/template_parts.h"

#include "content/ui_build.h"
#include "host/localization.h"
#include "host/ui/ui.h"

namespace content {

host::Button& boundButton(host::GameObject& parent, host::GameObject& root, std::string name, std::string label,
                          std::string method) {
  host::Button& b = addButton(parent, std::move(name), std::move(label));
  b.onClick.AddBinding(&root, std::move(method));
  return b;
}

// The line's name is formed before name is moved away in the last statement, so keep that order.
// For "coinLabel" the result is coinLabelLine, holding Caption and coinLabel.
host::Text& labelledText(host::GameObject& parent, std::string name, std::string caption, std::string value) {
  host::GameObject& line = addChild(parent, name + "Line");
  addText(line, "Caption", std::move(caption));
  return addText(line, std::move(name), std::move(value));
}

host::Image& flagImage(host::GameObject& parent, std::string name) {
  return addChild(parent, std::move(name)).AddComponent<host::Image>();
}

host::Text& localizedText(host::GameObject& parent, std::string name, std::string text) {
  host::Text& t = addText(parent, std::move(name), std::move(text));
  t.gameObject().AddComponent<host::Localize>();
  return t;
}

}  // namespace content
