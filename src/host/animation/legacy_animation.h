// Legacy clip playback: a component holding named clips, one of which plays at a time.
// Clip events reach the object's components by name, as with the animator.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "host/animation/animator_controller.h"
#include "host/behaviour.h"

namespace host {

class Animation : public Behaviour {
 public:
  Animation() = default;

  void addClip(AnimationClip clip);
  bool hasClip(std::string_view name) const;
  // The clip Play() plays and the one played when the component is enabled with playAutomatically.
  std::string clip;
  bool playAutomatically = true;

  // Starts the named clip from its beginning; false when there is no such clip.
  bool Play();
  bool Play(std::string_view name);
  void Stop();
  bool isPlaying() const { return playing_ >= 0; }
  bool IsPlaying(std::string_view name) const;
  // Seconds into the playing clip (0 when none plays).
  float time() const { return playing_ >= 0 ? time_ : 0.f; }

  // One update of dt scaled seconds (the animation service calls it every frame).
  void advance(float dt);

  void Awake() override;
  void OnEnable() override;

 private:
  std::vector<AnimationClip> clips_;
  int playing_ = -1;
  float time_ = 0;
  bool fresh_ = false;
  uint64_t playSerial_ = 0;  // bumped by Play and Stop
};

}  // namespace host
