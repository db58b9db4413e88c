/*
 * Makes the rating prompts: a star menu, a dialog registered in two forms, and a screen that
 * carries only a relay component. The menu sends star numbers 1 to 5 on press and release, while
 * the dialog sends the clicked star's object, named 0 to 4. Code shared between the two has to
 * allow for that difference of one.
 */
#include <string>

#include "content/menus/extra_screens.h"
#include "content/ui_build.h"
#include "host/ui/ui.h"
#include "services/NativeAndroidRateDialogListener.h"
#include "services/RateUsMenuListener.h"

namespace content {

namespace {
constexpr int kStars = 5;

// The native-style dialog; its star buttons are named 0 to 4.
host::PrefabRef nativeRateDialog(const char* name) {
  // Not kept in a static as the templates below are: the two registrations need separate prefabs
  // with different names, so each call makes a new one.
  return host::makePrefab(name, [](host::GameObject& root) {
    makeModalRoot(root, 30);
    auto& d = root.AddComponent<NativeAndroidRateDialogListener>();
    d.passiveStar = host::makeSprite("StarPassive", {64, 64});
    d.activeStar = host::makeSprite("StarActive", {64, 64});
    d.title = &addText(root, "title", "");
    addText(root, "Question", "How would you rate us?");
    for (int i = 0; i < kStars; ++i) {
      host::Button& star = addButton(root, std::to_string(i), "*");
      star.onClick.AddBinding(&root, "starsClicked", host::Ref<host::GameObject>(&star.gameObject()));
      // Filled in name order, so the star named 3 is d.stars[3]. The next line uses the image
      // without a check and relies on addButton having put one on the button.
      d.stars.emplace_back(star.GetComponent<host::Image>());
      star.GetComponent<host::Image>()->setSprite(d.passiveStar);
    }
    host::GameObject& final = addChild(root, "finalPanel");
    addText(final, "Thanks", "Thank you! Please rate us in the store.");
    final.SetActive(false);
    d.finalPanel = &final;
    d.rateButton = &addButton(root, "RateInStoreButton", "RATE");
    d.rateButton->onClick.AddBinding(&root, "rateInStoreClicked");
    d.exitButton = &addButton(root, "RateExitButton", "LATER");
    d.exitButton->onClick.AddBinding(&root, "laterBtnClicked");
  });
}
}  // namespace

host::PrefabRef rateTemplate() {
  static host::PrefabRef p = host::makePrefab("RateMenu", [](host::GameObject& root) {
    makeModalRoot(root, 25);
    auto& r = root.AddComponent<RateUsMenuListener>();
    addText(root, "Title", "RATE US");
    addText(root, "Text", "Enjoying the game?");
    // A tap on star n: down picks n stars, up answers.
    for (int n = 1; n <= kStars; ++n) {
      host::Button& star = addButton(root, std::to_string(n), "*");
      star.onPointerDown.AddBinding(&root, "starsClicked", n);
      star.onPointerUp.AddBinding(&root, "PointerUp", n);
      // Star n lands at index n - 1: star 1 at 0, star 5 at 4.
      r.stars.emplace_back(&star.gameObject());
    }
    addButton(root, "RateLaterButton", "LATER").onClick.AddBinding(&root, "LaterButtonClicked");
  });
  return p;
}

// This prefab adds no widgets; beyond the modal root it only carries the component.
host::PrefabRef iosRateRelayTemplate() {
  static host::PrefabRef p = host::makePrefab("NativeRateDialog", [](host::GameObject& root) {
    makeModalRoot(root, 25);
    root.AddComponent<NativeIosRateDialogScript>();
  });
  return p;
}

void registerRatingResources() {
  host::Resources::Register<host::Prefab>(PluginCallbacksTest::kLandscapeDialog,
                                          nativeRateDialog(PluginCallbacksTest::kLandscapeDialog));
  host::Resources::Register<host::Prefab>(PluginCallbacksTest::kPortraitDialog,
                                          nativeRateDialog(PluginCallbacksTest::kPortraitDialog));
}

}  // namespace content
