// The driver of every cut-scene template: sound, the skip button and skipping to the end.
#pragma once

#include <vector>

#include "host/audio.h"
#include "host/behaviour.h"
#include "host/timeline.h"

namespace host {
class Button;
}

class StartCutScene : public host::Behaviour {
 public:
  float timeToShowSkipButton = 4;
  bool isNotSkipable = false;
  host::Ref<host::GameObject> endCutSceneObject;
  host::Ref<host::GameObject> ReviveStamina;
  host::Ref<host::GameObject> loadingPanel;
  host::Ref<host::Button> skipButton;
  std::vector<host::Ref<host::AudioSource>> SourcesinScene;
  host::Ref<host::TimelinePlayer> playableDirector;
  // The newest live starter.
  static host::Ref<StartCutScene> instance;

  StartCutScene();

  void Awake() override;
  void Start() override;

  // Ends the template at once: the timeline pauses and the end object becomes active.
  void SkipCutScene();
  // Mutes every audio source of the template when status is false, unmutes them when true.
  void OnOffSound(bool status);

 private:
  host::Routine showSkipButton();
};
