/*
 * Carries the game from its first scene to the menus through small timed components. They wait
 * either in a coroutine or through Invoke, which finds a method by the name given to exposeMethod,
 * so both strings must stay the same. SplashScreenPlay and StartingCutscene chain several steps
 * this way, and the others do a single load.
 */
#include "flow/SplashScreens.h"

#include "host/engine.h"
#include "host/prefs.h"
#include "host/ui/image.h"
#include "state/ControllerScript.h"
#include "state/PrefKeys.h"

// ---------------- SplashScreenManager ----------------

void SplashScreenManager::Start() { StartCoroutine(waitAndLoad()); }

host::Routine SplashScreenManager::waitAndLoad() {
  co_await host::WaitForSeconds(kWait);
  host::SceneManager::LoadScene("PluginScene");
}

// ---------------- SplashScreenPlay ----------------

SplashScreenPlay::SplashScreenPlay() {
  exposeMethod("bye", [this] { bye(); });
  exposeMethod("ReloadScene", [this] { ReloadScene(); });
}

void SplashScreenPlay::Awake() {
  if (logo) logo->SetActive(true);
}

void SplashScreenPlay::Start() { StartCoroutine(playVideo()); }

host::Routine SplashScreenPlay::playVideo() {
  if (videoPlayer) {
    videoPlayer->Prepare();
    // The wait happens once, and the splash then goes on whether or not the video is ready;
    // without a texture the image just keeps its sprite.
    if (!videoPlayer->isPrepared()) co_await host::WaitForSeconds(2);
  }
  if (rawImage && videoPlayer && videoPlayer->texture())
    rawImage->setSprite(host::makeSprite("video", {static_cast<float>(videoPlayer->width),
                                                   static_cast<float>(videoPlayer->height)},
                                         videoPlayer->texture()));
  if (logo) logo->SetActive(false);
  if (videoPlayer) videoPlayer->Play();
  // A missing setting counts as sound on.
  if (audioSource && host::Prefs::GetInt(keys::soundEnabled, 1) == 1) audioSource->Play();
  Invoke("bye", 5);
}

void SplashScreenPlay::bye() {
  // The overlay is put up before the asynchronous load starts, so it covers the time until the
  // next scene is there.
  if (loadingMenu) host::Instantiate(loadingMenu);
  host::SceneManager::LoadSceneAsync(1);
  host::Destroy(&gameObject());
}

void SplashScreenPlay::ReloadScene() { host::SceneManager::LoadScene(0); }

// ---------------- EntranceCameraScript ----------------

void EntranceCameraScript::Start() { StartCoroutine(waitAndLoad()); }

host::Routine EntranceCameraScript::waitAndLoad() {
  co_await host::WaitForSeconds(4);
  host::SceneManager::LoadSceneAsync("PluginScene");
}

// ---------------- StartingCutscene ----------------

StartingCutscene::StartingCutscene() {
  exposeMethod("ImageFaint", [this] { ImageFaint(); });
  exposeMethod("OpenNextScene", [this] { OpenNextScene(); });
}

void StartingCutscene::Start() {
  if (blur) blur->SetActive(false);
  // The faint comes at 4.4 s and the next scene is asked for 1 s later, about 5.4 s after the
  // start.
  Invoke("ImageFaint", 4.4f);
}

void StartingCutscene::ImageFaint() {
  if (blur) blur->SetActive(true);
  Invoke("OpenNextScene", 1);
}

// This goes through the guarded loader, so it does nothing but log when another load is in flight.
void StartingCutscene::OpenNextScene() { ControllerScript::LoadMainMenuScene(); }

// ---------------- LoadSceneManager / LoadScene ----------------

LoadSceneManager::LoadSceneManager() { exposeMethod("LoadScene", [this] { LoadScene(); }); }

void LoadSceneManager::Start() { Invoke("LoadScene", delay); }

void LoadSceneManager::LoadScene() { host::SceneManager::LoadScene(sceneName); }

LoadScene::LoadScene() {
  exposeMethod("LoadSceneName", [this](const host::MethodArg& a) {
    // An argument that is not a string is ignored.
    if (const auto* name = std::get_if<std::string>(&a)) LoadSceneName(*name);
  });
}

void LoadScene::LoadSceneName(const std::string& sceneName) { host::SceneManager::LoadScene(sceneName); }
