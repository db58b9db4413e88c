/*
 * Opens a rating dialog on the ad service's review event and handles the answer. RateEvent picks a
 * template by screen orientation, unless a dialog is already registered in the static current,
 * which Awake sets and OnDestroy clears. Start pauses the game and locks the rate button until
 * starsClicked accepts a star. Both ways out, rating and later, end in laterBtnClicked, which
 * resumes the game and destroys the dialog.
 */
#include "services/NativeAndroidRateDialogListener.h"

#include "host/application.h"
#include "host/engine.h"
#include "host/log.h"
#include "host/scene.h"
#include "services/AdConstants.h"
#include "services/AdController.h"
#include "services/InappReviewManager.h"
#include "services/RateUsMenuListener.h"
#include "shell/Screens.h"

using host::Log;

host::Ref<NativeAndroidRateDialogListener> NativeAndroidRateDialogListener::current;

NativeAndroidRateDialogListener::NativeAndroidRateDialogListener() {
  // An argument that is not a game object is ignored.
  exposeMethod("starsClicked", [this](const host::MethodArg& a) {
    if (auto* g = std::get_if<host::Ref<host::GameObject>>(&a)) starsClicked(g->get());
  });
  exposeMethod("rateInStoreClicked", [this] { rateInStoreClicked(); });
  exposeMethod("laterBtnClicked", [this] { laterBtnClicked(); });
}

void NativeAndroidRateDialogListener::Awake() { current = this; }

void NativeAndroidRateDialogListener::Start() {
  host::Time::setTimeScale(0);
  if (rateButton) rateButton->setInteractable(false);
  if (title) title->setText("Enjoying " + host::Application::productName());
}

// Gone without its own close (a scene load): the game must not stay paused.
void NativeAndroidRateDialogListener::OnDestroy() {
  if (!closed_) host::Time::setTimeScale(1);
  // Cleared only while it still points here, so a late destroy cannot drop a newer dialog's
  // registration.
  if (current.get() == this) current = nullptr;
}

void NativeAndroidRateDialogListener::starsClicked(host::GameObject* star) {
  if (!star) return;
  std::optional<int> n = RateUsMenuListener::numberOf(star->name());
  if (!n) {
    Log::Warning("Rating star \"" + star->name() + "\" is not named by a number; ignored");
    return;
  }
  index = *n;
  // index counts from 0 like the loop: index 2 lights stars[0] to stars[2] and sets the rest
  // passive. Index 3 is the lowest that opens finalPanel.
  for (int i = 0; i < static_cast<int>(stars.size()); ++i)
    if (host::Image* image = stars[i].get()) image->setSprite(i <= index ? activeStar : passiveStar);
  if (rateButton) rateButton->setInteractable(true);
  if (index >= 3 && finalPanel) finalPanel->SetActive(true);
}

void NativeAndroidRateDialogListener::rateInStoreClicked() {
  // A lower index closes the dialog without recording a rating.
  if (index >= 3) {
    if (auto* ads = AdController::instance.get())
      if (auto* review = ads->GetComponent<InappReviewManager>()) review->showRateMenu();
    AdConstants::userHasRatedApp();
  }
  laterBtnClicked();
}

void NativeAndroidRateDialogListener::laterBtnClicked() {
  host::Time::setTimeScale(1);
  // Tells OnDestroy that time was already resumed, so it leaves alone any time scale set since.
  closed_ = true;
  host::Destroy(&transform().root().gameObject());
}

void PluginCallbacksTest::OnEnable() { AdController::reviewDialogMethod.add(this, &PluginCallbacksTest::RateEvent); }
void PluginCallbacksTest::OnDisable() {
  AdController::reviewDialogMethod.remove(this, &PluginCallbacksTest::RateEvent);
}

void PluginCallbacksTest::RateEvent() {
  if (!AdConstants::shouldDisplayRateMenu()) return;
  Log::Debug("Rate event called");
  if (NativeAndroidRateDialogListener::current) return;  // one dialog at a time
  auto o = host::Application::orientation();
  // Orientations other than these two take the landscape template.
  bool portrait = o == host::ScreenOrientation::Portrait || o == host::ScreenOrientation::PortraitUpsideDown;
  host::PrefabRef dialog = host::Resources::Load<host::Prefab>(portrait ? kPortraitDialog : kLandscapeDialog);
  if (!dialog) {
    Log::Warning("No native rating dialog template");
    return;
  }
  screens::open(dialog);
  // Reached only after a dialog was opened; the early returns above leave the native banner in
  // place.
  if (auto* ads = AdController::instance.get()) ads->DestroyBannerAd(AdController::BannerAdTypes::NATIVE);
}
