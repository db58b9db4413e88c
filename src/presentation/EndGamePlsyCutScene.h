// The end object of an in-match cut-scene: when it becomes active, a goal celebration hands over to
// the goal replay; 0.7 s later control goes back to the match in the state the template names, or
// the match-end summary opens; then the template is destroyed.
#pragma once

#include "host/behaviour.h"
#include "host/object.h"
#include "shell/CutSceneStates.h"

class CoreGame;
class Goal;

class EndGamePlsyCutScene : public host::Behaviour {
 public:
  static constexpr float kResumeDelay = 0.7f;

  host::Ref<host::GameObject> timeLinePrefab;  // the template instance destroyed at the end
  bool isGameEndCutScene = false;
  int endState = 0;  // CoreGame::InGameState
  host::Ref<Goal> goal;  // the goal trigger, found at the end
  host::Ref<CoreGame> coreGame;

  EndGamePlsyCutScene();
  void Start() override;
  void ResumeGameAfterCutscene();

  // The state an in-match kind resumes in and whether it ends the match.
  static int endStateOf(CutSceneStates kind);
  static bool endsTheMatch(CutSceneStates kind);
  // For a kind the cut-scene table lacks: an end object on its own, which ends as the template's would.
  static host::GameObject* endWithoutTemplate(CutSceneStates kind);
};
