/*
 * Builds the world map screen once and shares it as a prefab. A wide content strip inside a scroll
 * view carries two rows of buttons, continents above and numbered countries below, and each of
 * these passes its own object to the listener on the root, which gets the widgets through its
 * fields. A popup, hidden at first, offers play and close.
 */
#include "content/modes/world_map.h"

#include <string>

#include "content/ui_build.h"
#include "host/engine.h"
#include "host/ui/ui.h"
#include "modes/UiWorldMapMenuListener.h"
#include "shell/InstantiateMenuManager.h"

namespace content {

namespace {

constexpr const char* kContinents[] = {"America", "Africa", "Oceania", "Asia", "Europe"};
constexpr int kCountries = 6;

void place(host::GameObject& g, float x, float y) { g.GetComponent<host::RectTransform>()->setAnchoredPosition({x, y}); }

}  // namespace

host::PrefabRef worldMapTemplate() {
  static host::PrefabRef p = host::makePrefab("WorldMap", [](host::GameObject& root) {
    makePageRoot(root);
    auto& map = root.AddComponent<UiWorldMapMenuListener>();
    addText(root, "Title", "WORLD MAP");
    host::GameObject& strip = addChild(root, "Scroller");
    auto& scroll = strip.AddComponent<host::ScrollView>();
    host::GameObject& content = addChild(strip, "Map");
    content.GetComponent<host::RectTransform>()->setSizeDelta({3600, 900});
    scroll.content = content.GetComponent<host::RectTransform>();
    scroll.viewport = strip.GetComponent<host::RectTransform>();
    scroll.setHorizontalNormalizedPosition(0);
    map.scroller = &scroll;

    float x = 0;
    for (const char* continent : kContinents) {
      host::Button& b = addButton(content, continent, host::str(continent));
      // One handler serves the whole row, so the button's object is passed along to tell which was
      // chosen.
      b.onClick.AddBinding(&root, "SelectContinent", host::Ref<host::GameObject>(&b.gameObject()));
      place(b.gameObject(), x, 300);
      x += 400;
    }
    for (int n = 1; n <= kCountries; ++n) {
      host::Button& b = addButton(content, std::to_string(n), std::to_string(n));
      b.onClick.AddBinding(&root, "SelectCountry", host::Ref<host::GameObject>(&b.gameObject()));
      // Country n stands at (n - 1) * 500: 0 for the first, 2500 for the sixth, against a strip
      // width of 3600.
      place(b.gameObject(), static_cast<float>(n - 1) * 500, 0);
      host::GameObject& lock = addChild(b.gameObject(), "Lock" + std::to_string(n));
      addText(lock, "Text", "LOCKED");
      map.teamLocks.emplace_back(&lock);
    }
    // Index 0 is a filler so that entry n lines up with button n: 1 is USA, 6 is Chile. The locks
    // above are added from the first country on, so the lock of country n sits at n - 1. This list
    // and kCountries must grow together.
    map.regionTeams = {"", "USA", "Brazil", "Argentina", "Mexico", "Canada", "Chile"};
    map.limit = kCountries;
    host::GameObject& selected = addChild(content, "Selected");
    addText(selected, "Text", "NEXT");
    map.selectedChallenge = &selected;

    host::GameObject& popup = addChild(root, "DialogPopup");
    map.instructionLabel = &addText(popup, "Instruction", "");
    host::Button& play = addButton(popup, "PlayButton", "PLAY");
    play.onClick.AddBinding(&root, "matchStart");
    map.playButton = &play;
    addButton(popup, "ClosePopupButton", "CLOSE").onClick.AddBinding(&root, "closePopup");
    popup.SetActive(false);
    map.DialogPopup = &popup;

    addButton(root, "WatchVideoButton", "UNLOCK WITH VIDEO").onClick.AddBinding(&root, "watchVideoButton");
    addButton(root, "PromoButton", "MORE GAMES").onClick.AddBinding(&root, "openPromoGame");
    map.promoGamePage = "market://details?id=com.example.freekickstar";
  });
  return p;
}

void fillWorldMapScreen(InstantiateMenuManager& factory) { factory.worldMap = worldMapTemplate(); }

}  // namespace content
