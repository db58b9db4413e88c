// The match clock on the HUD: match seconds run at 8 x (13 - 2 x match-length setting) per real
// second while the match is in play after the kick-off prompt; it shows minutes and seconds,
// fills the 90-minute bar and publishes the minute to the match.
#pragma once

#include <string>

#include "host/behaviour.h"

namespace host {
class Image;
class Text;
}  // namespace host

class CoreGame;

class ScorerTimeHUD : public host::Behaviour {
 public:
  static host::Ref<ScorerTimeHUD> share;
  // The clock of a won match forced near its end.
  static constexpr float kWinTime = 5360.2f;

  float timeMatch = 0;
  int minutes = 0, seconds = 0;
  float TRANSFORM_TIME = 8;
  int timeFactor = 1;
  host::Ref<CoreGame> inGame;
  host::Ref<host::Image> timeSlider;
  host::Ref<host::Text> thisText;

  ScorerTimeHUD();
  void Awake() override;
  void Start() override;
  void Update() override;

  void UpdateTime();
  void win();
  void loose();
  // 13 - 2 x the stored match-length setting, the setting held to 1..6.
  static int timeFactorFromSetting();
  // "mm:ss" of a time in match seconds.
  static std::string format(float matchSeconds);

 private:
  void forceEnd(int own, int other);
  std::string text_;
};
