/*
 * Runs a penalty kick from the shot to the end screen. _eventShoot launches the ball and schedules
 * stopAction, which brakes it two seconds later and queues wait; wait reads PaneltyGoal's flags,
 * updates the tallies and the score slots, and ends the shoot-out when a limit is met. The end
 * goes through a delayed waitForSeconds to openEndScreen, which isSpawn keeps to one screen. The
 * goal and kick tallies are static and so shared by all kickers, while the referee's isend tells
 * the steps that the result is settled.
 */
#include "modes/PaneltyPlayerScript.h"

#include "host/engine.h"
#include "host/log.h"
#include "host/physics/rigidbody.h"
#include "host/prefs.h"
#include "host/random.h"
#include "host/tween.h"
#include "host/ui/text.h"
#include "match/CoreLevels.h"
#include "modes/BallInPaneltyScene.h"
#include "modes/PaneltyGoal.h"
#include "modes/PenaltyLevel.h"
#include "modes/paneltyShootListener.h"
#include "services/AdController.h"
#include "shell/InstantiateMenuManager.h"
#include "sound/SoundEffectManager.h"
#include "state/ControllerScript.h"
#include "state/GameConstants.h"
#include "state/GameModeManager.h"
#include "state/GameStatsScript.h"
#include "state/PrefKeys.h"

namespace {
// Animator parameters by id, looked up once.
const int kActionParam = host::Animator::StringToHash("Action");
const int kBlendParam = host::Animator::StringToHash("Blend");
const int kSadParam = host::Animator::StringToHash("Sad");
}  // namespace

using host::Log;
using host::str;
using Mode = GameModeManager::GameMode;
using Winner = GameConstants::Winner;
using CelebrationState = paneltyShootListener::penaltyCelebrationState;

host::Ref<PaneltyPlayerScript> PaneltyPlayerScript::share;
int PaneltyPlayerScript::ownGoal = 0;
int PaneltyPlayerScript::OpponentGoal = 0;
int PaneltyPlayerScript::iSave = 0;
int PaneltyPlayerScript::opponentSave = 0;
int PaneltyPlayerScript::Count = 0;
int PaneltyPlayerScript::CountOponent = 0;
bool PaneltyPlayerScript::isSpawn = false;

void PaneltyPlayerScript::ResetStatics() {
  share = nullptr;
  ownGoal = OpponentGoal = iSave = opponentSave = Count = CountOponent = 0;
  isSpawn = false;
}

namespace {

void withSound(void (SoundEffectManager::*play)()) {
  if (SoundEffectManager* s = SoundEffectManager::mInstance.get()) (s->*play)();
}

// The player-level rule of a won match.
void winRecorded() {
  ControllerScript::recordAMatchWon();
  GameConstants::countWinTowardsPlayerLevel();
}

void setSlot(const std::vector<host::Ref<host::Image>>& slots, int index, const host::SpriteRef& sprite) {
  if (index < 0 || index >= static_cast<int>(slots.size()) || !slots[index]) {
    Log::Warning(str("Penalty kick slot ", index + 1, " is missing"));
    return;
  }
  slots[index]->setSprite(sprite);
}

void setScore(const host::Ref<host::Text>& text, int goals) {
  if (text) text->setText(std::to_string(goals));
}

// Works on element 1; a shorter list shows nothing.
void showFx(const std::vector<host::Ref<host::GameObject>>& fx, bool on) {
  if (fx.size() > 1 && fx[1]) fx[1]->SetActive(on);
}

}  // namespace

// Invoke finds methods by these strings, so a renamed entry must be changed in the Invoke calls
// too.
PaneltyPlayerScript::PaneltyPlayerScript() {
  exposeMethod("_eventShoot", [this] { _eventShoot(); });
  exposeMethod("stopAction", [this] { stopAction(); });
  exposeMethod("wait", [this] { wait(); });
  exposeMethod("waitForSeconds", [this] { waitForSeconds(); });
  exposeMethod("rateUsDialogCalled", [this] { rateUsDialogCalled(); });
  exposeMethod("gamefinished", [this] { gamefinished(); });
  exposeMethod("SadAnimation", [this] { SadAnimation(); });
  exposeMethod("displayMatchEndMenu", [this] { displayMatchEndMenu(); });
}

void PaneltyPlayerScript::Awake() {
  share = this;
  animator = GetComponent<host::Animator>();
  playerAnimationComplete = false;
  // Only the kick counts start over here. The goals are static and survive, and Start copies them
  // into the match statistics.
  Count = CountOponent = 0;
}

