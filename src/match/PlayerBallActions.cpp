// The footballer's ball actions: what each clip event releases, the header of a cross, the
// header receiver at set pieces, taking the ball by contact, the trick shot and the statistics.
#include <cmath>

#include "host/animation/animator.h"
#include "host/engine.h"
#include "host/log.h"
#include "host/physics/collider.h"
#include "host/physics/physics.h"
#include "host/physics/rigidbody.h"
#include "host/random.h"
#include "host/render.h"
#include "match/Ball.h"
#include "match/BallLauncher.h"
#include "match/CoreGame.h"
#include "match/GoalKeeper.h"
#include "match/Player.h"
#include "presentation/HudButtonListener.h"
#include "services/PluginCallBacksManager.h"
#include "shell/InstantiateMenuManager.h"
#include "sound/SoundEffectManager.h"
#include "state/ControllerScript.h"
#include "state/GameConstants.h"
#include "state/GameModeManager.h"
#include "state/GameStatsScript.h"
#include "presentation/Commentary.h"
#include "shell/Screens.h"


using host::GameObject;
using host::Vector3;

namespace {

bool trainingMode() { return GameModeManager::mode == GameModeManager::GameMode::TRAINING; }

// The angle in degrees between two directions, 0 when either is nearly zero.
float angleBetween(Vector3 a, Vector3 b) {
  // Angle has no meaning for a zero-length direction, so a team-mate standing on the same spot
  // counts as 0 degrees off.
  if (a.sqrMagnitude() * b.sqrMagnitude() < 1e-15f) return 0;
  return Vector3::Angle(a, b);
}

// Trigger colliders keep their setting, so the ball goes on raising trigger contacts while its
// solid ones are off.
void setBallColliders(Ball& ball, bool on) {
  for (host::Collider* c : ball.gameObject().GetComponents<host::Collider>())
    if (!c->isTrigger()) c->setEnabled(on);
}

}  // namespace

// Invoke and the clip events reach these methods by string, so each name here has to match the one
// used there, such as "stopAction" in _eventShoot or "EnableBallColliders" in ResumeEverything.
void Player::exposeBallActions() {
  exposeMethod("_eventPass", [this] { _eventPass(); });
  exposeMethod("_eventShoot", [this] { _eventShoot(); });
  exposeMethod("_eventCornerKick", [this] { _eventCornerKick(); });
  exposeMethod("_eventThrow", [this] { _eventThrow(); });
  exposeMethod("_eventTackle", [this] { _eventTackle(); });
  exposeMethod("PauseEverything", [this] { PauseEverything(); });
  exposeMethod("KickBall", [this] { KickBall(); });
  exposeMethod("ResumeEverything", [this] { ResumeEverything(); });
  exposeMethod("EnableBallColliders", [this] { EnableBallColliders(); });
  exposeMethod("trailOff", [this] { trailOff(); });
  exposeMethod("stateWait", [this] { stateWait(); });
  exposeMethod("stopAction", [this] { stopAction(); });
  exposeMethod("disableThrowCheck", [this] { disableThrowCheck(); });
  exposeMethod("joyStickActivate", [this] { joyStickActivate(); });
  exposeMethod("joystickAnimationStop", [this] { joystickAnimationStop(); });
  exposeMethod("kickButtonActivate", [this] { kickButtonActivate(); });
  exposeMethod("TutorialComplete", [this] { TutorialComplete(); });
  exposeMethod("TutorialComplete2", [this] { TutorialComplete2(); });
  exposeMethod("TutorialComplete3", [this] { TutorialComplete3(); });
  exposeMethod("TutorialComplete4", [this] { TutorialComplete4(); });
}

// Adds a random torque about each axis, so the flight looks different each time. The velocity is
// set separately by the callers.
void Player::spinBall() const {
  if (!Ball || !Ball->BallRigidbody) return;
  float x = host::Random::Range(-1000.f, 1000.f);
  float y = host::Random::Range(-1000.f, 1000.f);
  float z = host::Random::Range(-1000.f, 1000.f);
  Ball->BallRigidbody->AddTorque({x, y, z});
}

// --- the pass ---

