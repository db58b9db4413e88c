// The two decision-makers among the footballers: the player's control of the own footballer in
// CONTROLLING and the computer's attack of an opponent in OPONENT_ATTACK; the power run; the
// prompts of the controls tutorial.
#include <cmath>

#include "host/animation/animator.h"
#include "host/engine.h"
#include "host/log.h"
#include "host/physics/collider.h"
#include "host/random.h"
#include "host/ui/text.h"
#include "match/Ball.h"
#include "match/CoreGame.h"
#include "match/Player.h"
#include "presentation/HudButtonListener.h"
#include "sound/SoundEffectManager.h"
#include "state/ControllerScript.h"
#include "state/GameConstants.h"
#include "state/GameModeManager.h"

using host::GameObject;
using host::Vector3;

namespace {

bool trainingMode() { return GameModeManager::mode == GameModeManager::GameMode::TRAINING; }

// These helpers skip a reference that is not set, so a HUD without one of the prompts still runs
// the rest of the step.
void show(const host::Ref<GameObject>& g, bool on) {
  if (g) g->SetActive(on);
}

void showText(const host::Ref<host::Text>& t, bool on) {
  if (t) t->gameObject().SetActive(on);
}

void setText(const host::Ref<host::Text>& t, std::string_view text) {
  if (t) t->setText(std::string(text));
}

// Setting the time scale to zero freezes the match behind the dialog, and nothing in this function
// sets it back.
void tutorialDialog(HudButtonListener& hud, std::string_view text) {
  host::Time::setTimeScale(0);
  show(hud.TutorialDialog, true);
  setText(hud.TutorialDialogText, text);
}

}  // namespace

// Counterpart of playerPower, which switches the ball's sphere collider off for the run. Trigger
// colliders are left as they are; the solid ones must come back on or the ball would stay without
// collisions.
void Player::EndPowerRun() {
  ControllerScript::powerEnabled = false;
  if (::Ball* ball = ::Ball::share.get())
    for (host::Collider* c : ball->gameObject().GetComponents<host::Collider>())
      if (!c->isTrigger()) c->setEnabled(true);
}

// Ahead means a positive z in this footballer's own space, with no limit on distance or angle: a
// teammate 1 unit ahead and 20 to the side counts, one level with him at z = 0 does not. He is
// skipped himself if the list contains him.
bool Player::SomeoneInFront(const std::vector<host::Ref<Player>>& list) const {
  // Only a footballer on the pitch can take the pass.
  for (const auto& ref : list)
    if (GameObject* g = ref ? &ref->gameObject() : nullptr; g && g != &gameObject() && g->activeInHierarchy())
      if (transform().InverseTransformPoint(g->transform().position()).z > 0) return true;
  return false;
}

// --- the player's control ---