void PaneltyPlayerScript::Start() {
  if (!Ball) Ball = BallInPaneltyScene::share;
  GameStatsScript::ownTeamGoals = ownGoal;
  GameStatsScript::otherTeamGoals = OpponentGoal;
  if (CoreLevels* level = CoreLevels::instance.get()) level->goals = ownGoal;
}

void PaneltyPlayerScript::OnDisable() {
  paneltyShootListener* referee = paneltyShootListener::share.get();
  if (referee && referee->sphere && referee->sphere->BallRigidbody) referee->sphere->BallRigidbody->setDrag(0);
}

void PaneltyPlayerScript::_eventShoot() {
  BallInPaneltyScene* ball = Ball ? Ball.get() : BallInPaneltyScene::share.get();
  paneltyShootListener* referee = paneltyShootListener::share.get();
  // Scheduled before the checks below, so a call that launches nothing still leads to stopAction.
  Invoke("stopAction", 2);
  if (!ball) return;
  // The goal trigger, the keeper's dive and wait all identify the kicker by this copy; wait clears
  // owner at its end.
  ball->lastBallOwner = ball->owner;
  host::Rigidbody* body = ball->BallRigidbody.get();
  if (ball->owner.get() != &gameObject() || !body || !referee) {
    barPosition = 0;
    return;
  }
  host::Vector3 d = referee->distance;
  auto spin = [] {
    return host::Vector3{host::Random::Range(-1000.f, 1000.f), host::Random::Range(-1000.f, 1000.f),
                         host::Random::Range(-1000.f, 1000.f)};
  };
  if (CompareTag("PlayerTeam1")) {
    // A barPosition of 60 gives a speed of 21; 40 would give 14 and is raised to 15, 80 would give
    // 28 and is cut to 25.
    float a = host::mathf::Clamp(barPosition * 7 / 20, 15.f, 25.f);
    float f = transform().forward().z;
    if (animator && animator->GetBool(kActionParam) && animator->GetFloat(kBlendParam) == 0) {
      body->setVelocity({a * d.x, d.y, a * f});
    } else {
      Log::Debug("power shoot");
      // In a power shot distance.x is divided by the speed instead of multiplied: 30 at speed 20
      // gives 30 / 20 / -3 = -0.5 sideways. The height is random and ignores distance.y.
      float n = static_cast<float>(host::Random::Range(5, 7));
      body->setVelocity({d.x / a / -3, n, a * f});
    }
    body->AddTorque(spin());
    barPosition = 0;
    return;
  }
  int r1 = host::Random::Range(60, 70), r2 = host::Random::Range(20, 30);
  int r3 = host::Random::Range(4, 6), r4 = host::Random::Range(1, 11);
  // An odd draw turns the kicker by a small random angle; an even one faces it to the goal
  // position.
  if (r4 % 2 == 1) {
    transform().Rotate({0, host::Random::Range(-2.f, 3.f), 0}, host::Transform::Space::World);
  } else if (goalPosition) {
    host::Vector3 target = goalPosition->position();
    // Level with the kicker, so LookAt turns it without tilting it, and forward().z below isn't
    // shortened by pitch.
    target.y = transform().position().y;
    transform().LookAt(target);
  }
  // An attack value of 70 with draws of 65 and 25 gives 10 * 65 / 25 = 26; a distance.x of 52 then
  // gives 52 / 26 * -0.5 = -1 sideways.
  float v = GameConstants::ENEMY_ATTACK_VALUE / 7 * r1 / r2;
  float f = transform().forward().z;
  host::Vector3 velocity{d.x / v * -0.5f, static_cast<float>(r3), v * f};
  Log::Debug(str("Ball velocity is = (", velocity.x, ", ", velocity.y, ", ", velocity.z, ")"));
  body->setVelocity(velocity);
  body->AddTorque(spin());
}

void PaneltyPlayerScript::stopAction() {
  BallInPaneltyScene* ball = Ball ? Ball.get() : BallInPaneltyScene::share.get();
  // The drag slows the ball after the kick; OnDisable sets it back to 0.
  if (ball && ball->BallRigidbody) ball->BallRigidbody->setDrag(7);
  playerAnimationComplete = true;
  Invoke("wait", 0);
}

