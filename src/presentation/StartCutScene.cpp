/*
 * Sets up a cut scene as it starts: sound, the HUD's removal before an end-of-game scene, and a
 * skip button that a coroutine shows after a delay and later hides. Skipping pauses the director
 * and activates endCutSceneObject.
 */
#include "presentation/StartCutScene.h"

#include "host/engine.h"
#include "host/prefs.h"
#include "host/ui/button.h"
#include "presentation/EndGamePlsyCutScene.h"
#include "presentation/HudButtonListener.h"
#include "state/PrefKeys.h"
#include "sound/SoundEffectManager.h"

host::Ref<StartCutScene> StartCutScene::instance;

StartCutScene::StartCutScene() {
  exposeMethod("SkipCutScene", [this] { SkipCutScene(); });
  exposeMethod("OnOffSound", [this](const host::MethodArg& a) {
    // An argument that is not an int counts as off and mutes the sources.
    const int* on = std::get_if<int>(&a);
    OnOffSound(on && *on != 0);
  });
}

void StartCutScene::Awake() {
  if (!instance) instance = this;
}

void StartCutScene::Start() {
  if (auto* sound = SoundEffectManager::mInstance.get()) sound->stopFinalTimeSound();
  // Hidden until the coroutine shows it; with isNotSkipable set, the coroutine never starts.
  if (skipButton) skipButton->gameObject().SetActive(false);
  if (!SourcesinScene.empty()) OnOffSound(host::Prefs::GetInt(keys::soundEnabled, 1) == 1);
  if (auto* end = endCutSceneObject ? endCutSceneObject->GetComponent<EndGamePlsyCutScene>() : nullptr;
      end && end->isGameEndCutScene) {
    // The sprint button is released before the HUD goes, since it could not be let go on a
    // destroyed HUD.
    if (HudButtonListener* hud = HudButtonListener::share.get()) hud->sprintButtonReleased();
    if (host::GameObject* hud = host::FindWithTag("HUD")) host::Destroy(hud);
  }
  if (skipButton) {
    skipButton->onClick.RemoveAllListeners();
    skipButton->onClick.AddListener(this, [this] { SkipCutScene(); });
  }
  if (!isNotSkipable) StartCoroutine(showSkipButton());
}

host::Routine StartCutScene::showSkipButton() {
  co_await host::WaitForSeconds(timeToShowSkipButton);
  if (skipButton) skipButton->gameObject().SetActive(true);
  if (loadingPanel) {
    host::Ref<host::GameObject> panel = loadingPanel;
    // The lambda keeps its own reference, and an empty one ends the wait instead of blocking it
    // forever.
    co_await host::WaitUntil([panel] { return !panel || panel->activeInHierarchy(); });
  } else {
    host::Transform* parent = transform().parent();
    // Without a loading panel, the button stays until the parent, or this object if it has none,
    // becomes inactive.
    host::Ref<host::GameObject> holder = parent ? &parent->gameObject() : &gameObject();
    co_await host::WaitUntil([holder] { return !holder || !holder->activeInHierarchy(); });
  }
  if (skipButton) skipButton->gameObject().SetActive(false);
}

void StartCutScene::SkipCutScene() {
  if (playableDirector) playableDirector->Pause();
  if (ReviveStamina) ReviveStamina->SetActive(false);
  if (endCutSceneObject) endCutSceneObject->SetActive(true);
}

void StartCutScene::OnOffSound(bool status) {
  for (auto& s : SourcesinScene)
    if (s) s->mute = !status;
}
