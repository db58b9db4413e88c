/*
 * Builds the header bar as a shared prefab. The listener goes on the root first, and its fields
 * are filled as the flag, labels and buttons are made. Buttons reach the listener by method name,
 * most of them through a table that pairs a name, a label and a method. A hidden effect object
 * holds the coin spawner.
 */
#include "content/shell/menu_shell_templates.h"
#include "content/ui_build.h"
#include "host/ui/ui.h"
#include "menus/RoyalCollectingController.h"
#include "shell/HeaderMenuListener.h"

namespace content {

host::PrefabRef headerTemplate() {
  static host::PrefabRef p = host::makePrefab("Header", [](host::GameObject& root) {
    root.setTag("Header");
    makeScreenRoot(root, 5);
    auto& header = root.AddComponent<HeaderMenuListener>();

    host::GameObject& flag = addChild(root, "flag");
    header.flag = &flag.AddComponent<host::Image>();
    header.playerName = &addText(root, "playerName", "");
    header.coinsLabel = &addText(root, "coinsLabel", "0");
    host::GameObject& coinPosition = addChild(root, "coinPosition");
    coinPosition.transform().setLocalPosition({820, 480, 0});
    header.coinPosition = &coinPosition.transform();

    host::Button& back = addButton(root, "BackButton", "BACK");
    // No click is bound here; the listener receives the button through this field.
    header.BackButton = &back;
    host::Button& sound = addButton(root, "SoundButton", "SOUND");
    sound.onClick.AddBinding(&root, "gameSoundOnOff");
    header.soundButtonImage = sound.GetComponent<host::Image>();
    header.soundOnSprite = host::makeSprite("SoundOn", {64, 64});
    header.soundOffSprite = host::makeSprite("SoundOff", {64, 64});

    struct Entry {
      const char* name;
      const char* label;
      const char* method;
    };
    // Adding a row is enough for a new button; its method must name a handler on the root object.
    const Entry buttons[] = {
        {"HomeButton", "HOME", "homeButtonClicked"},
        {"HeaderSettingsButton", "SETTINGS", "settingsButtonClicked"},
        {"EditPlayerButton", "PLAYER", "EditPlayerButtonClicked"},
        {"EarnCoinsButton", "EARN COINS", "EarnCoinsMenu"},
        {"ProfileButton", "PROFILE", "updateProfileButtonClicked"},
        {"FreeCoinsButton", "+", "freeCoinsButtonClicked"},
        {"MoreGamesButton", "MORE GAMES", "moreGamesButtonClicked"},
        {"ChangeTeamButton", "CHANGE TEAM", "ChangeTeam"},
    };
    for (const Entry& b : buttons) addButton(root, b.name, b.label).onClick.AddBinding(&root, b.method);
    // Depends on the table row of the same name: rename the two together, as the result of Find is
    // dereferenced directly.
    header.ChangeTeamButton = root.transform().Find("ChangeTeamButton")->gameObject().GetComponent<host::Button>();

    // The coin effect, switched on by the coin animation while coins fly.
    host::GameObject& fx = addChild(root, "CoinFx");
    host::GameObject& spawner = addChild(fx, "coinSpawner");
    auto& coins = spawner.AddComponent<RoyalCollectingController>();
    coins.itemPrefab = flyingCoinTemplate();
    header.coinSpawner = &spawner;
    fx.SetActive(false);
  });
  return p;
}

}  // namespace content