GameObject* Player::choosePassReceiver() const {
  const bool own = isOwn();
  const host::Transform& t = transform();
  const Vector3 from = t.position(), fwd = t.forward();
  GameObject* best = nullptr;
  // Doubles as a cut-off: a candidate has to score below 1000 to be chosen at all.
  float bestScore = 1000;
  for (const auto& ref : own ? players : opponents) {
    GameObject* g = ref ? &ref->gameObject() : nullptr;
    if (!g || g == &gameObject() || !g->activeInHierarchy()) continue;
    Vector3 to = g->transform().position() - from;
    // One degree weighs as much as two units of distance. A mate 10 degrees off at 20 units scores
    // 10 + 10 = 20 and beats one straight ahead at 50 units, who scores 25.
    float score = angleBetween(fwd, to) + 0.5f * to.magnitude();
    float z = t.InverseTransformPoint(g->transform().position()).z;
    // The player's side may also pass backwards, to a mate less than 50 units behind, while the
    // opponents pass forwards. On equal scores the earlier one in the list stays.
    if (score < bestScore && (own ? z > -50 : z > 0)) {
      bestScore = score;
      best = g;
    }
  }
  return best;
}

void Player::_eventPass() {
  if (HudButtonListener* hud = HudButtonListener::share.get())
    if (hud->playersprintBar) hud->playersprintBar->SetActive(false);
  ::Ball* ball = Ball.get();
  // The clip event can arrive after the ball was lost, and then nobody may release it from here.
  if (!ball || !holdsBall()) return;
  if (!trainingMode()) playPassSound();
  PluginCallBacksManager* callbacks = PluginCallBacksManager::instance.get();
  // The integer range leaves out its upper end, so the draw is 1 to 9 and the line is spoken in 4
  // cases out of 9.
  if (callbacks && callbacks->isCommentaryOn && host::Random::Range(1, 10) % 2 == 0) Commentary::Say(Commentary::passing);
  // The ball is let go before a receiver is looked for, so it comes loose even when nobody
  // qualifies.
  ball->owner = nullptr;
  GameObject* receiver = choosePassReceiver();
  host::Log::Debug("pass ", sideLabel(), " ", name(), " -> ", receiver ? std::string_view(receiver->name()) : std::string_view("nobody"));
  if (receiver) {
    lookAtFlat(receiver->transform().position());
    Player* r = Player::of(receiver);
    if (r) {
      // Written directly and not through SetState, so the receiver's prevState stays as it was.
      // OnCollisionStay puts that prevState back when the ball reaches him.
      r->state = WAITING_FOR_PASS;
      activePlayer = r;
    }
    shouldGetPass = true;
    ball->inputPlayer = receiver;
    host::Rigidbody* body = ball->BallRigidbody.get();
    host::Collider* collider = r && r->capsuleCollider ? static_cast<host::Collider*>(r->capsuleCollider.get())
                                                       : receiver->GetComponent<host::Collider>();
    const Vector3 b = ball->transform().position();
    if (collider) {
      // Extents are half sizes, so the aim lies three quarters of the collider's height above the
      // receiver's position: 1.35 up for a collider 1.8 tall.
      Vector3 aim = receiver->transform().position() + Vector3::up() * (1.5f * collider->bounds().extents.y);
      // Speed grows with distance within limits. At the default factor of 1.2, 10 units give 12,
      // raised to 14; 20 units give 24; 40 units give 48, cut to 40.
      float s = std::clamp(Vector3::Distance(b, receiver->transform().position()) * speedofPassingBall, 14.f, 40.f);
      Vector3 d = aim - b;
      // A ball already at the aim point has no direction to normalise, so it is stopped instead.
      if (body) body->setVelocity(d.magnitude() < 1e-5f ? Vector3{} : d.normalized() * s);
      spinBall();
      ball->isPassing = true;
      // A set passingDest marks a pass under way: OnCollisionEnter reads it to tell an arriving
      // pass from a loose ball.
      ball->passingDest = &receiver->transform();
    } else {
      // Without a collider there is no height to aim at, so the ball is played a short way along
      // the facing direction with a little lift and is not marked as a pass.
      Vector3 f = transform().forward();
      if (body) body->setVelocity({10 * f.x, 3, 10 * f.z});
      spinBall();
      ball->passingDest = nullptr;
      ball->isPassing = false;
      host::Log::Error("bestCandidatePlayer Ps.Name is: ", receiver->name());
    }
  }
  if (nodeAnimation) nodeAnimation->setEnabled(false);
}

