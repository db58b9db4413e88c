/*
 * Advances timeMatch by frame time while the match is in play, and UpdateTime derives the clock
 * text, the bar and the published minute from it. Start first takes over a world-map level's
 * score, half and elapsed time, so the first display already shows them. Code that changes
 * timeMatch has to call UpdateTime afterwards, as Update and forceEnd do.
 */
#include "presentation/ScorerTimeHUD.h"

#include <algorithm>
#include <cstdio>

#include "host/engine.h"
#include "host/log.h"
#include "host/ui/image.h"
#include "host/ui/text.h"
#include "match/CoreGame.h"
#include "match/CoreLevels.h"
#include "state/ControllerScript.h"
#include "state/GameConstants.h"
#include "state/GameModeManager.h"
#include "state/GameStatsScript.h"

host::Ref<ScorerTimeHUD> ScorerTimeHUD::share;

namespace {
// Hundredths of a match second, truncated.
int hundredths(float matchSeconds) { return static_cast<int>(matchSeconds * 100); }
}  // namespace

ScorerTimeHUD::ScorerTimeHUD() {
  exposeMethod("win", [this] { win(); });
  exposeMethod("loose", [this] { loose(); });
}

void ScorerTimeHUD::Awake() { share = this; }

// Setting 1 gives 11, the fastest clock, and setting 6 gives 1, the slowest. Without the clamp a
// stored 7 would give -1 and run the clock backwards.
int ScorerTimeHUD::timeFactorFromSetting() {
  int stored = ControllerScript::getGamePlayTimeFactor();
  int setting = std::clamp(stored, 1, 6);
  if (setting != stored)
    host::Log::Warning("The stored match length ", stored, " is outside 1 to 6; the clock runs at length ", setting);
  return 13 - 2 * setting;
}

std::string ScorerTimeHUD::format(float matchSeconds) {
  int t = hundredths(matchSeconds);
  char buf[32];
  // For 5360.2 match seconds t is 536020: 536020 / 6000 is 89, the remainder 2020 / 100 is 20, and
  // the text is "89:20".
  std::snprintf(buf, sizeof buf, "%02d:%02d", t / 6000, (t % 6000) / 100);
  return buf;
}

void ScorerTimeHUD::Start() {
  if (!inGame) inGame = CoreGame::inGame;
  CoreGame* game = inGame.get();
  if (GameModeManager::mode == GameModeManager::GameMode::WORLDMAP) {
    CoreLevels* levels = CoreLevels::instance.get();
    if (const MatchLevel* level = levels ? levels->cur_MatchLevel.get() : nullptr) {
      timeMatch = static_cast<float>(level->timePassed);
      GameStatsScript::ownTempTeamGoals = level->ownGoals;
      GameStatsScript::otherTempTeamGoals = level->opponentGoals;
      if (game) {
        game->score_local = level->ownGoals;
        game->score_visiting = level->opponentGoals;
        game->bFirstHalf = level->isHalf;
        game->isHalfTime = level->isHalfTime;
        if (level->isHalf == 2) game->startInSecondHalf();
      }
      host::Log::Debug("Time Start geting");
    }
  }
  timeFactor = timeFactorFromSetting();
  UpdateTime();
}

void ScorerTimeHUD::Update() {
  CoreGame* game = inGame.get();
  if (!game || !game->shouldKickOffNow || game->state != CoreGame::PLAYING || game->isGoalScored) return;
  timeMatch += host::Time::deltaTime() * TRANSFORM_TIME * static_cast<float>(timeFactor);
  UpdateTime();
}

void ScorerTimeHUD::UpdateTime() {
  int t = hundredths(timeMatch);
  minutes = t / 6000;
  seconds = (t % 6000) / 100;
  // Uses whole minutes, so the bar moves once per match minute; minute 45 fills half of it.
  if (timeSlider) timeSlider->setFillAmount(static_cast<float>(minutes) / 90);
  CoreGame::gameTime = minutes;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d:%02d", minutes, seconds);
  // This runs every frame in play, but the label and cur_GameTime are written only when the shown
  // text changes.
  if (text_ != buf) {
    text_ = buf;
    if (thisText) thisText->setText(text_);
    GameConstants::cur_GameTime = text_;
  }
}

// Puts the match in its second half with the clock at 89:20 and the given score; without a match
// only the clock moves.
void ScorerTimeHUD::forceEnd(int own, int other) {
  if (CoreGame* game = inGame.get()) {
    game->score_local = own;
    game->score_visiting = other;
    game->bFirstHalf = 2;
  }
  timeMatch = kWinTime;
  UpdateTime();
}

void ScorerTimeHUD::win() { forceEnd(9, 2); }
void ScorerTimeHUD::loose() { forceEnd(9, 12); }
