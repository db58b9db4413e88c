/*
 * Builds the pop-up that unlocks a whole category of items for watched ads, together with the data
 * assets behind it. unlockAllOfferData creates an asset on first request and then hands out the
 * same one, so the pop-up and other callers see each other's changes to it.
 */
#include <memory>

#include "content/menus/extra_screens.h"
#include "content/ui_build.h"
#include "host/ui/ui.h"
#include "services/InAppPopupDialogue.h"

namespace content {

namespace {
using State = InAppPopupDialogue::InAppState;
constexpr int kRequiredAds = 3;  // as the customisation shop's whole-panel grant, whose count it shares

// The enum value is used directly as the table index, so the tables below must follow the order of
// InAppState.
std::shared_ptr<InAppDataCollection> offerData(State s) { return unlockAllOfferData(static_cast<int>(s)); }
}  // namespace

// One data asset per category, shared by every pop-up and the shop (whose counts live under the panel names).
std::shared_ptr<InAppDataCollection> unlockAllOfferData(int category) {
  static std::shared_ptr<InAppDataCollection> data[6];
  // Checked before indexing; a category outside 0 to 5 gives a null pointer, which callers have to
  // expect.
  if (category < 0 || category >= 6) return nullptr;
  auto& d = data[category];
  if (!d) {
    d = std::make_shared<InAppDataCollection>();
    // The names also act as keys for the counts, so respelling one, FootBallPenal included, would
    // cut it off from counts kept under the old name.
    static const char* const names[] = {"ShirtPanel", "ShortPanel", "ShoePanel", "SkinPanel", "FootBallPenal", "Stadiums"};
    static const char* const pictures[] = {"AllKits", "AllShorts", "AllShoes", "AllSkins", "AllBalls", "AllStadiums"};
    d->ItemName = names[category];
    d->InAppImage = host::makeSprite(pictures[category], {256, 256});
    d->InAppTotalRequiredAds = kRequiredAds;
  }
  return d;
}

host::PrefabRef unlockAllTemplate() {
  static host::PrefabRef p = host::makePrefab("InAppPopUp", [](host::GameObject& root) {
    makeModalRoot(root, 15);
    auto& pop = root.AddComponent<InAppPopupDialogue>();
    pop.kitsData = offerData(State::kits);
    pop.ShortsData = offerData(State::shorts);
    pop.ShoesData = offerData(State::shoes);
    pop.skinsData = offerData(State::skins);
    pop.ballsData = offerData(State::balls);
    pop.StadiumData = offerData(State::Stadium);
    pop.uiElement.inAppTitle = &addText(root, "inAppTitle", "UNLOCK ALL");
    pop.uiElement.RewardedText = &addText(root, "RewardedText", "UNLOCK ALL");
    // The icon is a child of itemIcon, while the stadium picture below has an object of its own.
    // The pop-up can therefore swap the two by switching whole objects; it starts with the item
    // shown.
    host::GameObject& item = addChild(root, "itemIcon");
    pop.itemIcon = &item;
    pop.uiElement.inAppIcon = &addChild(item, "inAppIcon").AddComponent<host::Image>();
    host::GameObject& stadium = addChild(root, "stadiumIcon");
    stadium.AddComponent<host::Image>();
    stadium.SetActive(false);
    pop.stadiumIcon = &stadium;
    addText(root, "WatchedTitle", "ADS WATCHED");
    pop.uiElement.watchedAds = &addText(root, "watchedAds", "0");
    addText(root, "Of", "/");
    pop.uiElement.totalRequiredAds = &addText(root, "totalRequiredAds", "0");
    host::Button& watch = addButton(root, "UnlockAllWatchAdButton", "WATCH AD");
    watch.onClick.AddBinding(&root, "OnClick_RewradBtn");
    pop.rewardAdBtn = &watch.gameObject();
    addButton(root, "UnlockAllCloseButton", "CLOSE").onClick.AddBinding(&root, "OnClick_ExitPopUp");
  });
  return p;
}

}  // namespace content