// --- the shot ---

void Player::_eventShoot() {
  ::Ball* ball = Ball.get();
  CoreGame* game = coreGame.get();
  // Kept in a variable because the owner is cleared below, while the log line at the end still
  // needs to know whether this footballer struck the ball.
  const bool shot = ball && holdsBall();
  if (shot) {
    Commentary::Say(Commentary::kick);
    ball->owner = nullptr;
    host::Rigidbody* body = ball->BallRigidbody.get();
    Vector3 f = transform().forward();
    if (isOwn()) {
      // The division by 10 is done in integers. With SetValue at 200 it gives 20, which cancels
      // the 20 below, so the power equals the bar position.
      randomShoot = barPosition * static_cast<float>(SetValue / 10) / 20;
      ball->hasShoot = true;
      if (barPosition <= 50) playKickSound();
      else if (SoundEffectManager* sounds = SoundEffectManager::mInstance.get()) sounds->playPowerKickSound();
      // A light tap still shoots at 15 and a full bar at no more than 35, whatever the bar says.
      randomShoot = std::clamp(randomShoot, 15.f, 35.f);
      float v = host::Random::Range(4.f, randomShoot * 0.25f);
      float h = randomShoot;
      const bool action = animBool(params().action);
      const float blend = animFloat(params().BlendAction);
      // The animation being played picks the kind of shot: blend 1 keeps the values drawn above,
      // blend 9 replaces both power and lift, and anything else replaces the lift alone.
      if (action && blend == 1) {
        // the ordinary shot
      } else if (action && blend == 9) {
        // This power is not clamped again: a bar of 100 gives 35 and a bar of 20 gives 7. Lift
        // equals forward power here, so the ball climbs steeply.
        randomShoot = barPosition * 7 / 20;
        h = v = randomShoot;
      } else {
        // An integer draw, so the lift is 4, 5, 6 or 7.
        v = static_cast<float>(host::Random::Range(4, 8));
      }
      if (body) body->setVelocity({f.x * h, v, f.z * randomShoot});
      spinBall();
      barPosition = 0;
      // The shot ends a power run.
      if (ControllerScript::powerEnabled) EndPowerRun();
    } else {
      int a = host::Random::Range(60, 70), b = host::Random::Range(20, 30);
      // The quotient of the two draws lies between 60/29, about 2.07, and 69/20, which is 3.45. An
      // ENEMY_ATTACK_VALUE of 70 therefore gives speeds from about 20.7 to 34.5.
      float c = GameConstants::ENEMY_ATTACK_VALUE / 7 * static_cast<float>(a) / static_cast<float>(b);
      playKickSound();
      // Close to the goal the lift is held lower to keep the ball down. At a speed of 30 it
      // reaches about 5.8 from within 20 units and about 9.7 from further out.
      float v = distanceToGoal < 20 ? host::Random::Range(2.f, c / 5.15f) : host::Random::Range(4.f, c / 3.1f);
      // Half of the draws from 1 to 10 are odd: those shots leave near the current facing, up to 3
      // degrees off, and the others turn straight to the goal.
      if (host::Random::Range(1, 11) % 2 == 1) {
        transform().Rotate(Vector3::up(), host::Random::Range(-2.f, 3.f), host::Transform::Space::World);
      } else if (goalPosition) {
        lookAtFlat(goalPosition->position());
      }
      // The facing has just changed, so the direction read at the top of the branch is out of
      // date.
      f = transform().forward();
      if (body) body->setVelocity({c * f.x, v, c * f.z});
      spinBall();
    }
  } else if (ball) {
    // The ball was lost before the clip reached its kick, so the charged power is dropped and does
    // not carry over to a later shot.
    barPosition = 0;
  }
  if (game) game->hasShooted = true;
  // This and what follows run even when no ball was struck, so the shooting animation still comes
  // to its end.
  Invoke("stopAction", 0.85f);
  if (nodeAnimation) nodeAnimation->setEnabled(false);
  if (game && ball && ball->BallRigidbody) {
    // Read after the velocity was set above, so for a shot this is the launch velocity.
    game->ballvelocity = ball->BallRigidbody->velocity();
    if (shot)
      host::Log::Debug("shot ", sideLabel(), " ", name(), " at ", std::round(game->ballvelocity.magnitude() * 10) / 10, " u/s");
  }
}

