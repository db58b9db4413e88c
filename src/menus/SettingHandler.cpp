/*
 * Drives the settings screen: the sound switch, the choice of a language and the counter of
 * watched ads. The constructor names the handlers that can be called from the UI. While enabled,
 * the screen listens to the ad controller's reward and cancel events, so a press on the ad button
 * only asks for an ad, and the counting happens later in Get1000Coin. The language list shares one
 * marker object, which moves under the button of the chosen language.
 */
#include "menus/SettingHandler.h"

#include <string>

#include "host/engine.h"
#include "host/log.h"
#include "host/prefs.h"
#include "host/ui/rect_transform.h"
#include "services/AdConstants.h"
#include "services/AdController.h"
#include "shell/InstantiateMenuManager.h"
#include "state/ControllerScript.h"
#include "state/GameConstants.h"
#include "state/PrefKeys.h"
#include "shell/Screens.h"

using host::Log;
using host::Prefs;

namespace {
constexpr std::string_view kWatchKey = "watch";

// The first text under the button other than the marker: its visible label.
host::Text* labelOf(host::GameObject& button, const host::Transform* marker) {
  // Once placed, the marker is the first child, so it is skipped by identity rather than by
  // position.
  for (host::Transform* child : button.transform().children()) {
    if (child == marker) continue;
    if (auto* t = child->gameObject().GetComponentInChildren<host::Text>(true)) return t;
  }
  return nullptr;
}
}  // namespace

SettingHandler::SettingHandler() {
  exposeMethod("gameSoundOnOff", [this] { gameSoundOnOff(); });
  exposeMethod("WatchAdd", [this] { WatchAdd(); });
  exposeMethod("OpenLanguagePenal", [this] { OpenLanguagePenal(); });
  exposeMethod("CloseLanguagePenal", [this] { CloseLanguagePenal(); });
  exposeMethod("BackButtonClicked", [this] { BackButtonClicked(); });
  exposeMethod("SetLanguage", [this](const host::MethodArg& a) {
    // A call with another kind of argument is ignored.
    if (auto* g = std::get_if<host::Ref<host::GameObject>>(&a)) SetLanguage(g->get());
  });
}

// OnDisable drops both listeners again, so the events do not call a disabled screen.
void SettingHandler::OnEnable() {
  AdController::gaveRewardMethod.add(this, &SettingHandler::Get1000Coin);
  AdController::cancelRewardedAdMethod.add(this, &SettingHandler::OnCancelReward);
}

void SettingHandler::OnDisable() {
  AdController::gaveRewardMethod.remove(this, &SettingHandler::Get1000Coin);
  AdController::cancelRewardedAdMethod.remove(this, &SettingHandler::OnCancelReward);
}

void SettingHandler::Start() {
  currentAd = Prefs::GetInt(kWatchKey, 0);
  if (currentadText) currentadText->setText(std::to_string(currentAd));
  bool sound = ControllerScript::isSoundOn();
  if (on) on->SetActive(sound);
  if (off) off->SetActive(!sound);
  if (auto* f = InstantiateMenuManager::mInstance.get()) f->HideBackButton();
  GettingLanguage();
}

void SettingHandler::placeMarker(host::GameObject& button) {
  if (!SelectedLanguage) return;
  SelectedLanguage->SetParent(&button.transform(), false);
  SelectedLanguage->SetAsFirstSibling();
  // A UI transform is zeroed on its anchored position, a plain one on its local position.
  if (auto* r = SelectedLanguage->GetComponent<host::RectTransform>()) r->setAnchoredPosition({0, 0});
  else SelectedLanguage->setLocalPosition({0, 0, 0});
}

// Matches the stored language against the button names. CurrentName first gets the general text,
// which stands when no button matches or the matching one has no label.
void SettingHandler::GettingLanguage() {
  currentLanguage_ = GameConstants::GetLanguage();
  if (CurrentName) CurrentName->setText(GameConstants::GetLanguageText());
  for (auto& ref : Languages) {
    host::GameObject* button = ref.get();
    if (!button || button->name() != currentLanguage_) continue;
    placeMarker(*button);
    if (host::Text* label = labelOf(*button, SelectedLanguage.get()); label && CurrentName)
      CurrentName->setText(label->text());
  }
}

void SettingHandler::gameSoundOnOff() {
  // The new state is the opposite of the stored one, so both icons follow the setting and not
  // their own visibility.
  bool sound = !ControllerScript::isSoundOn();
  if (on) on->SetActive(sound);
  if (off) off->SetActive(!sound);
  ControllerScript::toggleSoundOnOff(sound);
}

void SettingHandler::WatchAdd() {
  if (auto* ads = AdController::instance.get()) ads->ShowAd(AdController::AdType::REWARDED);
}

void SettingHandler::Get1000Coin() {
  // The flag stands for one watched ad. Clearing it below makes that ad count once, even if the
  // event fires again.
  if (!AdConstants::sawRewarded) return;
  AdController::cancelRewardedAdMethod.remove(this, &SettingHandler::OnCancelReward);
  AdConstants::sawRewarded = false;
  ++currentAd;
  Prefs::SetInt(kWatchKey, currentAd);
  // With the default total of 3, a count of 2 rises to 3, pays the reward and goes back to 0,
  // which is stored and shown.
  if (currentAd >= totalAds) {
    if (auto* f = InstantiateMenuManager::mInstance.get())
      f->ShowAndDragCoins(kReward, spawner.get(), nullptr, {}, false, false, "settings ad reward");
    else Log::Warning("Settings: no menu factory to pay the ad reward");
    currentAd = 0;
    Prefs::SetInt(kWatchKey, 0);
  }
  if (currentadText) currentadText->setText(std::to_string(currentAd));
}

void SettingHandler::OnCancelReward() {
  AdController::gaveRewardMethod.remove(this, &SettingHandler::Get1000Coin);
  AdController::cancelRewardedAdMethod.remove(this, &SettingHandler::OnCancelReward);
}

void SettingHandler::SetLanguage(host::GameObject* button) {
  if (!button) return;
  currentLanguage_ = button->name();
  if (currentLanguage_ == GameConstants::GetLanguage()) return;
  if (host::Text* label = labelOf(*button, SelectedLanguage.get()); label && CurrentName)
    CurrentName->setText(label->text());
  placeMarker(*button);
  // Before the language, whose store saves both.
  Prefs::SetInt(keys::languageSet, 1);
  GameConstants::SetLanguageInGameConstant(currentLanguage_);
}

void SettingHandler::OpenLanguagePenal() {
  if (SettingPenal) SettingPenal->SetActive(false);
  if (LanguagePenal) LanguagePenal->SetActive(true);
}

void SettingHandler::CloseLanguagePenal() {
  if (SettingPenal) SettingPenal->SetActive(true);
  if (LanguagePenal) LanguagePenal->SetActive(false);
}

void SettingHandler::BackButtonClicked() {
  AdController::cancelRewardedAdMethod.remove(this, &SettingHandler::OnCancelReward);
  // The welcome menu opens before this screen's root is destroyed; without a factory or template
  // the screen just closes.
  if (auto* f = InstantiateMenuManager::mInstance.get(); f && f->welcomeMenu) screens::open(f->welcomeMenu);
  host::Destroy(&transform().root().gameObject());
}
