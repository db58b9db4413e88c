// The settings screen: sound switch, match length, the national-team choice, the controls
// tutorial, more games and a two-press reset of all progress.
#pragma once

#include "host/behaviour.h"
#include "host/texture.h"
#include "host/ui/image.h"
#include "host/ui/text.h"

class SettingsMenuListener : public host::Behaviour {
 public:
  static constexpr int kShortestMatch = 1;
  static constexpr int kLongestMatch = 6;
  static constexpr const char* kTutorialQuestion = "Need more training? tap ok to continue !!!";
  static constexpr const char* kResetWarning = "All your settings and progress will be lost ?";
  static constexpr const char* kResetNow = "Reset Now";

  host::Ref<host::Text> resetWarningLabel;
  host::Ref<host::Text> timeLabel;
  host::Ref<host::Text> okLabel;
  host::Ref<host::Image> soundButton;
  host::SpriteRef soundOnSprite;   // "SoundButton/Btn_ON" when unset
  host::SpriteRef soundOffSprite;  // "SoundButton/Btn_OFF" when unset
  host::Ref<host::GameObject> musicTitle;
  host::Ref<host::GameObject> resetWarning;
  host::Ref<host::Image> flag;
  int inc = 0;
  int resetCount = 0;

  SettingsMenuListener();
  void Awake() override;
  void Start() override;

  void gameSoundOnOff();
  void increaseTime();
  void decreaseTime();
  void teamSelectionButtonClicked();
  void showTutorialButton();
  void AlertDialogConfirmButtonClicked();
  void clearAllProgress();
  void moreGamesButtonClicked();
  void closeButtonClicked();

  // The match length after one step up or down, wrapping at both ends; a stored value outside
  // 1..6 counts as the nearest end.
  static int steppedMatchLength(int current, int step);

 private:
  void stepTime(int step);
  void showSound(bool on);
  void close();
};
