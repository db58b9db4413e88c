/*
 * Fills the menu factory with the templates it makes screens from. Simple screens come from a
 * table of layouts, each turned into a prefab once and then reused; the loading overlay and the
 * no-video alert get builders of their own because they need more than the table can say.
 * fillMenuFactory ties it together: it sets these first, then passes the factory on to the other
 * content modules, each of which adds its own part.
 */
#include "content/menu_templates.h"

#include <map>

#include "content/competitions/after_match_templates.h"
#include "content/competitions/competition_templates.h"
#include "content/cut_scenes.h"
#include "content/ladder_levels.h"
#include "content/modes/practice_screens.h"
#include "content/modes/world_map.h"
#include "content/menus/kickoff_screens.h"
#include "content/menus/extra_screens.h"
#include "content/match/match_rules.h"
#include "content/match/match_scene.h"
#include "content/menus/shop_screens.h"
#include "content/shell/menu_shell_templates.h"
#include "content/texture_tables.h"
#include "content/ui_build.h"
#include "host/engine.h"
#include "host/ui/ui.h"
#include "services/PluginCallBacksManager.h"
#include "shell/InstantiateMenuManager.h"
#include "flow/LoadingMenuManager.h"

namespace content {

// The first entry of a row names the factory field the template goes to, so it must be unique and
// match that field. A trailing false marks an object that is not a screen: its prefab gets no
// canvas root, texts or buttons.
const std::vector<ScreenLayout>& screenLayouts() {
  static const std::vector<ScreenLayout> layouts = {
      {"toast", "Toast", "", {""}, {}},
      {"noAdsMenu", "NoAdsAlert", "NoAdsAlert", {"No video ad available at this time."}, {{"NoAdsOkButton", "OK"}}},
      {"OpenChest", "OpenChest", "", {"CHEST"}, {{"OpenButton", "OPEN"}}},
      {"FreeKickDialog", "FreeKickDialog", "", {"FREE KICK"}, {{"OkButton", "OK"}}},
      {"ChallengeInstruction", "ChallengeInstruction", "", {"CHALLENGE"}, {{"OkButton", "OK"}}},
      {"bomb", "Bomb", "", {}, {}, false},
      {"BombPrintsSprite", "BombPrints", "", {}, {}, false},
      {"coinsSpawner", "CoinsSpawner", "", {}, {}, false},
  };
  return layouts;
}

host::PrefabRef screenTemplate(const ScreenLayout& layout) {
  // Prefabs are kept by field for the life of the program. A second layout with a field already
  // seen would get the first one's prefab, whatever its other values.
  static std::map<std::string, host::PrefabRef> built;
  auto& p = built[layout.field];
  if (!p)
    p = host::makePrefab(layout.root, [layout](host::GameObject& root) {
      if (!layout.tag.empty()) root.setTag(layout.tag);
      if (!layout.screen) return;
      makeScreenRoot(root, 1);
      int i = 0;
      // Only the first text is named "Title"; the rest are all called "Text", so they can't be
      // told apart by name.
      for (auto& t : layout.texts) addText(root, i++ == 0 ? "Title" : "Text", t);
      for (auto& [name, label] : layout.buttons) addButton(root, name, label);
    });
  return p;
}

namespace {

host::PrefabRef loadingOverlay() {
  // Built on the first call and shared afterwards. Its order of 40 puts it above the no-video
  // alert, which sorts at 20.
  static host::PrefabRef p = host::makePrefab("LoadingMenu", [](host::GameObject& root) {
    // Over every screen, dialogs too: nothing is tapped while a scene loads.
    makeModalRoot(root, 40);
    root.AddComponent<LoadingMenuManager>();
    addText(root, "Title", "Loading...");
  });
  return p;
}

// The no-video alert: its OK button closes it.
host::PrefabRef noVideoAlert(const ScreenLayout& layout) {
  // Being static, the prefab keeps the layout of the first call and ignores later ones, which is
  // enough as a single table row leads here. The plain template is built first and then extended.
  static host::PrefabRef p = host::makePrefab(layout.root, [base = screenTemplate(layout)](host::GameObject& root) {
    base->build(root);
    // A dialog over the screens, the header among them.
    auto* canvas = root.GetComponent<host::Canvas>();
    // Relies on the base template having made a Canvas, so the alert's row must stay a screen.
    canvas->sortingOrder = 20;
    canvas->modal = true;
    root.AddComponent<NoVideoAlertDialogManager>();
    // The name must match the button in the layout table: if it isn't found, the alert is still
    // built but its OK button does nothing. The handler is bound by name too, so the compiler
    // won't notice if it is renamed.
    if (host::Transform* ok = root.transform().Find("NoAdsOkButton"))
      if (auto* b = ok->gameObject().GetComponent<host::Button>()) b->onClick.AddBinding(&root, "okButtonClicked");
  });
  return p;
}

}  // namespace

void fillMenuFactory(InstantiateMenuManager& factory) {
  factory.loadingMenu = loadingOverlay();
  // Every row goes to the factory under its own field; only noAdsMenu is swapped for the version
  // with a working button.
  for (const ScreenLayout& layout : screenLayouts())
    factory.setTemplate(layout.field, layout.field == "noAdsMenu" ? noVideoAlert(layout) : screenTemplate(layout));
  fillMatchTemplates(factory);
  fillMatchDialogs(factory);
  factory.cutScenes = cutSceneTable();
  // Copies the levels, so later changes to the factory's list don't reach the ladder's own table.
  factory.mayhemLevels.assign(ladderLevels().begin(), ladderLevels().end());
  fillFactoryPictures(factory);
  fillMenuShell(factory);
  fillKickOffScreens(factory);
  fillExtraScreens(factory);
  fillShopScreens(factory);
  fillPracticeScreens(factory);
  fillWorldMapScreen(factory);
  fillCompetitionScreens(factory);
  fillAfterMatchScreens(factory);
}

}  // namespace content