void Player::Case_Controlling() {
  ::Ball* ball = Ball.get();
  if (!ball) return;
  const float dt = host::Time::deltaTime();
  HudButtonListener* hud = HudButtonListener::share.get();
  const AnimatorParams& id = params();
  if (animFloat(id.BlendAction) == 8) playAnimation(id.action, 0);
  // Only the footballer the ball names as its input player obeys the stick. Once another is named,
  // this one goes back to automatic movement before any button is looked at.
  if (ball->inputPlayer.get() != &gameObject()) {
    state = MOVE_AUTOMATIC;
    return;
  }
  // Taken once for movement, pass and shot, so those steps agree within the frame; the last two
  // checks ask holdsBall() again because a pass or shot may have been started in between.
  const bool holds = holdsBall();
  host::Transform& t = transform();
  if (ball->fHorizontal != 0 || ball->fVertical != 0) {
    // This runs each frame the stick is moved, so IsInvoking keeps a single call pending. That
    // call clears joystickThumbAnimation, after which it is no longer scheduled.
    if (hud && hud->joystickThumbAnimation && !IsInvoking("joystickAnimationStop")) Invoke("joystickAnimationStop", 3);
    ball->controlPlayer = &gameObject();
    currentAcceleration += accelerationValue * dt;
    // The stick is read in the camera's frame (the controller sits on the main camera).
    if (CoreGame* game = coreGame.get()) {
      const host::Transform& cam = game->transform();
      // Both axes share the divisor 150, so it sets only how far away the aim point lies, not the
      // heading. Stick values of 75 and 75 give offsets of 0.5 along the camera's right and
      // forward, a heading between the two.
      lookAtFlat(t.position() + cam.right() * (ball->fHorizontal / 150) + cam.forward() * (ball->fVertical / 150));
    }
    SelectWalkOrPlay(currentAcceleration);
    // Sprinting counts only with the ball: a running speed of 4 gives 10 then, and 8 otherwise.
    // The value stays in the field, and playerPower uses it while the stick is at rest.
    playerAttackSpeed = playerRunningSpeed * (holds && ControllerScript::sprintEnabled ? 2.5f : 2.f);
    if (GameConstants::TutorialOnHai && holds && ControllerScript::sprintEnabled && !IsInvoking("kickButtonActivate"))
      Invoke("kickButtonActivate", 3);
    // Scaled by frame time: attack speed 8, acceleration 1 and a 0.02 second frame move him 0.16
    // units.
    actualVelocityPlayer = t.forward() * (playerAttackSpeed * dt * currentAcceleration);
    t.setPosition(t.position() + actualVelocityPlayer);
  } else {
    currentAcceleration += accelerationValue * dt;
    // The power run needs the stick at rest, since a moved stick takes the branch above and steers
    // by hand. He is turned to the goal first because playerPower moves along his forward
    // direction.
    if (holds && ControllerScript::powerEnabled) {
      if (goalPosition) lookAtFlat(goalPosition->position());
      playerPower();
    } else {
      Reposo();
    }
  }

  if (ball->bPassButton && holds) {
    ball->timeShootButtonPressed = 0;
    playAnimation(id.action, 0);
    UpdateGameStatsPassValues();
    SetState(PASSING);
    ball->pressiPhonePassButton = false;
  }

  // The shot leaves on release of the button, and only if the footballer recorded as pressing it
  // is this one and he still has the ball.
  if (ball->pressiPhoneShootButtonEnded && holds && ball->getPlayerPressing() == &gameObject()) {
    if (goalPosition) distanceToGoal = Vector3::Distance(t.position(), goalPosition->position());
    if (hud && hud->isPowerButtonPressed) {
      playAnimation(id.action, 4);
    } else {
      playAnimation(id.action, 1);
      if (GameConstants::TutorialOnHai && hud) {
        show(hud->HandPointerOnKickButton, false);
        show(hud->HandPointerOnPassButton, false);
        show(hud->HandPointerOnSprintButton, false);
        Invoke("TutorialComplete", 3);
      }
    }
    if (hud) hud->isPowerButtonPressed = false;
    if (!trainingMode())
      if (CoreGame* game = coreGame.get()) {
        ++game->goalAttempts;
        // Decides whether a shot strays by up to 5 degrees or is turned to the goal trigger. With
        // no goals scored the limit is 2: the first attempt counts 1 and strays, the second counts
        // 2, is aimed, and resets the count. With one goal scored, it takes three attempts to get
        // an aimed one. Training shots skip this.
        if (game->goalAttempts < game->score_local + 2) {
          t.Rotate(Vector3::up(), host::Random::Range(-5.f, 5.f), host::Transform::Space::World);
        } else {
          lookAtGoalTrigger();
          game->goalAttempts = 0;
        }
      }
    UpdateGameStatsAttackValues();
    SetState(SHOOTING);
    ball->pressiPhoneShootButtonEnded = false;
  }
  // A release without the ball is dropped here; left set, it would fire a shot as soon as he won
  // the ball.
  if (!holdsBall()) ball->pressiPhoneShootButtonEnded = false;

  // Without the ball the pass button becomes a slide tackle, both when an opponent has the ball
  // and when nobody does. If a footballer tagged PlayerTeam1 has it, this one returns to automatic
  // movement instead.
  if (ball->bPassButton && !holdsBall()) {
    GameObject* holder = ball->owner.get();
    if (!holder || !holder->CompareTag("PlayerTeam1")) {
      if (SoundEffectManager* s = SoundEffectManager::mInstance.get()) s->playSkitSound();
      playAnimation(id.action, 3);
      SetState(TACKLE);
      host::Log::Debug("slide tackle ", sideLabel(), " ", name());
      ball->pressiPhonePassButton = false;
    } else {
      SetState(MOVE_AUTOMATIC);
    }
  }
}

