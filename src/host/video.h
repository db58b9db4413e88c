// A video player. Nothing is decoded: preparing takes prepareDelay seconds of real time, after
// which the frame texture exists and playback can run; playing before preparing prepares first
// and starts once prepared. The clock is unscaled.
#pragma once

#include <string>

#include "host/behaviour.h"
#include "host/texture.h"

namespace host {

class VideoPlayer : public Behaviour {
 public:
  std::string url;            // the video's name or path
  float length = 0;           // seconds; 0 plays until stopped
  bool isLooping = false;
  float prepareDelay = 0.5f;  // seconds of real time
  int width = 1280, height = 720;

  void Prepare();
  bool isPrepared() const;
  void Play();
  void Pause();
  void Stop();
  bool isPlaying() const;
  // Seconds into the video.
  double time() const;
  // The frame texture; nothing until prepared.
  TextureRef texture() const { return isPrepared() ? texture_ : nullptr; }

 private:
  static double now();
  bool preparing_ = false;
  double preparedAt_ = 0;
  bool playing_ = false;
  double playFrom_ = 0;   // real time the current run starts at
  double position_ = 0;   // seconds played before the current run
  TextureRef texture_;
};

}  // namespace host
