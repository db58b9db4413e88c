#include "app/screen_view.h"

#include <algorithm>

#include "host/engine.h"
#include "host/ui/ui.h"

namespace app {

namespace {

bool shown(const host::Component& c) { return c.alive() && c.enabled() && c.gameObject().activeInHierarchy(); }

// Depth-first over the active hierarchy below (and including) obj.
template <class F>
void walk(host::GameObject& obj, F&& f) {
  if (!obj.alive() || !obj.activeInHierarchy()) return;
  f(obj);
  for (host::Transform* t : obj.transform().children()) walk(t->gameObject(), f);
}

std::string pathOf(const host::GameObject& g) {
  std::string p = g.name();
  for (host::Transform* t = g.transform().parent(); t; t = t->parent()) p = t->gameObject().name() + "/" + p;
  return p;
}

// The first visible text on or below a button: its label.
std::string labelOf(host::GameObject& g) {
  std::string label;
  walk(g, [&](host::GameObject& o) {
    if (!label.empty()) return;
    if (auto* t = o.GetComponent<host::Text>(); t && shown(*t)) label = t->text();
  });
  return label;
}

std::string quoted(std::string_view s) {
  std::string q;
  q.reserve(s.size() + 2);
  q.push_back('"');
  q.append(s);
  q.push_back('"');
  return q;
}

std::string describeButton(host::Button& b) {
  std::string d = pathOf(b.gameObject());
  std::string label = labelOf(b.gameObject());
  if (!label.empty()) d += " (" + quoted(label) + ")";
  return d;
}

std::string joined(const std::vector<std::string>& v, const char* sep = ", ") {
  std::string out;
  for (size_t i = 0; i < v.size(); ++i) out += (i ? sep : "") + v[i];
  return out;
}

}  // namespace

std::vector<ScreenInfo> openScreens() {
  std::vector<ScreenInfo> out;
  for (host::Canvas* c : host::rootCanvases()) {
    ScreenInfo s;
    s.id = c->gameObject().instanceId();
    s.root = c->gameObject().name();
    walk(c->gameObject(), [&](host::GameObject& o) {
      for (auto* t : o.GetComponents<host::Text>())
        if (shown(*t) && !t->text().empty()) s.texts.push_back(t->text());
      for (auto* b : o.GetComponents<host::Button>())
        if (b->usable()) s.buttons.push_back(o.name());
    });
    out.push_back(std::move(s));
  }
  return out;
}

std::vector<std::string> worldTexts() {
  std::vector<std::string> out;
  for (auto* t : host::FindObjectsOfType<host::Text3D>())
    if (shown(*t) && !t->text().empty()) out.push_back(t->text());
  return out;
}

bool textVisible(std::string_view fragment) {
  for (auto& s : openScreens())
    for (auto& t : s.texts)
      if (t.find(fragment) != std::string::npos) return true;
  for (auto& t : worldTexts())
    if (t.find(fragment) != std::string::npos) return true;
  return false;
}

ButtonLookup findButton(std::string_view name) {
  std::vector<host::Button*> named, usable;
  std::vector<std::string> others;
  for (auto* b : host::FindObjectsOfType<host::Button>(true)) {
    if (!b->alive()) continue;
    if (b->gameObject().name() == name) {
      named.push_back(b);
      if (b->usable()) usable.push_back(b);
    } else if (b->usable() && std::find(others.begin(), others.end(), b->gameObject().name()) == others.end()) {
      others.push_back(b->gameObject().name());
    }
  }
  if (usable.size() == 1) {
    return {usable.front(), describeButton(*usable.front())};
  }
  if (usable.size() > 1) {
    std::vector<std::string> c;
    for (auto* b : usable) c.push_back(describeButton(*b));
    return {nullptr, "click " + std::string(name) + ": " + std::to_string(usable.size()) +
                       " active, interactable buttons have that name: " + joined(c, "; ")};
  }
  std::string msg = "click " + std::string(name) + ": no active, interactable button has that name";
  if (!named.empty()) {
    std::vector<std::string> c;
    for (auto* b : named) {
      const char* why = !b->gameObject().activeInHierarchy() ? "inactive"
                        : !b->enabled()                      ? "disabled"
                                                             : "not interactable";
      c.push_back(pathOf(b->gameObject()) + " is " + why);
    }
    msg += " (" + joined(c, "; ") + ")";
  }
  msg += others.empty() ? "; there is no button to click" : "; buttons to click: " + joined(others);
  return {nullptr, msg};
}

std::string describeScreens() {
  std::string out;
  auto screens = openScreens();
  if (screens.empty()) out += "no open screen\n";
  for (auto& s : screens) {
    out += "screen " + s.root + "\n";
    for (auto& t : s.texts) out += "  text " + quoted(t) + "\n";
    for (auto& b : s.buttons) out += "  button " + b + "\n";
  }
  auto world = worldTexts();
  if (!world.empty()) {
    out += "world\n";
    for (auto& t : world) out += "  text " + quoted(t) + "\n";
  }
  return out;
}

}  // namespace app
