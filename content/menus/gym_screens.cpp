/*
 * Builds the gym and the skill-upgrade screen, each as one shared prefab. Both get their three
 * skill rows from skillRows, which fills the fields of the TeamSkillUpgrades part of whichever
 * screen component it is given. The gym adds a scrolling grid of team flags, sized from the team
 * list as it stands when the template is built.
 */
#include "content/menus/shop_screens.h"
#include "content/ui_build.h"
#include "host/animation/legacy_animation.h"
#include "host/ui/ui.h"
#include "menus/UiPlayerGymMenuScript.h"
#include "menus/UpgrateSkils.h"
#include "state/ControllerScript.h"

namespace content {

namespace {

// The three skill rows: value, bar, price and the plus button bound to the step.
void skillRows(host::GameObject& root, TeamSkillUpgrades& screen) {
  // The member pointers name the fields that receive a row's widgets. The step string is the
  // method that the plus button calls.
  struct Row {
    const char* label;
    const char* plus;
    const char* step;
    host::Ref<host::Text> TeamSkillUpgrades::*value;
    host::Ref<host::Image> TeamSkillUpgrades::*bar;
    host::Ref<host::Text> TeamSkillUpgrades::*price;
    host::Ref<host::GameObject> TeamSkillUpgrades::*control;
  };
  // Labels and fields differ in name: the SPEED row shows the stamina value and price, and ATTACK
  // shows strength. Follow the fields, not the captions, when changing a row.
  const Row rows[] = {
      {"SPEED", "addSpeed", "increaseStaminaButton", &TeamSkillUpgrades::player_current_staminaValue,
       &TeamSkillUpgrades::Speed, &TeamSkillUpgrades::buyStaminaLabel, &TeamSkillUpgrades::addSpeed},
      {"ATTACK", "addAttack", "increaseStrengthButton", &TeamSkillUpgrades::player_current_strengthValue,
       &TeamSkillUpgrades::Attack, &TeamSkillUpgrades::buyStrengthLabel, &TeamSkillUpgrades::addAttack},
      {"KICK", "addPower", "increaseKickButton", &TeamSkillUpgrades::player_current_kickValue,
       &TeamSkillUpgrades::Power, &TeamSkillUpgrades::buyKickLabel, &TeamSkillUpgrades::addPower},
  };
  host::GameObject& skills = addChild(root, "Skills");
  for (const Row& r : rows) {
    host::GameObject& row = addChild(skills, r.label);
    addText(row, "Label", r.label);
    screen.*r.value = &addText(row, "Value", "");
    screen.*r.bar = &addChild(row, "Bar").AddComponent<host::Image>();
    screen.*r.price = &addText(row, "Price", "");
    host::Button& plus = addButton(row, r.plus, "+");
    // The handler is looked up on the root, so the screen component has to sit on the same object
    // that is passed as root.
    plus.onClick.AddBinding(&root, r.step);
    screen.*r.control = &plus.gameObject();
  }
}

}  // namespace

host::PrefabRef gymTemplate() {
  static host::PrefabRef p = host::makePrefab("GymMenu", [](host::GameObject& root) {
    makePageRoot(root);
    addText(root, "Title", "GYM");
    auto& gym = root.AddComponent<UiPlayerGymMenuScript>();
    skillRows(root, gym);

    host::GameObject& grid = addChild(root, "Flags");
    grid.GetComponent<host::RectTransform>()->setSizeDelta({600, 400});
    auto& scroll = grid.AddComponent<host::ScrollView>();
    host::GameObject& viewport = addChild(grid, "Viewport");
    viewport.GetComponent<host::RectTransform>()->setSizeDelta({600, 400});
    host::GameObject& content = addChild(viewport, "Content");
    content.AddComponent<host::Animation>();
    const int count = static_cast<int>(ControllerScript::getArrayOfTopInternationalTeams.size());
    // Rounds up to whole rows of four flags: 10 teams give (10 + 3) / 4 = 3 rows and a height of
    // 300, and no teams give 0.
    placeRow(content, 600, 100.f * static_cast<float>((count + 3) / 4), 0);
    scroll.viewport = viewport.GetComponent<host::RectTransform>();
    scroll.content = content.GetComponent<host::RectTransform>();
    for (int j = 0; j < count; ++j) {
      host::Button& flag = addButton(content, "Flag" + std::to_string(j), "");
      // The flag passes itself, so SelectCountry can tell which one was pressed.
      flag.onClick.AddBinding(&root, "SelectCountry", host::Ref<host::GameObject>(&flag.gameObject()));
      // Pushed in loop order, which makes the index in countryFlag the index of the team.
      gym.countryFlag.push_back(&flag.gameObject());
    }
    host::GameObject& marker = addChild(content, "Current");
    addText(marker, "Text", "PLAYING");
    host::GameObject& hint = addChild(root, "NextMenuHint");
    hint.AddComponent<host::Animation>();
    addButton(root, "GymBackButton", "BACK").onClick.AddBinding(&root, "BackButtonClicked");

    gym.Current = &marker;
    gym.nextMenuAnimation = &hint;
    gym.scrolRect = &scroll;
    gym.ScrolValue = 0;
  });
  return p;
}

// The smaller screen: a title and the skill rows, without flags or a back button of its own.
host::PrefabRef skillUpgradesTemplate() {
  static host::PrefabRef p = host::makePrefab("UpgrateSkill", [](host::GameObject& root) {
    makePageRoot(root);
    addText(root, "Title", "SKILLS");
    skillRows(root, root.AddComponent<UpgrateSkils>());
  });
  return p;
}

}  // namespace content
