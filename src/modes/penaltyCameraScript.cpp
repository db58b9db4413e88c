/*
 * Moves the shoot-out camera during the four celebration and disappointment states and leaves it
 * alone in the others. Start takes the referee, then the transform of the referee's PenaltyCamera.
 * Each FixedUpdate turns the state into an index in camPositions, goes part of the way there and
 * looks at the ball's last owner.
 */
#include "modes/penaltyCameraScript.h"

#include "host/engine.h"
#include "modes/BallInPaneltyScene.h"
#include "modes/paneltyShootListener.h"

void penaltyCameraScript::Start() {
  if (!core) core = paneltyShootListener::share;
  if (core && core->PenaltyCamera) myTransform_ = &core->PenaltyCamera->transform();
}

void penaltyCameraScript::FixedUpdate() {
  paneltyShootListener* referee = core.get();
  host::Transform* cam = myTransform_.get();
  BallInPaneltyScene* ball = BallInPaneltyScene::share.get();
  if (!referee || !cam || !ball) return;
  using S = paneltyShootListener::penaltyCelebrationState;
  int spot = -1;
  switch (referee->state) {
    case S::playerCelebrationState:
      spot = 1;
      referee->setEnabled(true);
      // The owner set here is the one LookAt turns to at the end of the step.
      if (!ball->lastBallOwner || referee->isPenaltyOnlyChallenge()) ball->lastBallOwner = referee->playerKicker;
      break;
    case S::oponentCelebrationState: spot = 3; break;
    case S::oponentDisappointmentState: spot = 1; break;
    case S::playerDisappointmentState:
      spot = 3;
      if (referee->isPenaltyOnlyChallenge()) ball->lastBallOwner = referee->playerKicker;
      break;
    default: return;
  }
  if (spot >= static_cast<int>(camPositions.size()) || !camPositions[spot]) return;
  // A step of 0.02 s gives a share of 0.004 of the remaining gap, so the glide slows as it nears
  // the spot.
  float share = host::mathf::Clamp01(host::Time::deltaTime() * 0.2f);
  cam->setPosition(host::Vector3::Lerp(cam->position(), camPositions[spot]->position(), share));
  if (ball->lastBallOwner) cam->LookAt(ball->lastBallOwner->transform().position());
}
