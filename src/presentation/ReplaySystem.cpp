/*
 * Collects position samples in frames while recording, then walks currentFrame from the newest
 * sample down to the first, one per Update. startTime holds the moment of the last sample, or of
 * the start before there is one. StartPlayback ends the recording, so frames stops growing while
 * it is read.
 */
#include "presentation/ReplaySystem.h"

#include "host/engine.h"
#include "host/log.h"
#include "host/ui/button.h"
#include "state/GameModeManager.h"

void ReplaySystem::Start() {
  frames.clear();
  if (GameModeManager::mode == GameModeManager::GameMode::QUICK_MATCH) {
    host::Log::Debug("recording start");
    recording = true;
    startTime = host::Time::time();
  }
  if (playReplay) playReplay->onClick.AddListener(this, [this] { StartPlayback(); });
}

void ReplaySystem::Update() {
  if (recording && host::Time::time() - startTime > recordingInterval) {
    ReplayFrame frame{host::Time::time(), {}};
    // A missing object still adds a zero position, which keeps each index in line with
    // gameObjectsToRecord.
    for (const auto& g : gameObjectsToRecord) frame.positions.push_back(g ? g->transform().position() : host::Vector3{});
    frames.push_back(std::move(frame));
    startTime = host::Time::time();
  }
  if (!playing) return;
  // Stepping below frame 0 ends the playback. An empty recording ends here too, as StartPlayback
  // then sets currentFrame to -1.
  if (currentFrame < 0 || currentFrame >= static_cast<int>(frames.size())) {
    playing = false;
    currentFrame = 0;
    return;
  }
  const ReplayFrame& f = frames[static_cast<size_t>(currentFrame)];
  for (size_t i = 0; i < gameObjectsToRecord.size() && i < f.positions.size(); ++i)
    if (gameObjectsToRecord[i]) gameObjectsToRecord[i]->transform().setPosition(f.positions[i]);
  --currentFrame;
}

void ReplaySystem::StartPlayback() {
  recording = false;
  playing = true;
  currentFrame = static_cast<int>(frames.size()) - 1;
  host::Log::Debug("play back started");
}

ReplayManager::ReplayManager() {
  exposeMethod("show", [this] { show(); });
  exposeMethod("startRecording", [this] { startRecording(); });
  exposeMethod("stopRecording", [this] { stopRecording(); });
  exposeMethod("pauseRecording", [this] { pauseRecording(); });
  exposeMethod("resumeRecording", [this] { resumeRecording(); });
}

void ReplayManager::startRecordingLog() { host::Log::Debug("//// start recording.9 "); }
