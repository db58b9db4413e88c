/*
 * Builds the home screen as one shared prefab. Plain buttons come from a table of object name,
 * caption and method on the root, while the three mode buttons are made by modeButton and kept in
 * fields of WelcomeMenuListener. Their click handlers are attached separately afterwards.
 */
#include "content/menus/kickoff_screens.h"
#include "content/menus/screen_parts.h"
#include "host/ui/ui.h"
#include "menus/DoVibrate.h"
#include "menus/WelcomeMenuListener.h"

namespace content {

namespace {
// A mode button whose look follows the ladder: the attention effect first, the lock overlay third.
host::Button& modeButton(host::GameObject& root, const char* name, const char* label, bool locked) {
  // The caller must still bind the click, since this helper builds only the look. The lock overlay
  // is always created and merely shown or hidden, so a button can change state later without being
  // rebuilt.
  host::Button& b = addButton(root, name, label);
  host::GameObject& effect = addChild(b.gameObject(), "Effect");
  effect.AddComponent<host::Image>();
  effect.AddComponent<DoVibrate>();
  // The effect is created after the button's own caption, so it has to be moved to the front; that
  // pushes the caption to second place and leaves the lock third.
  effect.transform().SetSiblingIndex(0);
  effect.SetActive(false);
  host::GameObject& lock = addChild(b.gameObject(), "Lock");
  lock.AddComponent<host::Image>();
  addText(lock, "LockText", "LOCKED");
  lock.SetActive(locked);
  return b;
}
}  // namespace

host::PrefabRef welcomeMenuTemplate() {
  static host::PrefabRef p = host::makePrefab("WelcomeMenu", [](host::GameObject& root) {
    root.setTag("MainMenu");
    makePageRoot(root);
    addText(root, "Title", "FOOTBALL");
    addText(root, "Text", "Choose a mode");
    auto& home = root.AddComponent<WelcomeMenuListener>();
    home.storePagePrefix = "market://details?id=";
    home.videoChannelUrl = "https://video.example.com/football-channel";
    // A material made for this template, named so it can be told apart; the listener shares its
    // ownership.
    home.ButtonMaterial = std::make_shared<host::Material>();
    home.ButtonMaterial->name = "UnlockedMode";
    // The third string must match a method of the listener exactly, as the link is made by name.
    parts::addButtons(root, {
        {"PlayButton", "PLAY", "playButtonClicked"},
        {"QuickMatchButton", "QUICK MATCH", "quickButtonClicked"},
        {"TutorialButton", "TUTORIAL", "TutorialButtonClicked"},
        {"GymButton", "GYM", "PlayerGymButtonClicked"},
        {"CustomizeButton", "CUSTOMIZE", "UniversalPlayerCustomizationClick"},
        {"KitsButton", "KITS", "uniformSelection"},
        {"StadiumButton", "STADIUM", "stadiumSelection"},
        {"TeamButton", "TEAM", "teamSelectionButtonClicked"},
        {"SkillsButton", "SKILLS", "ClickOnUpgrateSkill"},
        {"SettingsButton", "SETTINGS", "settingsButtonClicked"},
        {"ProgressButton", "PROGRESS", "playerProgressButtonClicked"},
        {"AchievementsButton", "ACHIEVEMENTS", "OpenPlayerAchievementMenu"},
        {"FortuneWheelButton", "SPIN", "openFortuneWheel"},
        {"FreeCashButton", "FREE COINS", "Freecash"},
        {"FreeCoinsVideoButton", "WATCH VIDEO +20", "WatchVideoAdsClicked"},
        {"LineUpButton", "LINE-UP", "HomeButtonClicked"},
        {"HomeSoundButton", "MUSIC", "gameSoundOnOff"},
        {"RateUsButton", "RATE US", "RateUsbtnClick"},
        {"StorePageButton", "STORE PAGE", "RateUsButtonClicked"},
        {"VideoChannelButton", "VIDEOS", "youtubeChannelButtonClicked"},
        {"ResetButton", "RESET ALL", "ClearAllPlayerPreference"},
        {"ExitButton", "EXIT", "exitButton"},
    });
    // The name must match the table entry above; if the button is not found, LineUp simply stays
    // unset.
    if (host::Transform* lineUp = root.transform().Find("LineUpButton"))
      home.LineUp = lineUp->gameObject().GetComponent<host::Button>();
    home.Penalty = &modeButton(root, "PenaltyButton", "PENALTY", false);
    home.Penalty->onClick.AddBinding(&root, "PaneltiesButtonClicked");
    // The one mode that starts with its lock overlay showing.
    home.WorldCup = &modeButton(root, "WorldCupButton", "WORLD CUP", true);
    home.WorldCup->onClick.AddBinding(&root, "worldCupButtonClicked");
    home.Challenges = &modeButton(root, "ChallengesButton", "CHALLENGES", false);
    home.Challenges->onClick.AddBinding(&root, "StartTrainingMode");
  });
  return p;
}

}  // namespace content
