// Timeline-binding helpers of the cut-scene templates.
#pragma once

#include <vector>

#include "host/behaviour.h"
#include "host/object.h"
#include "host/timeline.h"

namespace host {
class Animator;
}

class TestCutScene : public host::Behaviour {
 public:
  std::vector<host::Ref<host::GameObject>> trackList;
  host::Ref<host::TimelinePlayer> timeline;
  std::vector<host::ActivationTrack> timelineAsset;  // the tracks the player was authored with
  bool autoBindTracks = true;

  TestCutScene();
  void Start() override;
  // Takes the player's tracks as the asset; binds nothing.
  void BindTimelineTracks();
};

// Holds the animator of the broken-screen effect.
class ScreenBrokedManager : public host::Behaviour {
 public:
  host::Ref<host::Animator> screenBrokedAnimator;
};
