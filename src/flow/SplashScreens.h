// The first scene's start components and the small delayed scene loaders of the start-up road.
#pragma once

#include <string>

#include "host/audio.h"
#include "host/behaviour.h"
#include "host/scene.h"
#include "host/video.h"

namespace host {
class Image;
}

// Waits 2.5 s (scaled) and loads "PluginScene".
class SplashScreenManager : public host::Behaviour {
 public:
  static constexpr float kWait = 2.5f;
  void Start() override;

 private:
  host::Routine waitAndLoad();
};

// The video splash: prepares the video (waiting 2 s once when it is not ready), plays it and 5 s
// later shows the loading overlay and loads build index 1.
class SplashScreenPlay : public host::Behaviour {
 public:
  host::Ref<host::GameObject> logo;
  host::Ref<host::VideoPlayer> videoPlayer;
  host::Ref<host::Image> rawImage;
  host::Ref<host::AudioSource> audioSource;
  host::PrefabRef loadingMenu;

  SplashScreenPlay();
  void Awake() override;
  void Start() override;
  void bye();
  // Loads build index 0 alone.
  void ReloadScene();

 private:
  host::Routine playVideo();
};

// Waits 4 s and loads "PluginScene" asynchronously.
class EntranceCameraScript : public host::Behaviour {
 public:
  void Start() override;

 private:
  host::Routine waitAndLoad();
};

// Hides blur, shows it again 4.4 s later, and 1 s after that loads the menu scene.
class StartingCutscene : public host::Behaviour {
 public:
  host::Ref<host::GameObject> blur;

  StartingCutscene();
  void Start() override;
  void ImageFaint();
  void OpenNextScene();
};

// Loads sceneName alone delay seconds after it starts.
class LoadSceneManager : public host::Behaviour {
 public:
  std::string sceneName = "MainMenu";
  float delay = 3;

  LoadSceneManager();
  void Start() override;
  void LoadScene();
};

// Loads a named scene alone.
class LoadScene : public host::Behaviour {
 public:
  LoadScene();
  void LoadSceneName(const std::string& sceneName);
};
