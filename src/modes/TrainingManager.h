// The run controller of a training drill: builds the drill from its settings, counts successes
// and failures, ends each attempt after a delay, prepares the next one, keeps the checkpoint
// trail of running drills and ends the drill with its dialog.
#pragma once

#include <vector>

#include "host/behaviour.h"
#include "host/render.h"
#include "modes/TrainingLevelSettings.h"
#include "modes/TrainingUiManager.h"

namespace host {
class ThirdPersonController;
class FollowCamera;
}  // namespace host
class TrainingBall;

class TrainingManager : public host::Behaviour {
 public:
  static host::Ref<TrainingManager> instance;

  host::Ref<TrainingUiManager> uiManager;
  bool isChallengeEnd = false;    // the attempt (or the drill) is over: results are ignored
  bool isChallengPaused = false;  // the pause dialog is open
  host::Ref<host::GameObject> playerObject;
  host::Ref<host::ThirdPersonController> playerControler;
  host::Ref<host::FollowCamera> playerCam;
  host::Ref<TrainingBall> ball;
  host::Ref<host::Transform> ballPoint;  // where the ball waits at the player's foot
  std::vector<playerPositions> positions;
  int allowedAttempts = 5;  // failures allowed
  int totalObjectives = 5;  // successes needed
  int currentAttempt = 0;
  int currentObjective = 0;
  int currentLevelPoint = 0;
  std::vector<host::Ref<host::GameObject>> hittedObjects;
  host::Ref<TrainingLevelSettings> currentLevelSettings;
  int currentLevel = 0;
  host::Ref<host::GameObject> VictoryObjects;
  host::Ref<host::ParticleSystem> objectiveSuccessParticle;
  host::Ref<host::ParticleSystem> coinEffectParticle;
  bool isIncremented = false;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Open: an attempt runs and takes results.
  bool isOpen() const { return !isChallengeEnd && !isChallengPaused; }

  void IncrementObjective();
  void IncrementAttempt();
  void AttemptComplete(float delay);
  void AttemptFailed(float delay);
  void AddhittedObjects(host::GameObject* obj);
  void UpdateLevelPoint();
  void ResetPlayer();
  void ChallengeEnd(TrainingUiManager::ChallengeFinalStatus status);
  void SetCurrentAttempts(int n) { currentAttempt = n; }
  void SetCurrentObjective(int n) { currentObjective = n; }
  void OnTutorialDone();
  int GetTotalChallengeLevels() const;

 private:
  void InitLevel();
  bool CreateCurrentLevel(int index);
  void backToLadder();
  void ResetHittedCones();
  void resetLevelPoints();
  host::GameObject* marker(host::GameObject* point) const;
  host::Routine completeAttempt(float delay);
  host::Routine failAttempt(float delay);
  void endAttempt();
};
