// Small parts the kick-off screens are built from.
#pragma once

#include <initializer_list>
#include <memory>

#include "content/ui_build.h"
#include "host/render.h"
#include "host/ui/ui.h"

namespace content::parts {

struct ButtonEntry {
  const char* name;
  const char* label;
  const char* method;  // called on root when the button is clicked
};

inline void addButtons(host::GameObject& root, std::initializer_list<ButtonEntry> entries) {
  for (const ButtonEntry& b : entries) addButton(root, b.name, b.label).onClick.AddBinding(&root, b.method);
}

inline host::Image& addImage(host::GameObject& parent, const char* name) {
  return addChild(parent, name).AddComponent<host::Image>();
}

// A rating bar a person reads but does not move.
inline host::Slider& addBar(host::GameObject& parent, const char* name) {
  auto& s = addChild(parent, name).AddComponent<host::Slider>();
  s.setInteractable(false);
  return s;
}

inline std::shared_ptr<host::Material> material(const char* name) {
  auto m = std::make_shared<host::Material>();
  m->name = name;
  return m;
}

}  // namespace content::parts
