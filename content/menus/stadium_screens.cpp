/*
 * Makes three prefabs: two stadium lists and a pitch picker. Both lists go through
 * fillStadiumList, which turns stadiumRows into cards and sets the StadiumList fields that
 * StadiumManager and SelectStadiumeHandler have in common; each template then adds its own
 * buttons. The picker offers numbered grass kinds, and registerStadiumScreenResources stores a
 * picture for each number.
 */
#include <memory>

#include "content/menus/kickoff_screens.h"
#include "content/menus/screen_parts.h"
#include "host/texture.h"
#include "host/ui/ui.h"
#include "menus/SelectStadiumeHandler.h"
#include "menus/StadiumManager.h"
#include "menus/StadiumSelectionMenuListener.h"

namespace content {

namespace {

using W = StadiumDetails::WeatherType;
using D = StadiumDetails::directions;

// The row order is the card order: row 0 becomes button StadiumCard0, row 4 StadiumCard4. The
// table is a static, so the returned reference stays valid after the call.
const std::vector<StadiumDetails>& stadiumRows() {
  static const std::vector<StadiumDetails> rows = {
      {"Harbour Park", 32000, W::Normal, 18.5f, 12, D::East},
      {"Northgate Arena", 45500, W::Mild_Cold, 7, 20, D::North},
      {"Sun Valley Ground", 28000, W::Normal, 26, 8, D::South_East},
      {"Frost Hill Stadium", 51000, W::Extreme_COLD, -6.5f, 31, D::North_West},
      {"Old Mill Lane", 19500, W::Normal, 14, 15, D::West},
  };
  return rows;
}

// Raising this adds a grass button and registers a picture for it in one step, since both loops
// run on it.
constexpr int kGrassKinds = 4;

// One stadium card under content: first child the owned badge, then title, picture, button, lock,
// tick and price.
Cards& addStadiumCard(host::GameObject& content, int index, const std::string& name) {
  host::GameObject& g = addChild(content, name);
  host::GameObject& badge = addChild(g, "OwnedBadge");
  addText(badge, "OwnedText", "OWNED");
  // The badge and the tick start hidden and the lock stays visible, so a fresh card reads as
  // locked and unowned until its state is set.
  badge.SetActive(false);
  auto& card = g.AddComponent<Cards>();
  card.level_TitleText = &addText(g, "Title", name);
  card.levelImage = &addChild(g, "Picture").AddComponent<host::Image>();
  card.level_Button = &addButton(g, "StadiumCard" + std::to_string(index), "CHOOSE");
  host::GameObject& lock = addChild(g, "Lock");
  addText(lock, "LockText", "LOCKED");
  card.level_LockObject = &lock;
  host::GameObject& tick = addChild(g, "Tick");
  tick.SetActive(false);
  card.levelDoneTick = &tick;
  card.hasPrice = true;
  // A child of the lock, not of the card, so hiding the lock hides the price with it.
  card.PriceText = &addText(lock, "Price", "");
  return card;
}

host::GameObject& addMarker(host::GameObject& root) {
  host::GameObject& marker = addChild(root, "SelectedMarker");
  addText(marker, "SelectedText", "SELECTED");
  return marker;
}

// The cards of every stadium under content, the selection marker and the unlock button.
void fillStadiumList(host::GameObject& root, StadiumList& list, host::GameObject& content) {
  list.stadiumSelectionParent = &content;
  for (size_t i = 0; i < stadiumRows().size(); ++i) addStadiumCard(content, static_cast<int>(i), stadiumRows()[i].stadiumName);
  list.SelectedButton = &addMarker(root);
  // Left without a click binding here; selectStadiumTemplate adds its own through
  // list.unlockButton once this function has returned.
  list.unlockButton = &addButton(root, "UnlockStadiumButton", "UNLOCK 200");
}

}  // namespace

host::PrefabRef stadiumSelectionTemplate() {
  static host::PrefabRef p = host::makePrefab("StadiumSelectionMenu", [](host::GameObject& root) {
    makePageRoot(root);
    addText(root, "Title", "STADIUM");
    auto& list = root.AddComponent<StadiumManager>();
    host::GameObject& view = addChild(root, "scroller");
    auto& scroller = view.AddComponent<host::ScrollView>();
    view.GetComponent<host::RectTransform>()->setSizeDelta({600, 400});
    host::GameObject& content = addChild(view, "stadiumSelectionParent");
    // The content is taller than its 400-unit view, which leaves 600 units to scroll. The height
    // is fixed and does not follow the number of stadiums, so more rows may need a larger value.
    content.GetComponent<host::RectTransform>()->setSizeDelta({600, 1000});
    scroller.content = content.GetComponent<host::RectTransform>();
    list.scroller = &scroller;
    // These are the same rows the cards are made from, so card i and stadiumDetails[i] describe
    // one stadium; filtering or sorting one without the other would pair a card with the wrong
    // details.
    list.stadiumDetails = stadiumRows();
    fillStadiumList(root, list, content);
    host::GameObject& details = addChild(root, "Details");
    list.stadiumNameText = &addText(details, "stadiumNameText", "");
    list.capacitytext = &addText(details, "capacitytext", "");
    list.weatherText = &addText(details, "weatherText", "");
    list.temperatureText = &addText(details, "temperatureText", "");
    list.windText = &addText(details, "windText", "");
    list.randomFields = parts::material("Pitch");
    list.stadiumLights = parts::material("Lights");
    list.adBoard = parts::material("AdBoard");
    host::Button& kickOff = addButton(root, "KickOffButton", "KICK OFF");
    kickOff.onClick.AddBinding(&root, "KickOff");
    list.kickOffButton = &kickOff.gameObject();
  });
  return p;
}

host::PrefabRef selectStadiumTemplate() {
  static host::PrefabRef p = host::makePrefab("SelectStadium", [](host::GameObject& root) {
    makePageRoot(root);
    addText(root, "Title", "STADIUM");
    auto& list = root.AddComponent<SelectStadiumeHandler>();
    fillStadiumList(root, list, addChild(root, "stadiumSelectionParent"));
    // Has to follow fillStadiumList, which creates the button and sets list.unlockButton.
    list.unlockButton->onClick.AddBinding(&root, "UnlockStadium");
    host::Button& start = addButton(root, "StartButton", "START");
    start.onClick.AddBinding(&root, "StartGame");
    list.startButton = &start.gameObject();
    host::Button& kickOff = addButton(root, "KickOffButton", "KICK OFF");
    kickOff.onClick.AddBinding(&root, "KickOff");
    list.kickOffButton = &kickOff.gameObject();
  });
  return p;
}

host::PrefabRef grassSelectionTemplate() {
  static host::PrefabRef p = host::makePrefab("GrassSelection", [](host::GameObject& root) {
    makePageRoot(root);
    addText(root, "Title", "PITCH");
    auto& picker = root.AddComponent<StadiumSelectionMenuListener>();
    picker.fieldTexture = &addChild(root, "fieldTexture").AddComponent<host::Image>();
    picker.randomFields = parts::material("Pitch");
    host::GameObject& grass = addChild(root, "Grass");
    for (int n = 1; n <= kGrassKinds; ++n) {
      host::Button& b = addButton(grass, std::to_string(n), "GRASS " + std::to_string(n));
      // The button itself is the argument, and its object name, 1 to 4, carries the grass number.
      b.onClick.AddBinding(&root, "GroundTextureChange", host::Ref<host::GameObject>(&b.gameObject()));
      host::GameObject& marker = addChild(b.gameObject(), "Selected");
      marker.SetActive(false);
      // The marker of grass n is stored at index n - 1, so grass 4 is selectedButtons[3].
      picker.selectedButtons.push_back(&marker);
    }
    addButton(root, "GrassNextButton", "PLAY").onClick.AddBinding(&root, "NextButtonClicked");
    addButton(root, "GrassBackButton", "BACK").onClick.AddBinding(&root, "BackButtonClicked");
  });
  return p;
}

void registerStadiumScreenResources() {
  host::Resources::Register<host::Prefab>("Menus/GrassSelection", grassSelectionTemplate());
  for (int n = 1; n <= kGrassKinds; ++n) {
    const std::string path = "Grass/ground" + std::to_string(n);
    auto texture = host::makeTexture("ground" + std::to_string(n), 1024, 1024);
    // Texture and sprite share one path, Grass/ground2 for n = 2, and are told apart by the type
    // they are registered under. The sprite is made with this same texture object.
    host::Resources::Register<host::Texture>(path, texture);
    host::Resources::Register<host::Sprite>(path, host::makeSprite("ground" + std::to_string(n), {256, 256}, texture));
  }
}

}  // namespace content
