// Fades a text or an image in, out, or in and then out, by fadeFactor of alpha per frame, on real
// time (the global time scale does not hold it).
#pragma once

#include "host/behaviour.h"
#include "host/ui/image.h"
#include "host/ui/text.h"

class FadeInOut : public host::Behaviour {
 public:
  enum class FaderType { FadeIn = 0, FadeOut = 1, Both = 2, None = 3 };
  enum class UIType { Text = 0, Image = 1 };

  FaderType faderType = FaderType::FadeIn;
  UIType uIType = UIType::Text;
  float fadeFactor = 0.02f;
  float delayBefore = 0;
  float DelayMid = 0;
  host::Ref<host::Text> text;
  host::Ref<host::Image> image;
  bool isFadeIn = false;
  bool isFadeOut = false;
  host::Color mainColor{};

  void OnEnable() override;
  void Update() override;
  void startFadeIn(float delay);
  void startFadeOut(float delay);

 private:
  host::Routine fadeIn(float delay);
  host::Routine fadeOut();
  void apply();
};
