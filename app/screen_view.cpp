/*
 * Looks into the open screens on behalf of the console: it finds the one widget a typed name
 * means, tests whether a text is visible and describes what is on show. Lookups gather candidates
 * by type, match those named with namedAs and return either a single widget or a message saying
 * why there is none. The "#k" screen marks that appear in messages are accepted in typed names
 * too. Text searches keep a list of texts and reuse it until the engine's structure version
 * changes.
 */
#include "app/screen_view.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <typeindex>

#include "host/engine.h"
#include "host/log.h"
#include "host/text_escape.h"
#include "host/ui/ui.h"

namespace app {

namespace {

bool shown(const host::Component& c) { return c.alive() && c.enabled() && c.gameObject().activeInHierarchy(); }

// Depth-first over the active hierarchy below (and including) obj.
template <class F>
void walk(host::GameObject& obj, F&& f) {
  // An inactive object cuts off everything below it, so f sees just what is active.
  if (!obj.alive() || !obj.activeInHierarchy()) return;
  f(obj);
  for (host::Transform* t : obj.transform().children()) walk(t->gameObject(), f);
}

const host::GameObject& rootOf(const host::GameObject& g) {
  const host::Transform* t = &g.transform();
  while (t->parent()) t = t->parent();
  return t->gameObject();
}

// The object's screen: its outermost enabled canvas, else its root object.
const host::GameObject& screenObjectOf(const host::GameObject& g) {
  const host::GameObject* found = nullptr;
  // No break at the first canvas: climbing on makes the last hit, the outermost enabled canvas,
  // win over nested ones.
  for (const host::Transform* t = &g.transform(); t; t = t->parent())
    if (auto* c = t->gameObject().GetComponent<host::Canvas>(); c && c->enabled()) found = &t->gameObject();
  return found ? *found : rootOf(g);
}

// The name of the object's screen, as "Name#k" for the k-th (in creation order) of a screen open more than once.
std::string topName(const host::GameObject& g) {
  const host::GameObject& screen = screenObjectOf(g);
  // of counts the open screens sharing the name, k those created no later than this one. With
  // three Popup screens of ids 5, 9 and 12, the one with id 9 gets k = 2 of 3 and becomes
  // "Popup#2"; a single one stays "Popup".
  int k = 0, of = 0;
  for (host::Canvas* c : host::rootCanvases()) {
    if (c->gameObject().name() != screen.name()) continue;
    ++of;
    if (c->gameObject().instanceId() <= screen.instanceId()) ++k;
  }
  return of > 1 && k > 0 ? screen.name() + "#" + std::to_string(k) : screen.name();
}

// The path from the root object, its screen's name marked "#k" as topName does.
std::string pathOfObject(const host::GameObject& g) {
  const host::GameObject& screen = screenObjectOf(g);
  std::string p;
  for (const host::Transform* t = &g.transform(); t; t = t->parent()) {
    const host::GameObject& o = t->gameObject();
    // The mark can fall on a middle part, since the screen's canvas need not be the root:
    // "UI/Shop#2/Buy".
    const std::string part = &o == &screen ? topName(g) : o.name();
    p = p.empty() ? part : part + "/" + p;
  }
  return p;
}

// The first visible text on or below a widget: its label.
std::string labelOf(host::GameObject& g) {
  std::string label;
  walk(g, [&](host::GameObject& o) {
    // walk cannot be stopped, so once a label is found the remaining visits return at once. An
    // empty text is passed over in favour of a later one.
    if (!label.empty()) return;
    if (auto* t = o.GetComponent<host::Text>(); t && shown(*t)) label = t->text();
  });
  return label;
}

// Whole, with control characters escaped (a typed text may hold any byte).
std::string quoted(std::string_view s) { return host::quoted(s, s.size()); }

std::string describeWidget(host::Component& w) {
  std::string d = pathOfObject(w.gameObject());
  std::string label = labelOf(w.gameObject());
  if (!label.empty()) d += " (" + quoted(label) + ")";
  return d;
}

std::string joined(const std::vector<std::string>& v, const char* sep = ", ") {
  std::string out;
  for (size_t i = 0; i < v.size(); ++i) out += (i ? sep : "") + v[i];
  return out;
}

std::string percent(float fraction) {
  return std::to_string(static_cast<int>(std::lround(std::clamp(fraction, 0.f, 1.f) * 100))) + "%";
}

bool sameIgnoringCase(std::string_view a, std::string_view b) {
  // The sizes are compared first so that std::equal cannot read past b. tolower needs the cast: a
  // negative char other than EOF is undefined there.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

// The usable widgets a name that fits none may have meant: the name in another case, or a widget's label.
template <class W>
std::string suggestion(std::string_view name, const std::vector<W*>& usable) {
  std::vector<std::pair<W*, std::string>> meant;  // with its label
  for (W* w : usable) {
    std::string label = labelOf(w->gameObject());
    if (sameIgnoringCase(w->gameObject().name(), name) || (!label.empty() && sameIgnoringCase(trimmed(label), name)))
      meant.emplace_back(w, std::move(label));
  }
  std::string out;
  for (auto& [w, label] : meant) {
    const std::string& own = w->gameObject().name();
    // When two meant widgets share a name, each is offered with its screen in front, because the
    // bare name would be ambiguous.
    const bool clash = std::count_if(meant.begin(), meant.end(), [&](auto& m) { return m.first->gameObject().name() == own; }) > 1;
    if (!out.empty()) out += " or ";
    out += clash ? topName(w->gameObject()) + "/" + own : own;
    if (!label.empty()) out += " (" + quoted(label) + ")";
  }
  return out;
}

// "Screen/Name" when that picks the widget alone among the usable ones, else its whole path.
template <class W>
std::string pickingName(const W& w, const std::vector<W*>& usable) {
  const std::string short_ = topName(w.gameObject()) + "/" + w.gameObject().name();
  // Two usable widgets of the same name on one screen both match "Screen/Name", so the count is 2
  // and the whole path is used.
  const auto picked = std::count_if(usable.begin(), usable.end(), [&](W* u) { return namedAs(u->gameObject(), short_); });
  return picked == 1 ? short_ : pathOfObject(w.gameObject());
}

// The widgets of type W named name: the one usable one, or a message that says why there is none. With
// suggest, a name that fits no widget at all names the widgets it may have meant.
template <class W>
WidgetLookup<W> findUsable(std::string_view name, std::string_view verb, const char* kind, const char* kinds,
                           const char* toUse, bool suggest) {
  // named collects each living match, even inactive ones, so that the message can explain them;
  // usable holds those that can be acted on. Exactly one usable match is a hit, however many
  // unusable ones share the name.
  std::vector<W*> named, usable;
  for (auto* w : host::FindObjectsOfType<W>(true)) {
    if (!w->alive() || !namedAs(w->gameObject(), name)) continue;
    named.push_back(w);
    if (w->usable()) usable.push_back(w);
  }
  if (usable.size() == 1) return {usable.front(), describeWidget(*usable.front()), 1};
  std::string head = std::string(verb) + " " + host::escaped(name) + ": ";
  if (usable.size() > 1) {
    std::vector<std::string> c;
    for (auto* w : usable) c.push_back(describeWidget(*w));
    // The count goes back with the message: execute uses it to tell an ambiguous click-if, which
    // fails, from one with nothing to click, which is skipped.
    return {nullptr,
            head + std::to_string(usable.size()) + " active, interactable " + kinds + " have that name: " +
                joined(c, "; ") + "; name one by its screen, as in '" + std::string(verb) + " " +
                pickingName(*usable.front(), usable) + "'",
            usable.size()};
  }
  // None: the message names what there is instead.
  std::vector<W*> others;
  std::vector<std::string> otherNames;
  for (auto* w : host::FindObjectsOfType<W>(true)) {
    if (!w->usable()) continue;
    others.push_back(w);
    if (std::find(otherNames.begin(), otherNames.end(), w->gameObject().name()) == otherNames.end())
      otherNames.push_back(w->gameObject().name());
  }
  std::string msg = head + "no active, interactable " + kind + " has that name";
  if (!named.empty()) {
    std::vector<std::string> c;
    for (auto* w : named) {
      const host::Canvas* over = host::coveringModal(w->gameObject());
      // The first reason that applies is given: an inactive object is reported as inactive even
      // when it is disabled as well. A covering modal is blamed just when the widget itself is
      // interactable.
      const std::string why = !w->gameObject().activeInHierarchy() ? "inactive"
                              : !w->enabled()                      ? "disabled"
                              : over && w->interactable()          ? "under " + over->gameObject().name()
                                                                   : "not interactable";
      c.push_back(pathOfObject(w->gameObject()) + " is " + why);
    }
    msg += " (" + joined(c, "; ") + ")";
  } else if (suggest) {
    if (std::string meant = suggestion(name, others); !meant.empty()) return {nullptr, msg + "; did you mean " + meant + "?"};
  }
  msg += otherNames.empty() ? std::string("; there is no ") + kind + " to " + toUse
                            : std::string("; ") + kinds + " to " + toUse + ": " + joined(otherNames);
  return {nullptr, msg};
}

}  // namespace

std::string pathOf(const host::Button& b) { return pathOfObject(b.gameObject()); }

// True for a button with nothing on its click but something on both pointer down and pointer up. A
// binding and a listener count alike, and a button with just one of the two pointer events does
// not qualify.
bool actsOnPressAndRelease(const host::Button& b) {
  auto acts = [](const host::UiEvent<>& e) { return e.bindingCount() > 0 || e.listenerCount() > 0; };
  return !acts(b.onClick) && acts(b.onPointerDown) && acts(b.onPointerUp);
}

// Accepts three forms: the bare name, "Screen/Name" and the whole path. For "Shop#2/Buy" the last
// part must be the object's own name and "Shop#2" must equal topName; "Shop/Buy" matches a Buy on
// either of two open Shops.
bool namedAs(const host::GameObject& g, std::string_view name) {
  if (g.name() == name) return true;
  const size_t first = name.find('/'), last = name.rfind('/');
  if (first == std::string_view::npos || name.substr(last + 1) != g.name()) return false;
  const host::GameObject& screen = screenObjectOf(g);
  if (first == last) {  // Screen/Button: the screen by its name (any of several open) or as "Name#k" (that one)
    const std::string_view named = name.substr(0, first);
    // An object that is its own screen is not found below itself. A name with one slash is settled
    // here; the path comparison further down is for two or more.
    return &screen != &g && (named == screen.name() || named == topName(g));
  }
  // The whole path, with or without the "#k" mark.
  std::string plain;
  for (const host::Transform* t = &g.transform(); t; t = t->parent())
    plain = plain.empty() ? t->gameObject().name() : t->gameObject().name() + "/" + plain;
  return name == plain || name == pathOfObject(g);
}

std::vector<ScreenInfo> openScreens() {
  std::vector<ScreenInfo> out;
  for (host::Canvas* c : host::rootCanvases()) {
    ScreenInfo s;
    s.id = c->gameObject().instanceId();
    s.root = c->gameObject().name();
    walk(c->gameObject(), [&](host::GameObject& o) {
      if (host::UiPointer::takesPointer(o)) s.panels.push_back(o.name());
      for (auto& comp : o.components()) {
        host::Component* k = comp.get();
        if (!k->alive()) continue;
        // The chain puts a component into at most one list. Panels are recorded per object, above,
        // so an object with several components is listed as a panel once.
        if (auto* t = dynamic_cast<host::Text*>(k)) {
          if (shown(*t) && !t->text().empty()) s.texts.push_back(t->text());
        } else if (auto* f = dynamic_cast<host::InputField*>(k)) {
          if (shown(*f)) s.inputs.push_back(o.name() + " " + quoted(f->text()));
        } else if (auto* i = dynamic_cast<host::Image*>(k)) {
          if (shown(*i) && i->type() == host::Image::Type::Filled) s.bars.push_back(o.name() + " " + percent(i->fillAmount()));
        } else if (auto* sl = dynamic_cast<host::Slider*>(k)) {
          // A slider with value 30 in the range 20 to 40 reads "50% (30 of 20 to 40)".
          if (shown(*sl))
            s.bars.push_back(o.name() + " " + percent(sl->normalizedValue()) + " (" + host::formatFloat(sl->value()) +
                             " of " + host::formatFloat(sl->minValue()) + " to " + host::formatFloat(sl->maxValue()) + ")");
        } else if (auto* st = dynamic_cast<host::OnScreenStick*>(k)) {
          if (st->shown()) {
            std::string d = o.name();
            if (st->held())
              d += " held at " + host::formatFloat(st->value().x) + " " + host::formatFloat(st->value().y);
            s.sticks.push_back(d);
          }
        } else if (auto* b = dynamic_cast<host::Button*>(k)) {
          // An unusable button is left out here, yet its label still appears among the texts when
          // shown.
          if (b->usable()) {
            std::string d = o.name();
            if (std::string label = labelOf(o); !label.empty()) d += " " + quoted(label);
            s.buttons.push_back(d + (b->pressed() ? " (held)" : ""));
          }
        }
      }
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

// A fresh TextSearch and query have no earlier answer to reuse; a caller that asks repeatedly does
// better to keep both, as the until command does.
bool textVisible(std::string_view fragment) {
  TextSearch::Query query({std::string(fragment)});
  return TextSearch().anyVisible(query);
}

// Works with two caches. The query's answer holds while neither the structure nor a text has
// changed; the text list holds while the structure has not, so a changed score rereads the list
// without gathering it again.
bool TextSearch::anyVisible(Query& q) {
  const uint64_t version = host::Engine::current().structureVersion(), changes = host::TextBase::changes();
  if (q.askedAt_ == version && q.askedChanges_ == changes) return q.answer_;
  if (gathered_ != version) gather();
  q.askedAt_ = version;
  q.askedChanges_ = changes;
  q.answer_ = false;
  for (host::TextBase* t : texts_) {
    const std::string& text = t->text();
    if (!t->alive() || !t->enabled() || text.empty()) continue;
    // One fragment is enough, and case counts. An empty fragment is found in any non-empty text; a
    // query without fragments, as from an until of "|", never matches.
    for (const std::string& f : q.fragments_)
      if (text.find(f) != std::string::npos) return q.answer_ = true;
  }
  return false;
}

// texts_ and roots_ hold plain pointers, so they may be used just while the structure version
// recorded here is current; anyVisible checks that before reading texts_.
void TextSearch::gather() {
  host::Engine& e = host::Engine::current();
  gathered_ = e.structureVersion();
  roots_.clear();
  for (host::Canvas* c : host::rootCanvases()) roots_.push_back(&c->gameObject());
  texts_.clear();
  // Screen texts: those with an open screen's root at or above them.
  e.forEachOfType(
      std::type_index(typeid(host::Text)), &host::detail::isA<host::Text>, false,
      [](void* self, host::Component& c) {
        // The callbacks capture nothing and take their state through the void pointer, here the
        // search itself.
        auto& s = *static_cast<TextSearch*>(self);
        // Climbs from the text towards the root. The break keeps a text below several open roots
        // from being added twice; one under no open screen is left out.
        for (const host::Transform* t = &c.transform(); t; t = t->parent())
          if (std::find(s.roots_.begin(), s.roots_.end(), &t->gameObject()) != s.roots_.end()) {
            s.texts_.push_back(static_cast<host::TextBase*>(&c));
            break;
          }
        return true;
      },
      this);
  e.forEachOfType(
      std::type_index(typeid(host::Text3D)), &host::detail::isA<host::Text3D>, false,
      [](void* self, host::Component& c) {
        static_cast<TextSearch*>(self)->texts_.push_back(static_cast<host::TextBase*>(&c));
        return true;
      },
      this);
}

WidgetLookup<host::Button> findButton(std::string_view name, std::string_view verb) {
  const bool clicking = verb == "click" || verb == "click-if";
  return findUsable<host::Button>(name, verb, "button", "buttons", clicking ? "click" : "press", true);
}

WidgetLookup<host::InputField> findInputField(std::string_view name) {
  return findUsable<host::InputField>(name, "type", "input field", "input fields", "fill", false);
}

WidgetLookup<host::GameObject> findPanel(std::string_view name) {
  // Panels are objects with an event trigger or a behaviour that takes pointer events (a query of its own).
  struct PanelReceivers {};
  struct Found {
    std::string_view name;
    std::vector<host::GameObject*> named;
  } found{name, {}};
  // PanelReceivers is an empty tag whose type index names this query; the predicate with its two
  // casts decides what belongs.
  host::Engine::current().forEachOfType(
      std::type_index(typeid(PanelReceivers)),
      [](const host::Component& c) {
        return dynamic_cast<const host::EventTrigger*>(&c) || dynamic_cast<const host::PointerHandler*>(&c);
      },
      false,
      [](void* ctx, host::Component& c) {
        auto& f = *static_cast<Found*>(ctx);
        host::GameObject& g = c.gameObject();
        // An object with both kinds of receiver is visited once per component. Comparing with the
        // last entry drops the repeat, which relies on one object's components coming in a row.
        if ((f.named.empty() || f.named.back() != &g) && namedAs(g, f.name) && host::UiPointer::takesPointer(g))
          f.named.push_back(&g);
        return true;
      },
      &found);
  const std::vector<host::GameObject*>& named = found.named;
  std::string head = "drag " + host::escaped(name) + ": ";
  if (named.size() == 1) return {named.front(), pathOfObject(*named.front())};
  if (named.size() > 1) {
    std::vector<std::string> c;
    for (auto* g : named) c.push_back(pathOfObject(*g));
    return {nullptr, head + std::to_string(named.size()) + " active panels have that name: " + joined(c, "; ")};
  }
  // None: the panels of the open screens, in their order.
  std::vector<std::string> others;
  for (host::Canvas* c : host::rootCanvases())
    walk(c->gameObject(), [&](host::GameObject& o) {
      if (o.name() != name && host::UiPointer::takesPointer(o) &&
          std::find(others.begin(), others.end(), o.name()) == others.end())
        others.push_back(o.name());
    });
  return {nullptr, head + "no active panel that takes drags has that name" +
                       (others.empty() ? std::string("; there is no panel to drag") : "; panels to drag: " + joined(others))};
}

// The command does not name a stick, so exactly one must be shown; none or several give a message.
WidgetLookup<host::OnScreenStick> findStick() {
  std::vector<host::OnScreenStick*> sticks;
  for (auto* s : host::FindObjectsOfType<host::OnScreenStick>())
    if (s->shown()) sticks.push_back(s);
  if (sticks.size() == 1) return {sticks.front(), pathOfObject(sticks.front()->gameObject())};
  if (sticks.empty()) return {nullptr, "stick: no stick is shown"};
  std::vector<std::string> c;
  for (auto* s : sticks) c.push_back(pathOfObject(s->gameObject()));
  return {nullptr, "stick: " + std::to_string(sticks.size()) + " sticks are shown: " + joined(c, "; ")};
}

std::string describeScreens() {
  std::string out;
  auto screens = openScreens();
  if (screens.empty()) out += "no open screen\n";
  for (auto& s : screens) {
    out += "screen " + s.root + "\n";
    for (auto& t : s.texts) out += "  text " + quoted(t) + "\n";
    for (auto& i : s.inputs) out += "  input " + i + "\n";
    for (auto& b : s.bars) out += "  bar " + b + "\n";
    for (auto& st : s.sticks) out += "  stick " + st + "\n";
    for (auto& b : s.buttons) out += "  button " + b + "\n";
    for (auto& p : s.panels) out += "  panel " + p + "\n";
  }
  // World texts come after the screens, and the section is left out when there are none. The time
  // scale closes the output in either case.
  auto world = worldTexts();
  if (!world.empty()) {
    out += "world\n";
    for (auto& t : world) out += "  text " + quoted(t) + "\n";
  }
  out += "time scale " + host::formatFloat(host::Time::timeScale()) + "\n";
  return out;
}

}  // namespace app

