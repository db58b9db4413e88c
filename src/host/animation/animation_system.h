// The per-engine animation service: updates every animator and legacy animation once a frame,
// after the routines and before LateUpdate, on scaled time. Components join it when they wake.
#pragma once

#include <vector>

#include "host/engine.h"
#include "host/object.h"

namespace host {

class Animator;
class Animation;

class AnimationSystem : public EngineService {
 public:
  AnimationSystem();
  static AnimationSystem& current() { return Engine::current().service<AnimationSystem>(); }

  void add(Animator& a);
  void add(Animation& a);
  // One update of dt scaled seconds of every active and enabled component, in creation order.
  void update(float dt);

 private:
  std::vector<Ref<Animator>> animators_;
  std::vector<Ref<Animation>> animations_;
  bool dirty_ = false;
};

}  // namespace host