// The goal flag is sampled here, about two seconds after the shot: no flag means a miss, whatever
// stopped the ball. Without a known kicker nothing is counted.
void PaneltyPlayerScript::wait() {
  paneltyShootListener* referee = paneltyShootListener::share.get();
  BallInPaneltyScene* ball = Ball ? Ball.get() : BallInPaneltyScene::share.get();
  if (!referee || !ball || !ball->lastBallOwner) return;
  host::GameObject* kicker = ball->lastBallOwner.get();
  host::Animator* kickerAnimator = kicker->GetComponent<host::Animator>();
  bool playersKick = kicker->CompareTag("PlayerTeam1");
  if (playersKick) {
    if (PaneltyGoal::OurGoal) {
      // Lowered at once, or the player's next kick would count as a goal too.
      PaneltyGoal::OurGoal = false;
      ++ownGoal;
      setScore(referee->Team1Score, ownGoal);
      showFx(referee->GoalFx, true);
      withSound(&SoundEffectManager::playGoalSound);
      referee->state = CelebrationState::playerCelebrationState;
      // Count still holds this kick's zero-based index; it goes up after the slot is marked.
      setSlot(referee->Score, Count, referee->success);
    } else {
      ++totalmisattemps;
      setSlot(referee->Score, Count, referee->fail);
      if (kickerAnimator) kickerAnimator->SetTrigger(kSadParam);
      showFx(referee->LossFx, true);
      withSound(&SoundEffectManager::goodSaveSound);
      ++opponentSave;
      referee->state = CelebrationState::playerDisappointmentState;
    }
    ++Count;
    ++totalshot;
  } else if (kicker->CompareTag("OponentTeam")) {
    int slot = CountOponent;
    if (slot >= 0 && slot < static_cast<int>(referee->ScoreOponent.size()) && referee->ScoreOponent[slot]) {
      host::Transform& t = referee->ScoreOponent[slot]->transform();
      // The normal size is read before doubling, so the tween has the right size to return to: a
      // slot of scale 1 jumps to 2 and settles back at 1 within a second.
      host::Vector3 size = t.localScale();
      t.setLocalScale(host::Vector3::Scale(size, {2, 2, 1}));
      host::Tween::Scale(t, size, 1).setEase(host::Ease::OutBounce);
    }
    if (PaneltyGoal::OponentGoal) {
      ++OpponentGoal;
      setScore(referee->Team2Score, OpponentGoal);
      showFx(referee->GoalFx, true);
      withSound(&SoundEffectManager::playGoalSound);
      referee->state = CelebrationState::oponentCelebrationState;
      setSlot(referee->ScoreOponent, slot, referee->success);
      PaneltyGoal::OponentGoal = false;
    } else {
      setSlot(referee->ScoreOponent, slot, referee->fail);
      if (kickerAnimator) kickerAnimator->SetTrigger(kSadParam);
      withSound(&SoundEffectManager::goodSaveSound);
      showFx(referee->LossFx, true);
      ++iSave;
      referee->state = CelebrationState::oponentDisappointmentState;
    }
    ++CountOponent;
  }
  // The tallies are copied before the level's check reads them, so it sees this kick.
  GameStatsScript::ownTeamGoals = ownGoal;
  GameStatsScript::otherTeamGoals = OpponentGoal;
  if (CoreLevels* level = CoreLevels::instance.get()) {
    level->goals = ownGoal;
    if (playersKick && !referee->isend) level->CheckForMayhemComplete();
  }

  // In a penalty-only challenge the opponent's tally plays no part. With a matchGoal of 3, the
  // third goal ends it at once; otherwise it stops at the fifth kick, and gamefinished compares
  // ownGoal with the target, so a target met on that fifth kick still wins.
  if (playersKick && referee->isPenaltyOnlyChallenge() && !referee->isend) {
    const PenaltyLevel* level = referee->penaltyLevel();
    if (totalshot >= 5) {
      Log::Error(str("Penalty challenge over after ", totalshot, " kicks with ", totalmisattemps, " missed"));
      referee->isend = true;
      gamefinished();
    } else if (ownGoal >= level->matchGoal) {
      referee->isend = true;
      gamefinished();
    }
  }
  // The fifth opponent kick ends the shoot-out, so the player's last kick has to be judged before
  // it to count.
  if (CountOponent >= 5 && !referee->isend) {
    // Decided by the tallies; there is no sudden death.
    if (ownGoal > OpponentGoal) {
      GameConstants::winner = Winner::PLAYER;
      ControllerScript::recordAMatchWon();
      Invoke("waitForSeconds", 2);
      Invoke("rateUsDialogCalled", 1.7f);
    } else {
      GameConstants::winner = ownGoal < OpponentGoal ? Winner::AI : Winner::DRAW;
      Invoke("waitForSeconds", 2);
    }
    if (referee->HideCanvas) referee->HideCanvas->SetActive(false);
  }
  if (kickerAnimator) kickerAnimator->SetBool(kActionParam, false);
  // With no owner, _eventShoot launches nothing until the ball is given to a kicker again.
  ball->owner = nullptr;
}

