// A minimal position recorder with its own replay button: in a quick match it samples the chosen
// objects' positions every recordingInterval seconds and plays the samples back in reverse, one per
// frame.
#pragma once

#include <vector>

#include "host/behaviour.h"
#include "host/math.h"
#include "host/object.h"

namespace host {
class Button;
}

struct ReplayFrame {
  float time = 0;
  std::vector<host::Vector3> positions;  // in the order of the recorded objects
};

class ReplaySystem : public host::Behaviour {
 public:
  std::vector<ReplayFrame> frames;
  bool recording = false, playing = false;
  int currentFrame = 0;
  float startTime = 0;
  float recordingInterval = 30;
  std::vector<host::Ref<host::GameObject>> gameObjectsToRecord;
  host::Ref<host::Button> playReplay;

  void Start() override;
  void Update() override;
  void StartPlayback();
};

// The replay stub: its recording operations do nothing.
class ReplayManager : public host::Behaviour {
 public:
  ReplayManager();
  void startRecording() {}
  void stopRecording() {}
  void pauseRecording() {}
  void resumeRecording() {}
  void show() {}
  void startRecordingLog();
};
