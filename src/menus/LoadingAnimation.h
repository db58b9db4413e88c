// The loading dots: ".", "..", "...", changing every half second.
#pragma once

#include "host/behaviour.h"
#include "host/ui/text.h"

// Steps a text through the dots in a coroutine whose handle is kept, so that it can be restarted
// or stopped from outside.
class LoadingAnimation : public host::Behaviour {
 public:
  static constexpr float kPeriod = 0.5f;

  host::Ref<host::Text> loadingText;
  host::RoutineId animationCoroutine;

  LoadingAnimation();
  void Start() override;
  void StartLoadingAnimation();
  void StopLoadingAnimation();

 private:
  host::Routine cycle();
};
