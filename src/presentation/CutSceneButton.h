// The pre-match panel over the pitch: its start button gives the player the controls and lets the
// match controller kick off; in a challenge level the first press only acknowledges the challenge.
#pragma once

#include "host/behaviour.h"
#include "host/object.h"

namespace host {
class Text;
class TextBase;
}  // namespace host

class CutSceneButton : public host::Behaviour {
 public:
  host::Ref<host::GameObject> actionButtons;  // optional
  host::Ref<host::GameObject> PauseButton, Joystick;
  host::Ref<host::GameObject> TrainingSprite;
  host::Ref<host::GameObject> ScoreCArd;
  int count = 0;
  host::Ref<host::Text> StartDilogText;
  host::Ref<host::Text> instruction;
  host::Ref<host::GameObject> ChallengeInstructionDialog;
  host::Ref<host::GameObject> skillPanel;

  CutSceneButton();
  void Start() override;

  // The start button.
  void disableMe();
  void playSound();
  static void UpdateTextLocalize(host::TextBase& text);
};
