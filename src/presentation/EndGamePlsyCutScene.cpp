/*
 * Ends an in-match cut-scene in two steps. Start decides whether a goal replay is played and
 * schedules ResumeGameAfterCutscene, which then either opens the match-end menu, starts the
 * half-time animation or sets up the next kick-off. Both steps branch on endState and
 * isGameEndCutScene, which come from the template or from endWithoutTemplate.
 */
#include "presentation/EndGamePlsyCutScene.h"

#include "host/engine.h"
#include "host/log.h"
#include "host/ui/button.h"
#include "match/CoreGame.h"
#include "match/CoreLevels.h"
#include "match/Goal.h"
#include "presentation/ReplayInstanceManager.h"
#include "presentation/StartCutScene.h"
#include "sound/SoundEffectManager.h"
#include "state/GameModeManager.h"

using K = CutSceneStates;

EndGamePlsyCutScene::EndGamePlsyCutScene() {
  exposeMethod("ResumeGameAfterCutscene", [this] { ResumeGameAfterCutscene(); });
}

// Kinds not listed, goal celebrations among them, resume at the kick-off.
int EndGamePlsyCutScene::endStateOf(CutSceneStates kind) {
  switch (kind) {
    case K::HalfTime: return CoreGame::BREAK_TIME;
    case K::MatchEndWin:
    case K::MatchEndLose:
    case K::MacthEndDraw: return CoreGame::GAME_OVER;
    default: return CoreGame::PREPARE_TO_KICK_OFF;
  }
}

bool EndGamePlsyCutScene::endsTheMatch(CutSceneStates kind) { return endStateOf(kind) == CoreGame::GAME_OVER; }

host::GameObject* EndGamePlsyCutScene::endWithoutTemplate(CutSceneStates kind) {
  host::GameObject* g = host::GameObject::Create("CutSceneEnd");
  auto& end = g->AddComponent<EndGamePlsyCutScene>();
  // Start reads endState, so these fields must be filled before it runs.
  end.endState = endStateOf(kind);
  end.isGameEndCutScene = endsTheMatch(kind);
  // The object names itself as the template, so the resume step destroys it as it would a real
  // one.
  end.timeLinePrefab = g;
  return g;
}

void EndGamePlsyCutScene::Start() {
  coreGame = CoreGame::inGame;
  CoreGame* game = coreGame.get();
  // Replays belong to cut-scenes that lead to a kick-off, outside world-map mode: a goal in
  // QUICK_MATCH qualifies, half-time and match end do not.
  const bool replay = endState != CoreGame::BREAK_TIME && endState != CoreGame::GAME_OVER &&
                      GameModeManager::mode != GameModeManager::GameMode::WORLDMAP;
  if (replay && game) {
    if (StartCutScene* starter = StartCutScene::instance.get())
      if (starter->skipButton) starter->skipButton->gameObject().SetActive(false);
    // Raised before playback begins and taken back when there is no director, as no playback would
    // follow then.
    game->isReplayPlaying = true;
    if (ReplayInstanceManager* director = ReplayInstanceManager::Instance.get()) director->PlayLastRecording();
    else game->isReplayPlaying = false;
  }
  Invoke("ResumeGameAfterCutscene", kResumeDelay);
}

void EndGamePlsyCutScene::ResumeGameAfterCutscene() {
  goal = host::FindObjectOfType<Goal>();
  CoreGame* game = coreGame.get();
  if (!goal || !game) {
    host::Log::Warning("The cut-scene ended without a goal trigger or a match controller to resume");
    return;
  }
  if (isGameEndCutScene) {
    game->displayMatchEndMenu();
  } else {
    // The figures of both sides are switched on before the kick-off positions or the half-time
    // animation use them.
    for (const auto* side : {&game->players, &game->opponents})
      for (const auto& g : *side)
        if (g) g->gameObject().SetActive(true);
    if (endState == CoreGame::BREAK_TIME) {
      if (game->gameplayHud) game->gameplayHud->SetActive(true);
      game->PlayHalfTimeAnimation();
    } else {
      // The state is set first, then the positions, and the challenge is checked last, on a match
      // that is already resumed.
      game->state = endState;
      game->SetKickOffPositions();
      if (CoreLevels* level = CoreLevels::instance.get()) level->CheckForMayhemComplete();
    }
  }
  if (SoundEffectManager* s = SoundEffectManager::mInstance.get()) s->playMatchBackgroundSound();
  if (timeLinePrefab) host::Destroy(timeLinePrefab.get());
}
