// The console's text search, which answers from what it gathered until something shown changes: after every kind
// of change it answers as a fresh look at the screens does.
#include <gtest/gtest.h>

#include <functional>

#include "app/screen_view.h"
#include "host/engine.h"
#include "host/ui/ui.h"

namespace {

// Every object made here hangs under its parent from the start, so whether its text counts as
// shown depends on the parents above it as well as on itself.
host::GameObject& child(host::GameObject& parent, const char* name) {
  host::GameObject* g = host::GameObject::Create(name, &parent.transform());
  g->AddComponent<host::RectTransform>();
  return *g;
}

TEST(TextSearch, AnswersAsAFreshLookAfterEveryChangeOfWhatIsShown) {
  host::Engine e;
  host::GameObject& screen = *host::GameObject::Create("Screen");
  screen.AddComponent<host::RectTransform>();
  host::Canvas& canvas = screen.AddComponent<host::Canvas>();
  host::GameObject& panel = child(screen, "Panel");
  host::Text& label = child(panel, "Label").AddComponent<host::Text>();
  label.setText("Kick-off");
  // This object has no canvas above it, so its GOAL must never be found. The first case expects
  // false although this text is there, and the label later counts as gone while it is parented
  // here.
  host::GameObject& loose = *host::GameObject::Create("Loose");
  host::Text& offScreen = loose.AddComponent<host::Text>();
  offScreen.setText("GOAL outside any screen");
  host::Text3D& world = host::GameObject::Create("Board")->AddComponent<host::Text3D>();
  e.step(1.0 / 60);

  // One search serves all the cases, so what it gathered for one case is still there when the next
  // change comes. A new search for each case would have nothing stale to answer from.
  app::TextSearch search;
  // Nothing is never shown, so the second query can only succeed through its other word.
  app::TextSearch::Query goal({"GOAL"}), several({"Nothing", "GOAL"});
  struct Case {
    const char* change;
    std::function<void()> apply;
    bool found;
  };
  // The cases build on each other and their order matters: found is the answer after all changes
  // so far. The world text, for example, is the only match because the label was set to Half time
  // just before.
  const Case cases[] = {
      {"nothing shows it", [] {}, false},
      {"the label says it", [&] { label.setText("GOAL!"); }, true},
      {"the label is switched off", [&] { label.setEnabled(false); }, false},
      {"and on again", [&] { label.setEnabled(true); }, true},
      {"its panel is hidden", [&] { panel.SetActive(false); }, false},
      {"and shown", [&] { panel.SetActive(true); }, true},
      {"the screen's canvas is switched off", [&] { canvas.setEnabled(false); }, false},
      {"and on", [&] { canvas.setEnabled(true); }, true},
      {"the label moves off the screen", [&] { label.transform().SetParent(&loose.transform()); }, false},
      {"and back", [&] { label.transform().SetParent(&panel.transform()); }, true},
      {"the label says something else", [&] { label.setText("Half time"); }, false},
      {"a world text says it", [&] { world.setText("GOAL"); }, true},
      {"the world text goes", [&] { host::Destroy(&world.gameObject()); }, false},
      {"a new text on the screen says it", [&] { child(panel, "New").AddComponent<host::Text>().setText("GOAL"); }, true},
      {"the new text is destroyed",
       [&] { host::Destroy(panel.transform().Find("New")->gameObject().GetComponent<host::Text>()); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    // No engine step follows the change, so even a destroyed text must be gone from the answers at
    // once.
    c.apply();
    EXPECT_EQ(app::textVisible("GOAL"), c.found) << "a fresh look";
    EXPECT_EQ(search.anyVisible(goal), c.found);
    EXPECT_EQ(search.anyVisible(several), c.found) << "any of several";
  }
}

}  // namespace
