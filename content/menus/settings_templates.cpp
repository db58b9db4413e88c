/*
 * Makes two settings prefabs and registers the second, together with the on and off sound
 * pictures, under resource paths. The first covers sound, match length, team, tutorial and reset
 * and is served by SettingsMenuListener; the second covers sound, an ad reward and a language list
 * and is served by SettingHandler. Buttons that send no argument go through bound, which ties a
 * click to a method name on the root. The reset warning and the language list are built in full
 * and then switched off.
 */
#include "content/menus/extra_screens.h"
#include "content/ui_build.h"
#include "host/ui/ui.h"
#include "menus/SettingHandler.h"
#include "menus/SettingsMenuListener.h"

namespace content {

namespace {
host::SpriteRef soundSprite(bool on) {
  static host::SpriteRef onSprite = host::makeSprite("Btn_ON", {96, 96});
  static host::SpriteRef offSprite = host::makeSprite("Btn_OFF", {96, 96});
  return on ? onSprite : offSprite;
}

// Returns the button it was given, so a call can be wrapped around addButton and its result stored
// or ignored.
host::Button& bound(host::Button& b, host::GameObject& root, const char* method) {
  b.onClick.AddBinding(&root, method);
  return b;
}

// name doubles as the button's object name, and that object is what SetLanguage receives: the
// button labelled FRANÇAIS arrives as French. A label can be reworded freely, while a name works
// as a key.
struct Language {
  const char* name;   // as the localisation knows it
  const char* label;  // shown on the button
};
constexpr Language kLanguages[] = {{"English", "ENGLISH"}, {"French", "FRANÇAIS"}, {"Spanish", "ESPAÑOL"}};
}  // namespace

host::PrefabRef settingsTemplate() {
  static host::PrefabRef p = host::makePrefab("SettingMenu", [](host::GameObject& root) {
    root.setTag("settingMenu");
    makeModalRoot(root, 8);
    auto& s = root.AddComponent<SettingsMenuListener>();
    addText(root, "Title", "SETTINGS");
    host::Button& sound = bound(addButton(root, "SettingsSoundButton", "SOUND"), root, "gameSoundOnOff");
    // The field takes the button's image rather than the button, which lets the listener change
    // its sprite.
    s.soundButton = sound.GetComponent<host::Image>();
    addText(root, "MatchLengthTitle", "MATCH LENGTH (MIN)");
    bound(addButton(root, "TimeDownButton", "-"), root, "decreaseTime");
    s.timeLabel = &addText(root, "timeLabel", "3");
    bound(addButton(root, "TimeUpButton", "+"), root, "increaseTime");
    bound(addButton(root, "SettingsTeamButton", "TEAM"), root, "teamSelectionButtonClicked");
    bound(addButton(root, "SettingsTutorialButton", "TUTORIAL"), root, "showTutorialButton");
    bound(addButton(root, "SettingsMoreGamesButton", "MORE GAMES"), root, "moreGamesButtonClicked");
    bound(addButton(root, "SettingsResetButton", "RESET"), root, "clearAllProgress");
    bound(addButton(root, "SettingsCloseButton", "CLOSE"), root, "closeButtonClicked");
    host::GameObject& warning = addChild(root, "resetWarning");
    s.resetWarning = &warning;
    s.resetWarningLabel = &addText(warning, "resetWarningLabel", "");
    // This is the same method the RESET button calls, and no argument tells the two clicks apart,
    // so clearAllProgress has to go by state, such as whether the warning is showing.
    host::Button& ok = bound(addButton(warning, "ResetNowButton", ""), root, "clearAllProgress");
    // The button is made with an empty label; its text child is passed on so the listener can
    // write the wording.
    s.okLabel = ok.GetComponentInChildren<host::Text>();
    warning.SetActive(false);
    s.flag = &addChild(root, "flag").AddComponent<host::Image>();
  });
  return p;
}

host::PrefabRef languageSettingsTemplate() {
  static host::PrefabRef p = host::makePrefab("LanguageSettings", [](host::GameObject& root) {
    makeModalRoot(root, 8);
    auto& s = root.AddComponent<SettingHandler>();
    s.totalAds = 3;
    addText(root, "Title", "SETTINGS");
    host::GameObject& settings = addChild(root, "SettingPenal");
    s.SettingPenal = &settings;
    // Both sound buttons call the same method without an argument, so the handler has to know the
    // current sound state itself.
    s.on = &bound(addButton(settings, "SoundOnButton", "SOUND ON"), root, "gameSoundOnOff").gameObject();
    s.off = &bound(addButton(settings, "SoundOffButton", "SOUND OFF"), root, "gameSoundOnOff").gameObject();
    addText(settings, "AdRewardTitle", "WATCH ADS FOR 1000 COINS");
    s.currentadText = &addText(settings, "currentadText", "0");
    host::GameObject& spawner = addChild(settings, "spawner");
    s.spawner = &spawner.transform();
    bound(addButton(settings, "SettingsWatchAdButton", "WATCH AD"), root, "WatchAdd");
    s.CurrentName = &addText(settings, "CurrentName", "");
    bound(addButton(settings, "LanguageButton", "LANGUAGE"), root, "OpenLanguagePenal");
    bound(addButton(settings, "LanguageBackButton", "BACK"), root, "BackButtonClicked");

    host::GameObject& languages = addChild(root, "LanguagePenal");
    s.LanguagePenal = &languages;
    host::GameObject& marker = addChild(languages, "SelectedLanguage");
    marker.AddComponent<host::Image>();
    s.SelectedLanguage = &marker.transform();
    for (const Language& l : kLanguages) {
      host::Button& b = addButton(languages, l.name, l.label);
      b.onClick.AddBinding(&root, "SetLanguage", host::Ref<host::GameObject>(&b.gameObject()));
      s.Languages.emplace_back(&b.gameObject());
    }
    bound(addButton(languages, "CloseLanguageButton", "CLOSE"), root, "CloseLanguagePenal");
    // Switched off last, after the marker and the language buttons have been created and stored,
    // so the screen opens on the settings panel.
    languages.SetActive(false);
  });
  return p;
}

void registerSettingsResources() {
  host::Resources::Register<host::Sprite>("SoundButton/Btn_ON", soundSprite(true));
  host::Resources::Register<host::Sprite>("SoundButton/Btn_OFF", soundSprite(false));
  host::Resources::Register<host::Prefab>("Menus/LanguageSettings", languageSettingsTemplate());
}

}  // namespace content
