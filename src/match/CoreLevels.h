// The challenge level played in a match or penalty scene in the world-map mode: its record and
// kind, the goals scored towards it, and the check that ends the match or the shoot-out once the
// level is won or lost. In every other mode it holds no level and its check does nothing.
#pragma once

#include <memory>

#include "host/behaviour.h"
#include "modes/MatchLevel.h"
#include "modes/PenaltyLevel.h"
#include "modes/TrainingLevels.h"
#include "shell/MayhemLevel.h"

class CoreLevels : public host::Behaviour {
 public:
  static host::Ref<CoreLevels> instance;
  // Match seconds (89:59) before which a match level's target still counts as reached in time.
  static constexpr float kLevelTime = 5399;

  int currentLevelIndex = 0;
  std::shared_ptr<const MayhemLevel> cur_LevelLoaded;
  int cur_levelType = 0;  // MayhemLevel::MayhemType; 0 without a level
  std::shared_ptr<const TrainingLevels> cur_TrainingLevel;
  std::shared_ptr<const MatchLevel> cur_MatchLevel;
  std::shared_ptr<const PenaltyLevel> cur_PenaltyLevel;
  int goals = 0;
  float timeMatch = 0;
  int passPerGoals = 0, totalPassInMatch = 0;
  host::Ref<host::GameObject> AlertBody;

  CoreLevels();
  void Awake() override;
  void OnDestroy() override;

  void CheckForMayhemComplete();
  void gameEndController();
  void resetValues();
  void resetValuesForREstartingMatch();
  void restartMatch();
  void AlertDialogConfirmButtonClicked();

 private:
  void loadLevel();
  int confirmHandler_ = 0;
};