// The order of the tests decides: the challenge target comes first, matchWin second, the goal
// counts last. In a challenge, 3 goals against a matchGoal of 3 win even if the opponent has 4.
void PaneltyPlayerScript::gamefinished() {
  paneltyShootListener* referee = paneltyShootListener::share.get();
  if (referee && referee->faintImage) referee->faintImage->SetActive(true);
  withSound(&SoundEffectManager::stopFinalTimeSound);
  const PenaltyLevel* level = referee ? referee->penaltyLevel() : nullptr;
  if (referee && referee->isPenaltyOnlyChallenge()) {
    if (ownGoal >= level->matchGoal) {
      GameConstants::winner = Winner::PLAYER;
      winRecorded();
      GameConstants::matchWin = true;
    } else {
      GameConstants::winner = Winner::AI;
    }
  } else if (GameConstants::matchWin) {
    // A challenge won by its target stays won, whatever the count.
    GameConstants::winner = Winner::PLAYER;
  } else if (ownGoal > OpponentGoal) {
    GameConstants::winner = Winner::PLAYER;
    winRecorded();
  } else if (ownGoal < OpponentGoal) {
    GameConstants::winner = Winner::AI;
    // A draw leaves this stored value as it is.
    host::Prefs::SetInt(keys::ContinounsMatchedWon, 0);
    host::Prefs::Save();
  } else {
    GameConstants::winner = Winner::DRAW;
  }
  GameStatsScript::ownTeamGoals = ownGoal;
  GameStatsScript::otherTeamGoals = OpponentGoal;
  Invoke("waitForSeconds", 2);
}

void PaneltyPlayerScript::hideEffects() {
  // Done before the referee check, so the time scale is restored even without one.
  host::Time::setTimeScale(1);
  paneltyShootListener* referee = paneltyShootListener::share.get();
  if (!referee) return;
  // Stops wait from deciding the result again.
  referee->isend = true;
  if (referee->ReadyFx) referee->ReadyFx->SetActive(false);
  showFx(referee->GoalFx, false);
  showFx(referee->LossFx, false);
  if (referee->HideCanvas) referee->HideCanvas->SetActive(false);
}

// isSpawn is set before the template check, so a missing template is reported once and later calls
// return at the top. A missing factory leaves it false, and a later call can still open the
// screen.
void PaneltyPlayerScript::openEndScreen(bool byMatchWin) {
  if (isSpawn) return;
  auto* factory = InstantiateMenuManager::mInstance.get();
  if (!factory) {
    Log::Error("No menu factory: the shoot-out's end screen cannot open");
    return;
  }
  bool won = GameConstants::winner == Winner::PLAYER;
  host::PrefabRef screen;
  // This path looks at matchWin instead of winner and doesn't ask for the world cup screens.
  if (byMatchWin) screen = GameConstants::matchWin ? factory->CollectCoins : factory->matchendQuick;
  else if (GameModeManager::mode == Mode::WORLDCUP) screen = won ? factory->WCMatchCollectCoins : factory->WCMatchEndMenuManager;
  else screen = won ? factory->CollectCoins : factory->matchendQuick;
  isSpawn = true;
  if (!screen) {
    Log::Error("The shoot-out's end screen has no template");
    return;
  }
  host::Instantiate(screen);
}

void PaneltyPlayerScript::waitForSeconds() {
  hideEffects();
  openEndScreen(GameModeManager::mode == Mode::WORLDMAP);
}

void PaneltyPlayerScript::displayMatchEndMenu() {
  hideEffects();
  openEndScreen(true);
  // Cleared after the screen is chosen, since openEndScreen reads it.
  GameConstants::matchWin = false;
}

void PaneltyPlayerScript::rateUsDialogCalled() {
  if (ControllerScript::hasUserRatedApp() || !GameConstants::isNewSession) return;
  if (AdController* ads = AdController::instance.get()) ads->PromptRateMenu(0);
}

void PaneltyPlayerScript::SadAnimation() {
  paneltyShootListener* referee = paneltyShootListener::share.get();
  BallInPaneltyScene* ball = Ball ? Ball.get() : BallInPaneltyScene::share.get();
  if (!referee) return;
  // Count is the slot of the kick not yet judged; nothing is tallied here, that stays with wait.
  if (Count >= 0 && Count < static_cast<int>(referee->Score.size()) && referee->Score[Count])
    referee->Score[Count]->setColor(host::Color{1, 0, 0, 1});
  if (ball && ball->lastBallOwner)
    if (auto* a = ball->lastBallOwner->GetComponent<host::Animator>()) a->SetTrigger(kSadParam);
  showFx(referee->LossFx, true);
}