void Player::stopAction() { stopAnimation(params().action); }

// --- set pieces and the slide ---

void Player::launchBall() {
  BallLauncher* launcher = Ball ? Ball->GetComponent<BallLauncher>() : nullptr;
  if (!launcher) {
    host::Log::Warning("The ball has no launcher; the set piece's ball is not launched");
    return;
  }
  launcher->Launch();
}

void Player::_eventCornerKick() {
  ::Ball* ball = Ball.get();
  CoreGame* game = coreGame.get();
  // Play resumes from here only if the taker still holds the ball; otherwise the match state is
  // left alone.
  if (ball && holdsBall()) {
    ball->owner = nullptr;
    if (game) game->lastTouched = &gameObject();
    if (!trainingMode()) playPassSound();
    Commentary::Say(Commentary::corner);
    launchBall();
    // Arms the header of the cross. headerStep clears it once the ball is struck or no outfield
    // footballer is there to head it.
    GameConstants::headerPlayerCheck = true;
    if (game) {
      game->SetState(CoreGame::PLAYING);
      // PLAYING is set at once and confirmed 1.5 seconds later by stateWait, which acts only if
      // the match is then in PLAYING or CORNER_DOING_2.
      Invoke("stateWait", 1.5f);
      if (game->joystick) game->joystick->SetActive(true);
    }
  }
  if (nodeAnimation) nodeAnimation->setEnabled(false);
}

void Player::stateWait() {
  // Only a corner's own play is handed back: a throw-in, another corner or a goal since then stand.
  CoreGame* game = coreGame.get();
  if (game && (game->state == CoreGame::PLAYING || game->state == CoreGame::CORNER_DOING_2))
    game->SetState(CoreGame::PLAYING);
}

void Player::_eventThrow() {
  ::Ball* ball = Ball.get();
  CoreGame* game = coreGame.get();
  if (!ball) return;
  if (game) game->ballTransformToHand = false;
  ball->owner = nullptr;
  // Stays set for two seconds, until the delayed disableThrowCheck clears it.
  ball->hasThrown = true;
  // All integer arithmetic: a draw of 30 gives 10 and a draw of 39 gives 13, so the throw's speed
  // is a whole number from 10 to 13.
  float s = static_cast<float>(host::Random::Range(30, 40) * 5 / 15);
  float v = host::Random::Range(s / 3, 8.f);
  GameObject* taker = game ? game->candidateToThrowIn.get() : nullptr;
  // The tag of the recorded taker decides, not this footballer's own side. With no taker recorded
  // the throw is made the computer's way, towards the centre with up to 5 degrees of error.
  if (!(taker && taker->CompareTag("PlayerTeam1"))) {
    if (game && game->center) lookAtFlat(game->center->position());
    transform().Rotate(Vector3::up(), host::Random::Range(-5.f, 5.f), host::Transform::Space::World);
    Vector3 f = transform().forward();
    if (ball->BallRigidbody) ball->BallRigidbody->setVelocity({s * f.x, v, s * f.z});
    spinBall();
  } else {
    launchBall();
  }
  ball->owner = nullptr;
  Invoke("disableThrowCheck", 2);
}

void Player::disableThrowCheck() {
  if (Ball) Ball->hasThrown = false;
}

void Player::_eventTackle() {
  ::Ball* ball = Ball.get();
  if (!ball || !holdsBall()) return;
  ball->owner = nullptr;
  if (ball->BallRigidbody)
    ball->BallRigidbody->AddForce(transform().forward() * 25 + Vector3{0, 30, 0}, host::ForceMode::Impulse);
}

void Player::trailOff() {
  if (!Ball) return;
  // The trail component stays enabled, so the part already drawn can fade out instead of
  // vanishing.
  if (auto* trail = Ball->GetComponent<host::TrailRenderer>()) trail->emitting = false;
}

// --- headers ---

