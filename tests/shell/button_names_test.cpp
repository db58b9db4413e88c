// Every screen the menu factory can create, opened over the header as the game shows it: no two usable
// buttons share a name, and no screen carries a button named as one of the header's own.
#include <algorithm>
#include <string>
#include <vector>

#include "../menus/menus_fixture.h"
#include "button_clashes.h"
#include "app/screen_view.h"
#include "content/scenes.h"
#include "host/log.h"
#include "host/prefs.h"
#include "host/ui/ui.h"
#include "state/GameState.h"

namespace {

struct Opened {
  std::string what;  // the factory field or the resource path
  host::PrefabRef prefab;
};

struct ButtonNames : MenusFixture {
  std::vector<std::string> errors;  // error lines logged while a screen opened or a tap ran
  ButtonNames() {
    content::registerScenes();
    // Scene loads started by a screen land on small stand-ins.
    for (const char* name : {"MainMenuScene", "CutScene", "Football_Match", "PenaltyScene", "Training", "MapScene",
                             "Victory Scene", "EntranceScene", "FreeKickScene", "Environment"}) {
      std::string n = name;
      host::SceneManager::Register(n, -1, [n] { host::GameObject::Create(n + "Object"); });
    }
  }

  std::vector<Opened> everyScreen() const {
    std::vector<Opened> all;
    for (const std::string& field : InstantiateMenuManager::templateNames())
      if (field != "Header_")
        if (auto p = factory->templateNamed(field)) all.push_back({field, p});
    for (const std::string& path : host::Resources::Paths<host::Prefab>())
      all.push_back({path, host::Resources::Load<host::Prefab>(path)});
    std::sort(all.begin(), all.end(), [](const Opened& a, const Opened& b) { return a.what < b.what; });
    return all;
  }

  // Opens the screen (over a fresh header unless it is shown in play, where there is none), lets it start,
  // taps the button at path press when one is given, and returns what clashes; then clears up.
  std::vector<std::string> check(const Opened& s, const std::string& press, std::vector<std::string>* buttons) {
    host::Prefs::reset();
    GameState::ResetStatics();
    host::Log::clear();
    host::Ref<host::GameObject> header = shownInPlay(s.what) ? nullptr : host::Instantiate(factory->Header_);
    frame();
    host::Ref<host::GameObject> root = host::Instantiate(s.prefab);
    for (int i = 0; i < 3; ++i) frame();
    std::string what = s.what;
    if (!press.empty()) {
      what += ", after " + press;
      for (host::Button* b : host::FindObjectsOfType<host::Button>())
        if (b->usable() && app::pathOf(*b) == press) {
          b->Press();
          break;
        }
      for (int i = 0; i < 3; ++i) frame();
    }
    if (buttons)
      for (host::Button* b : host::FindObjectsOfType<host::Button>())
        if (b->usable()) buttons->push_back(app::pathOf(*b));
    std::vector<std::string> found = testutil::buttonClashes(what, root.get());
    for (const host::LogLine& l : host::Log::lines())
      if (l.level == host::LogLevel::Error) errors.push_back(what + ": " + l.text);
    clearScreens(header.get());
    return found;
  }

  // Screens the game opens only in the match and practice scenes, where the header is not loaded.
  static bool shownInPlay(const std::string& what) {
    static const char* const inPlay[] = {"pauseMenu", "matchendQuick", "WCMatchEndMenuManager", "CollectCoins",
                                         "WCMatchCollectCoins", "summaryMenu", "matchendLeague", "UILeagueSummary",
                                         "challengeInGameDialogue"};
    return std::find(std::begin(inPlay), std::end(inPlay), what) != std::end(inPlay);
  }

  void clearScreens(host::GameObject* header) {
    if (header) host::Destroy(header);
    for (host::Canvas* c : host::FindObjectsOfType<host::Canvas>(true))
      if (c->alive() && !c->transform().parent()) host::Destroy(&c->gameObject());
    frame();
  }
};

// Each screen as it opens, and again after each of its buttons (and the header's) is tapped once, so that
// what a tap opens over it is checked with it; neither the opening nor a tap logs an error.
TEST_F(ButtonNames, NoScreenHasTwoUsableButtonsOfOneNameOrTheHeadersOwn) {
  std::vector<std::string> all;
  const std::vector<Opened> screensToOpen = everyScreen();
  ASSERT_GT(screensToOpen.size(), 40u);
  for (const Opened& s : screensToOpen) {
    std::vector<std::string> buttons;
    for (std::string& c : check(s, "", &buttons)) all.push_back(std::move(c));
    for (const std::string& b : buttons)
      for (std::string& c : check(s, b, nullptr)) all.push_back(std::move(c));
  }
  EXPECT_TRUE(all.empty()) << testutil::lines(all);
  EXPECT_TRUE(errors.empty()) << testutil::lines(errors);
}

}  // namespace
