/*
 * Start picks the variant from the opponent index and queues LevelSet, which sets the keeper's
 * level or the camera to suit it. In the keeping variant LevelSet also starts DoShootAI, which
 * queues itself again after each shot. Update runs the clock independently of these. GoalDetermine
 * reaches the score texts, result images and effects through share, and advances the turn counts
 * that Start resets.
 */
#include "modes/FreeKickManager.h"

#include <cctype>
#include <cstdio>

#include "host/animation/animator.h"
#include "host/engine.h"
#include "host/log.h"
#include "match/CoreLevels.h"
#include "modes/GoalKeeperInFlickSoccer.h"
#include "modes/GoalKeeperLevel.h"
#include "modes/RunAfter.h"
#include "modes/Shoot.h"
#include "modes/SwitchCamera.h"
#include "modes/Wall.h"
#include "shell/Screens.h"
#include "sound/SoundEffectManager.h"
#include "state/ControllerScript.h"
#include "state/GameConstants.h"

using host::Log;
using State = FreeKickManager::FreeKickState;

host::Ref<FreeKickManager> FreeKickManager::share;
int FreeKickManager::playerTurnsCount = 0;
int FreeKickManager::oponentTurnsCount = 0;

namespace {

void keeperLevel(int level) {
  if (GoalKeeperLevel* l = GoalKeeperLevel::share.get()) l->setLevel(level);
}

void frontCamera(bool front) {
  if (SwitchCamera* c = SwitchCamera::share.get()) c->setIsFront(front);
}

// "Brazil" gives "BRA"; a name shorter than three characters is kept whole. The cast to unsigned
// char is needed because toupper is undefined for negative values.
std::string shortName(const std::string& name) {
  std::string s = name.substr(0, 3);
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

FreeKickManager::FreeKickManager() {
  // Invoke calls LevelSet and DoShootAI by these strings, so a renamed method must change in both
  // places.
  exposeMethod("changeState", [this] { changeState(); });
  exposeMethod("settingState", [this] { settingState(); });
  exposeMethod("SelectAllTextures", [this] { SelectAllTextures(); });
  exposeMethod("LevelSet", [this] { LevelSet(); });
  exposeMethod("DoShootAI", [this] { DoShootAI(); });
  exposeMethod("pauseButtonClicked", [this] { pauseButtonClicked(); });
  exposeMethod("disbaleMidChallenge", [this] { disbaleMidChallenge(); });
}

void FreeKickManager::ResetStatics() {
  share = nullptr;
  playerTurnsCount = oponentTurnsCount = 0;
}

void FreeKickManager::Start() {
  // The counts are static and survive a scene change. GoalDetermine uses them as indexes into the
  // score rows, so they must restart at 0.
  playerTurnsCount = oponentTurnsCount = 0;
  // A win of an earlier level must not decide this one.
  GameConstants::matchWin = false;
  if (team2flag) team2flag->setSprite(host::Resources::Load<host::Sprite>("Flags/" + ControllerScript::team2Name));
  if (team1flag) team1flag->setSprite(host::Resources::Load<host::Sprite>("Flags/" + ControllerScript::team1Name));
  if (team1Name) team1Name->setText(shortName(ControllerScript::team1Name));
  if (team2Name) team2Name->setText(shortName(ControllerScript::team2Name));
  // A larger setting slows the clock: 2 gives 13 - 4 = 9, and with TRANSFORM_TIME at 5 the clock
  // gains 45 seconds per second of play.
  timeFactor = 13 - 2 * ControllerScript::getGamePlayTimeFactor();

  const CoreLevels* levels = CoreLevels::instance.get();
  const PenaltyLevel* level = levels ? levels->cur_PenaltyLevel.get() : nullptr;
  if (!level) Log::Error("Free kick: no penalty-kind challenge level is being played; the wall stays off");
  // Without a level this passes false.
  if (DemoShoot* walls = DemoShoot::share.get()) walls->setIsWallKick(level && level->freekickHurdles);

  bool listed = true;
  // An opponent index not listed here leaves state as it was and queues no LevelSet.
  switch (ControllerScript::team2) {
    case 3: state = State::OnlyShoot; keeperLevel(6); break;
    case 6: state = State::OnlySave; break;
    case 7: state = State::ShootWithHurdles; break;
    case 10: state = State::ShootAndSave; keeperLevel(2); break;
    case 11: state = State::ShootAndSave; keeperLevel(3); break;
    case 13: state = State::ShootAndSave; keeperLevel(5); break;
    default: listed = false; break;
  }
  if (listed) changeState();

  GameConstants::ComingFromFootballScene = true;
  if (SoundEffectManager* s = SoundEffectManager::mInstance.get()) {
    s->stopMenuBackgroundSound();
    s->playMatchBackgroundSound();
    s->playWhislteSound();
  }
  share = this;
}

void FreeKickManager::OnDestroy() {
  // The test keeps a newer instance published if it has already replaced this one.
  if (share.get() == this) share = nullptr;
}

// LevelSet reads state when it runs, so a state set during the 0.1 s still takes effect.
void FreeKickManager::changeState() { Invoke("LevelSet", 0.1f); }

void FreeKickManager::settingState() {
  state = State::OnlySave;
  changeState();
}

void FreeKickManager::SelectAllTextures() { changeState(); }

void FreeKickManager::LevelSet() {
  switch (state) {
    case State::OnlyShoot:
      keeperLevel(0);
      frontCamera(true);
      Log::Debug("my turn ");
      break;
    case State::OnlySave: {
      frontCamera(false);
      // The lambda holds a Ref and tests it because the manager may be gone when the 4 s are over.
      host::Ref<FreeKickManager> self(this);
      RunAfter::runAfter(gameObject(), [self] {
        if (self) self->DoShootAI();
      }, 4);
      Log::Debug("opponent turn ");
      break;
    }
    case State::ShootWithHurdles:
      frontCamera(true);
      keeperLevel(3);
      break;
    case State::ShootAndSave:
      // The duel counts its turns on the keeper, so they start from 0 here.
      if (GoalKeeperInFlickSoccer* keeper = GoalKeeperInFlickSoccer::share.get()) keeper->turnCount = 0;
      keeperLevel(1);
      break;
    case State::GameOver:
      break;
  }
}

// Starts the kicker's animation, shoots and queues the next call: the first shot comes 4 s after
// LevelSet, the following ones at 12 s, 20 s and so on.
void FreeKickManager::DoShootAI() {
  if (playerKick)
    if (auto* a = playerKick->GetComponent<host::Animator>()) a->setSpeed(1);
  if (SoundEffectManager* s = SoundEffectManager::mInstance.get()) s->playPowerKickSound();
  if (ShootAI* ai = ShootAI::shareAI.get()) ai->shoot(ShootAI::Direction::Both, 0.4f, 0.4f);
  Invoke("DoShootAI", 8);
}

void FreeKickManager::Update() {
  timeMatch += host::Time::deltaTime() * TRANSFORM_TIME * static_cast<float>(timeFactor);
  // Works in whole hundredths: a timeMatch of 125.5 gives 12550, so 2 minutes and, from the
  // remaining 550, 5 seconds, shown as 02:05.
  const long long t = static_cast<long long>(timeMatch * 100);
  minutes = static_cast<int>(t / 6000);
  seconds = static_cast<int>((t % 6000) / 100);
  if (matchTime) {
    // Two digits are a minimum, so minutes above 99 print in full; 32 characters hold two ints of
    // full length.
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d", minutes, seconds);
    matchTime->setText(text);
  }
}

void FreeKickManager::pauseButtonClicked() {
  // While time already stands still, a tap opens no second menu.
  if (host::Time::timeScale() <= 0) return;
  screens::open("pauseMenu");
  if (host::FindWithTag("UI")) screens::applyAdPlacement(AdConstants::States::OnPause);
}

void FreeKickManager::disbaleMidChallenge() {
  // Time resumes even when no instruction panel is set.
  host::Time::setTimeScale(1);
  if (midChallengeInstructions) midChallengeInstructions->SetActive(false);
}