void Player::headerStep() {
  ::Ball* ball = Ball.get();
  CoreGame* game = coreGame.get();
  if (!ball || !game) return;
  GameObject* target = game->headerPlayer.get();
  Player* header = Player::of(target);
  if (!header) {
    // Only an outfield footballer heads the ball (a keeper or nobody clears the header).
    GameConstants::headerPlayerCheck = false;
    return;
  }
  float d = Vector3::Distance(ball->transform().position(), target->transform().position());
  // Two distances steer the header: within 5 units the animation starts, and within 2.5 the ball
  // is struck, which gives the jump time to show before contact.
  if (d >= 5) return;
  // The header starts once: restarted every step, its own end would call the header off at once.
  host::Animator* a = header->animator.get();
  if (a && !(a->GetBool(params().action) && a->GetFloat(params().BlendAction) == 6)) {
    a->SetFloat(params().BlendAction, 6);
    a->SetBool(params().action, true);
    a->SetTrigger(params().fiction);
  }
  shouldGetPass = false;
  if (d >= 2.5f) return;
  // With his capsule off, the header's own body neither blocks the ball nor takes it through the
  // collision handlers. This method does not switch it back on.
  if (header->capsuleCollider) header->capsuleCollider->setEnabled(false);
  game->hasShooted = true;
  if (header->goalPosition && ball->BallRigidbody) {
    float g = host::PhysicsWorld::current().gravity.magnitude();
    int k = host::Random::Range(1, 4);
    Vector3 aim = header->goalPosition->position() - ball->transform().position() + Vector3{static_cast<float>(k), 1, 1};
    // The aim is not normalised, so a header from further out is hit harder. With gravity at 9.81
    // the factor is the root of 196.2, about 14.
    ball->BallRigidbody->AddForce(aim * std::sqrt(20 * g), host::ForceMode::Impulse);
  }
  // Cleared at the strike so that a later step does not hit the same ball again.
  GameConstants::headerPlayerCheck = false;
}

void Player::checkingBestCandidateForHeader() {
  CoreGame* game = coreGame.get();
  ::Ball* ball = Ball.get();
  if (!game || !ball) return;
  const bool own = isOwn();
  float bound = 10000;
  for (const auto& ref : own ? players : opponents) {
    GameObject* g = ref ? &ref->gameObject() : nullptr;
    // The footballer this runs on takes the set piece, so he cannot also be its receiver.
    if (!g || g == &gameObject()) continue;
    float d = ball->localDistance(g->transform().position());
    if (d >= bound) continue;
    // Each closer team-mate overwrites the choice, the launcher's target and the spot, so after
    // the loop all three belong to the nearest one. If no one is found, the earlier headerPlayer
    // stays.
    bound = d;
    game->headerPlayer = g;
    if (auto* launcher = ball->GetComponent<BallLauncher>()) launcher->setTarget(own ? game->myTarget.get() : game->aiTarget.get());
    if (host::Transform* spot = own ? game->spot.get() : game->aiSpot.get()) {
      // Attached without keeping its world position and then zeroed, so the spot sits on the
      // receiver and moves with him.
      spot->SetParent(&g->transform(), false);
      spot->setLocalPosition({});
    }
  }
}

// --- contacts ---

void Player::OnCollisionEnter(const host::Collision& c) {
  GameObject* other = c.gameObject;
  ::Ball* ball = Ball.get();
  if (!other) return;
  if (other->CompareTag("Ball")) {
    if (!ball) return;
    host::Rigidbody* body = ball->BallRigidbody.get();
    // With no pass under way the ball is just stopped; becoming its owner is left to
    // OnCollisionStay.
    if (!ball->passingDest) {
      if (GoalKeeper::keeperThrow && nodeBall) {
        ball->transform().setPosition(nodeBall->position());
        // One-shot: the first footballer to touch a keeper's throw gets the ball placed at his
        // nodeBall, and later touches do not move it.
        GoalKeeper::keeperThrow = false;
      }
      if (body) body->setVelocity({});
      ball->isPassing = false;
    } else {
      if (body) body->setVelocity({});
      // Whoever touches the pass first takes it, from either side, unless the ball already has an
      // owner.
      if (!ball->owner) {
        if (nodeBall) ball->transform().setPosition(nodeBall->position());
        ball->owner = &gameObject();
      }
      // The intended receiver stops waiting even if someone else cut the pass out. This has to
      // come before passingDest is cleared, since that is how he is found.
      if (Player* receiver = Player::of(&ball->passingDest->gameObject())) receiver->SetState(MOVE_AUTOMATIC);
      ball->passingDest = nullptr;
      ball->isPassing = false;
    }
    return;
  }
  const bool scenery = other->CompareTag("Scenary");
  if (!scenery && !other->CompareTag("PlayerTeam1") && !other->CompareTag("OponentTeam")) return;
  // Only a footballer who is moving is pushed back; one standing still keeps his place.
  if (c.contactCount() > 0 && currentAcceleration > 0) {
    const host::ContactPoint& p = c.GetContact(0);
    Vector3 n{p.normal.x, 0, p.normal.z};
    Vector3 centre = transform().position() + (capsuleCollider ? capsuleCollider->center() : Vector3{});
    Vector3 gap{centre.x - p.point.x, 0, centre.z - p.point.z};
    // Movement sets the position directly, so the overlap is undone by hand, along the flattened
    // normal. A contact 0.3 from the capsule's centre moves him 0.54. A purely vertical normal
    // gives no direction and is skipped.
    if (n.sqrMagnitude() > 1e-10f) transform().setPosition(transform().position() + n.normalized() * (gap.magnitude() + 0.24f));
  }
  if (scenery) {
    // Running into scenery also ends the run and leaves the ball loose, while bumping into another
    // footballer does neither.
    currentAcceleration = 0;
    if (ball && holdsBall()) ball->owner = nullptr;
  }
}

