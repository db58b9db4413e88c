/*
 * Picks the challenge level to be played from the ladder, decides when its goal is met or missed,
 * and hands the ending to the controller of that kind of play. Awake loads the level in world map
 * mode, and loadLevel records its kind only once the record has passed its checks.
 * CheckForMayhemComplete relies on that kind and the matching record, then calls gameEndController
 * when there is a result. Results are shared through GameConstants, so they are written before the
 * ending starts.
 */
#include "match/CoreLevels.h"

#include "host/engine.h"
#include "host/log.h"
#include "match/CoreGame.h"
#include "modes/PaneltyPlayerScript.h"
#include "modes/paneltyShootListener.h"
#include "presentation/Commentary.h"
#include "shell/AlertDialogManager.h"
#include "shell/ChallengeLadder.h"
#include "state/ControllerScript.h"
#include "state/GameConstants.h"
#include "state/GameModeManager.h"
#include "state/GameStatsScript.h"
#include "state/StoredIndex.h"

using Type = MayhemLevel::MayhemType;

host::Ref<CoreLevels> CoreLevels::instance;

CoreLevels::CoreLevels() {
  exposeMethod("CheckForMayhemComplete", [this] { CheckForMayhemComplete(); });
  exposeMethod("gameEndController", [this] { gameEndController(); });
  exposeMethod("resetValues", [this] { resetValues(); });
  exposeMethod("resetValuesForREstartingMatch", [this] { resetValuesForREstartingMatch(); });
  exposeMethod("restartMatch", [this] { restartMatch(); });
  exposeMethod("AlertDialogConfirmButtonClicked", [this] { AlertDialogConfirmButtonClicked(); });
}

void CoreLevels::Awake() {
  instance = this;
  if (GameModeManager::mode == GameModeManager::GameMode::WORLDMAP) loadLevel();
}

void CoreLevels::OnDestroy() {
  AlertDialogManager::AlertDialogConfirmButtonClicked.remove(this, "CoreLevels");
  // Another object may have taken over the instance in its own Awake, so it is cleared only while
  // it still points here.
  if (instance.get() == this) instance = nullptr;
}

void CoreLevels::loadLevel() {
  const auto& ladder = ChallengeLadder::levels();
  if (ladder.empty()) {
    host::Log::Error("The challenge ladder is empty: no level is played");
    return;
  }
  // The index is zero-based, while the log messages add one: index 4 is reported as level 5.
  currentLevelIndex = StoredIndex::pick(GameConstants::GetCurrentChallengeToPlay(), ladder.size(), "challenge level");
  cur_LevelLoaded = ladder[static_cast<size_t>(currentLevelIndex)];
  if (!cur_LevelLoaded) {
    host::Log::Error("Challenge level ", currentLevelIndex + 1, " has no record: no level is played");
    return;
  }
  const int kind = static_cast<int>(cur_LevelLoaded->cur_MayhemType);
  // Each cast gives null when the record's class does not match its declared kind, which the
  // recordFits test below relies on.
  switch (cur_LevelLoaded->cur_MayhemType) {
    case Type::Training: cur_TrainingLevel = std::dynamic_pointer_cast<const TrainingLevels>(cur_LevelLoaded); break;
    case Type::Match: cur_MatchLevel = std::dynamic_pointer_cast<const MatchLevel>(cur_LevelLoaded); break;
    case Type::Penalty: cur_PenaltyLevel = std::dynamic_pointer_cast<const PenaltyLevel>(cur_LevelLoaded); break;
    default:
      host::Log::Error("Challenge level ", currentLevelIndex + 1, " has the unknown kind ", kind,
                                 "; it is played as a drill");
      return;
  }
  const bool recordFits = (kind == 0 && cur_TrainingLevel) || (kind == 1 && cur_MatchLevel) || (kind == 2 && cur_PenaltyLevel);
  if (!recordFits) {
    host::Log::Error("Challenge level ", currentLevelIndex + 1, " does not hold the settings of its kind");
    return;
  }
  // Assigned last, so a failed load leaves the previous kind in place.
  cur_levelType = kind;
}

void CoreLevels::CheckForMayhemComplete() {
  if (cur_levelType == static_cast<int>(Type::Penalty) && cur_PenaltyLevel) {
    // The AI stands as winner until the goal is met, so an early return below leaves that result
    // in force.
    GameConstants::winner = GameConstants::Winner::AI;
    const int own = GameStatsScript::ownTeamGoals, other = GameStatsScript::otherTeamGoals;
    // With matchGoal 3 and isOnlyPenaltyGoal set, 3-3 is not complete but 3-2 is; without the
    // flag, 3-3 is enough.
    bool complete = own >= cur_PenaltyLevel->matchGoal && (!cur_PenaltyLevel->isOnlyPenaltyGoal || other < own);
    if (!complete) return;
    GameConstants::winner = GameConstants::Winner::PLAYER;
    GameConstants::matchWin = true;
    gameEndController();
  } else if (cur_levelType == static_cast<int>(Type::Match) && cur_MatchLevel) {
    const bool reached = goals >= cur_MatchLevel->matchGoal;
    // Reaching the goal counts as a win only strictly before kLevelTime; falling short becomes a
    // loss once timeMatch equals it.
    if (reached && timeMatch < kLevelTime) {
      GameConstants::winner = GameConstants::Winner::PLAYER;
      GameConstants::matchWin = true;
    } else if (!reached && timeMatch >= kLevelTime) {
      GameConstants::winner = GameConstants::Winner::AI;
      GameConstants::matchWin = false;
    } else {
      return;
    }
    if (CoreGame* game = CoreGame::inGame.get()) game->gameOver = true;
    gameEndController();
  }
}

void CoreLevels::gameEndController() {
  // Restores normal speed first, in case the game was paused or slowed when the level ended.
  host::Time::setTimeScale(1);
  CoreGame* game = CoreGame::inGame.get();
  if (game && game->curCutScene) {
    host::Destroy(game->curCutScene.get());
    game->curCutScene = nullptr;
  }
  if (cur_levelType == static_cast<int>(Type::Match)) {
    if (game) game->gamefinished();
    else host::Log::Error("A match challenge ended with no match controller in the scene");
  } else if (cur_levelType == static_cast<int>(Type::Penalty)) {
    // The referee is marked as ended before the kicker runs its own finish.
    if (paneltyShootListener* referee = paneltyShootListener::share.get()) referee->isend = true;
    if (PaneltyPlayerScript* kicker = PaneltyPlayerScript::share.get()) kicker->gamefinished();
    else host::Log::Error("A penalty challenge ended with no kicker in the scene");
  }
  Commentary::Say(Commentary::challengeCompleted);
}

// Clears only the counters and the clock; the loaded level and the winner stay as they are.
void CoreLevels::resetValues() {
  goals = passPerGoals = totalPassInMatch = 0;
  timeMatch = 0;
}

void CoreLevels::resetValuesForREstartingMatch() { resetValues(); }

void CoreLevels::restartMatch() {
  host::Time::setTimeScale(1);
  resetValues();
  ControllerScript::LoadGamePlayScene();
  AlertDialogManager::AlertDialogConfirmButtonClicked.remove(this, "CoreLevels");
}

void CoreLevels::AlertDialogConfirmButtonClicked() {
  GameConstants::SuddenDeathQuitAndResetStaticVariables();
  // AlertBody may be unset, so the static reset above runs whether or not there is a dialog to
  // destroy.
  if (AlertBody) host::Destroy(AlertBody.get());
}