// One frame of the power run. The ball's collider is off while he runs, and the HUD is told each
// frame that the kick button is pressed; coming within 15 units of the goal ends this by turning
// the collider on and reporting the release. Without a goalPosition that end is not reached here.
void Player::playerPower() {
  ::Ball* ball = Ball.get();
  if (!ball) return;
  HudButtonListener* hud = HudButtonListener::share.get();
  host::Transform& t = transform();
  auto* body = ball->GetComponent<host::SphereCollider>();
  if (goalPosition && Vector3::Distance(t.position(), goalPosition->position()) < 15) {
    if (body) body->setEnabled(true);
    if (hud) hud->kickButtonReleased();
    return;
  }
  if (body) body->setEnabled(false);
  // Five times the normal step: attack speed 8, acceleration 1 and a 0.02 second frame give 0.8
  // units instead of 0.16.
  actualVelocityPlayer = t.forward() * (playerAttackSpeed * host::Time::deltaTime() * currentAcceleration * 5);
  t.setPosition(t.position() + actualVelocityPlayer);
  SelectWalkOrPlay(currentAcceleration);
  if (hud) hud->kickButtonPressed();
}

// --- the computer's attack ---

void Player::Case_Oponent_Attack() {
  CoreGame* game = coreGame.get();
  const float dt = host::Time::deltaTime();
  const AnimatorParams& id = params();
  currentAcceleration += accelerationValue * dt;
  if (!(game && game->state == CoreGame::PREPARE_TO_KICK_OFF)) playAnimation(id.moving, 1);
  if (!goalPosition) return;
  host::Transform& t = transform();
  TurnControlPlayer(goalPosition->position());
  moveForward(Speed * currentAcceleration * 1.5f);

  timeToPass -= dt;
  // The timer keeps falling below zero without the ball, so a pass may be tried on the first frame
  // he has it. It is redrawn before the search, so when nobody is ahead the next try waits another
  // 2 to 4 seconds.
  if (timeToPass < 0 && holdsBall()) {
    timeToPass = host::Random::Range(2.f, 4.f);
    if (SomeoneInFront(opponents)) {
      SetState(PASSING);
      playAnimation(id.action, 0);
      UpdateGameStatsPassValues();
    }
  }

  const Vector3 goal = goalPosition->position();
  const Vector3 g = t.InverseTransformPoint(goal);
  const float D = Vector3::Distance(t.position(), goal);
  const Vector3 toGoal = goal - t.position();
  // An angle to a zero-length vector is undefined, so standing exactly on the goal point counts as
  // facing it.
  const float alpha = t.forward().sqrMagnitude() * toGoal.sqrMagnitude() < 1e-15f ? 0.f : Vector3::Angle(t.forward(), toGoal);
  const int k = host::Random::Range(-3, 3);
  // Measured along the goal's own z axis, so it is the distance from the goal plane and ignores
  // how far he is to the side.
  const float depth = goalPosition->InverseTransformPoint(t.position()).z;

  if (depth < 1) {
    timeToPass = host::Random::Range(2.f, 4.f);
    playAnimation(id.action, 0);
    SetState(PASSING);
  }
  // Despite its name, this value is compared with an angle, not a distance. An ai_kick of 0 gives
  // 30, 1 or 2 gives 35, and 3 or more gives 45, so a higher ai_kick shoots from wider angles.
  if (game) game->ai_kick_distance = game->ai_kick < 1 ? 30.f : game->ai_kick < 3 ? 35.f : 45.f;
  const float limit = game ? game->ai_kick_distance : 30.f;
  // The random k blurs the limit: at a limit of 35 and an angle of 33, k = 1 gives 34 and shoots,
  // k = 2 gives 35 and does not. After a shot the range is redrawn between 10 and 18, so the next
  // one comes from another distance.
  if (g.z > 0 && D < randomDistanceToShoot && alpha + static_cast<float>(k) < limit && depth > 4) {
    randomDistanceToShoot = host::Random::Range(10.f, 18.f);
    UpdateGameStatsAttackValues();
    SetState(SHOOTING);
    host::Log::Debug("shoting", stateName(state));
    playAnimation(id.action, 1);
  }
}