void Player::OnCollisionStay(const host::Collision& c) {
  GameObject* other = c.gameObject;
  ::Ball* ball = Ball.get();
  if (!other || !ball || !other->CompareTag("Ball")) return;
  ball->passingDest = nullptr;
  ball->isPassing = false;
  // A receiver first swaps back to his earlier state and returns without taking the ball; a
  // further contact step can then make him the owner.
  if (state == WAITING_FOR_PASS) {
    state = prevState;
    prevState = WAITING_FOR_PASS;
    return;
  }
  // Measured in this footballer's own space: a ball at 0.55 or higher is not controlled with the
  // feet and stays free.
  if (transform().InverseTransformPoint(ball->transform().position()).y >= 0.55f) return;
  ball->transform().setRotation(host::Quaternion::identity());
  ball->owner = &gameObject();
  // An opponent who wins the ball goes on the attack, except while he is taking a corner or free
  // kick, whose state must survive the contact.
  if (!trainingMode() && !isOwn() && state != CORNER_KICK && state != FREE_KICK_PLAYER) SetState(OPONENT_ATTACK);
}

void Player::OnCollisionExit(const host::Collision& c) {
  GameObject* other = c.gameObject;
  if (other && (other->CompareTag("PlayerTeam1") || other->CompareTag("OponentTeam")) && animator)
    animator->setApplyRootMotion(false);
}

void Player::OnTriggerEnter(host::Collider& other) {
  if (!other.gameObject().CompareTag("ShootingTrigger") || !isOwn() || !holdsBall()) return;
  lookAtGoalTrigger();
  // Starts the ordinary shot. The ball leaves later, when the clip calls _eventShoot, which
  // recognises blend 1.
  playAnimation(params().action, 1);
}

void Player::lookAtGoalTrigger() {
  if (GameObject* goal = host::FindWithTag("Goal_Trigger_Opponent")) lookAtFlat(goal->transform().position());
}

// --- the trick shot ---

void Player::PauseEverything() {
  CoreGame* game = coreGame.get();
  // The attempt count starts over once it is two above score_local: with a score of 1, at 3
  // attempts.
  if (game && game->goalAttempts >= game->score_local + 2) game->goalAttempts = 0;
  else transform().Rotate(Vector3::up(), host::Random::Range(-5.f, 5.f), host::Transform::Space::World);
  lookAtGoalTrigger();
  if (animator) animator->SetTrigger(params().Shoot);
  if (::Ball* ball = Ball.get()) {
    // During the trick the ball follows its own animator, and solid colliders would knock it
    // against the players on the way.
    setBallColliders(*ball, false);
    if (BallAnimator) {
      BallAnimator->setEnabled(true);
      BallAnimator->SetFloat("KickBall", 0);
      BallAnimator->SetTrigger("Shoot");
      ball->followObjectTransform = &BallAnimator->transform();
      ball->FollowAnimationBall = true;
    }
  }
  isDoingTrickShoot = true;
  OpponentsGkBoard.clear();
  for (GameObject* k : host::FindGameObjectsWithTag("GoalKeeper_Opponent"))
    if (auto* a = k->GetComponent<host::Animator>()) {
      a->setEnabled(false);
      // Remembered so that ResumeEverything can switch the same keepers' animators back on.
      OpponentsGkBoard.emplace_back(k);
    }
  // Runs parallel to opponents, index for index; an empty slot there keeps 0 here.
  trickShotSpeeds_.assign(opponents.size(), 0.f);
  for (size_t i = 0; i < opponents.size(); ++i)
    if (Player* o = opponents[i].get()) {
      // Has to be saved before Speed is overwritten below, or the opponent would stay at 0.1 after
      // the trick.
      trickShotSpeeds_[i] = o->Speed;
      if (o->animator) o->animator->setSpeed(0.1f);
      o->Speed = 0.1f;
    }
  for (const auto& ref : players)
    if (Player* p = ref.get())
      if (p != this && p->animator) p->animator->setSpeed(0.25f);  // by object: squad names can repeat
  // The upper end is left out, so the index stays inside the list. Rand must hold at least one
  // entry.
  KICk = Rand[static_cast<size_t>(host::Random::Range(0, static_cast<int>(Rand.size())))];
}

void Player::KickBall() {
  host::Log::Debug("KickBall");
  state = SHOOTING;
  // Speeds and animators are given back at the kick, while the ball's solid colliders follow 0.125
  // seconds later.
  ResumeEverything();
  isDoingTrickShoot = false;
}

void Player::ResumeEverything() {
  for (const auto& k : OpponentsGkBoard)
    if (k)
      if (auto* a = k->GetComponent<host::Animator>()) a->setEnabled(true);
  OpponentsGkBoard.clear();
  // Each opponent gets his own speed back (the original 3.2 only when none was kept).
  for (size_t i = 0; i < opponents.size(); ++i)
    if (Player* o = opponents[i].get()) {
      if (o->animator) o->animator->setSpeed(1);
      // The kept speeds match by index, so the order of opponents must not change between
      // PauseEverything and this call.
      o->Speed = i < trickShotSpeeds_.size() ? trickShotSpeeds_[i] : opponentOriginalSpeed;
    }
  trickShotSpeeds_.clear();
  for (const auto& ref : players)
    if (Player* p = ref.get())
      if (p->animator) p->animator->setSpeed(1);
  Invoke("EnableBallColliders", 0.125f);
}

void Player::EnableBallColliders() {
  if (Ball) setBallColliders(*Ball, true);
}

void Player::abandonTrickShot() {
  // Makes a repeated call, or one after KickBall has finished the trick, do nothing.
  if (!isDoingTrickShoot) return;
  isDoingTrickShoot = false;
  ResumeEverything();
  // ResumeEverything has just scheduled the delayed switch-on. There is no kick to wait for here,
  // so it is cancelled and the colliders come back at once below.
  CancelInvoke("EnableBallColliders");
  if (::Ball* ball = Ball.get()) {
    if (ball->FollowAnimationBall) ball->endFollow();
    setBallColliders(*ball, true);
  }
}

// --- statistics and the foul dialog ---

void Player::UpdateGameStatsPassValues() {
  CoreGame* game = coreGame.get();
  if (!game || !game->gameStatsUpdate) return;
  ++(isOwn() ? GameStatsScript::ownTeamPasses : GameStatsScript::otherTeamPasses);
  // The flag is shared with the attack count: whichever of the two runs first uses it up, and the
  // other counts nothing until it is set again.
  game->gameStatsUpdate = false;
}

void Player::UpdateGameStatsAttackValues() {
  CoreGame* game = coreGame.get();
  if (!game || !game->gameStatsUpdate) return;
  ++(isOwn() ? GameStatsScript::ownTeamAttacks : GameStatsScript::otherTeamAttacks);
  game->gameStatsUpdate = false;
}

host::Routine Player::WaitforFreeKick(float seconds) {
  co_await host::WaitForSeconds(seconds);
  // Looked up after the wait, so a menu manager that went away or was replaced in the meantime is
  // not used.
  InstantiateMenuManager* factory = InstantiateMenuManager::mInstance.get();
  if (factory && factory->FreeKickDialog) screens::open(factory->FreeKickDialog);
}

void Player::SetRandomDistanceToShoot() { randomDistanceToShoot = host::Random::Range(10.f, 18.f); }