// --- the controls tutorial's prompts ---

void Player::joyStickActivate() {
  HudButtonListener* hud = HudButtonListener::share.get();
  if (!hud) return;
  show(hud->Pass, false);
  if (CoreGame* game = coreGame.get()) show(game->joystick, true);
  setText(hud->ShootButtonInstruction, " control your player with the joystick ");
  tutorialDialog(*hud, " control your player with the joystick ");
}

void Player::joystickAnimationStop() {
  HudButtonListener* hud = HudButtonListener::share.get();
  // Done before the HUD check, so the animation is hidden even when there is no HUD.
  if (CoreGame* game = coreGame.get()) show(game->joystickAnimation, false);
  if (!hud) return;
  hud->joystickThumbAnimation = false;
  show(hud->Pass, true);
  setText(hud->ShootButtonInstruction, " Press the button to pass the ball ");
}

// Scheduled by Case_Controlling three seconds after a sprint with the ball; swaps the sprint
// button for the kick button.
void Player::kickButtonActivate() {
  HudButtonListener* hud = HudButtonListener::share.get();
  if (!hud) return;
  show(hud->Sprint, false);
  show(hud->Kick, true);
  setText(hud->ShootButtonInstruction, "Press and Hold Kick Button to Shoot ");
  show(hud->HandPointerOnKickButton, true);
}

void Player::TutorialComplete() {
  // Skipped only when at least two matches were played and the tutorial is off. With one match
  // played it goes on either way; with five it needs the tutorial flag.
  if (GameConstants::totalNumberOfMatchesPlayed() >= 2 && !GameConstants::TutorialOnHai) return;
  HudButtonListener* hud = HudButtonListener::share.get();
  if (!hud) return;
  showText(hud->ShootButtonInstruction, false);
  showText(hud->CompleteTutorialText, true);
  show(hud->HandPointerOnKickButton, false);
  show(hud->switchButton, true);
  setText(hud->CompleteTutorialText, "Great! You Complete your Training.");
  tutorialDialog(*hud, "Great! You Complete your Training. ");
  // The closing steps are chained by method name, each scheduling the next after 2 seconds, so
  // renaming one means changing its string too.
  Invoke("TutorialComplete2", 2);
  show(hud->Sprint, true);
  show(hud->Pass, true);
}

void Player::TutorialComplete2() {
  HudButtonListener* hud = HudButtonListener::share.get();
  if (!hud) return;
  setText(hud->CompleteTutorialText, "Good Luck for the Match.");
  tutorialDialog(*hud, "Good Luck for the Match. ");
  show(hud->HandPointerOnKickButton, false);
  Invoke("TutorialComplete3", 2);
}

void Player::TutorialComplete3() {
  // Clearing the flag also stops the sprint and kick prompts in Case_Controlling.
  GameConstants::TutorialOnHai = false;
  // The match proper: the opponents the tutorial's kick-off took off the pitch come back.
  if (CoreGame* game = coreGame.get())
    for (const auto& o : game->opponents)
      if (o) o->gameObject().SetActive(true);
  if (HudButtonListener* hud = HudButtonListener::share.get()) show(hud->switchButton, true);
  Invoke("TutorialComplete4", 2);
}

void Player::TutorialComplete4() {
  HudButtonListener* hud = HudButtonListener::share.get();
  if (!hud) return;
  show(hud->switchButton, true);
  showText(hud->CompleteTutorialText, false);
  show(hud->ScorerBarAndTime, true);
}
