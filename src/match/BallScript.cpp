/*
 * Shoots a practice ball with random speed, lift and spin. Start remembers the resting place,
 * resetPosition returns there, and releasing the mouse calls eventShoot; the three exposed names
 * allow calls by name as well.
 */
#include "match/BallScript.h"

#include "host/camera.h"
#include "host/engine.h"
#include "host/input.h"
#include "host/physics/rigidbody.h"
#include "host/random.h"
#include "state/GameConstants.h"

BallScript::BallScript() {
  exposeMethod("resetPosition", [this] { resetPosition(); });
  exposeMethod("eventShoot", [this] { eventShoot(); });
  exposeMethod("ReturnBall", [this] { ReturnBall(); });
}

void BallScript::Start() {
  BallRigidbody = GetComponent<host::Rigidbody>();
  restPosition = transform().position();
}

void BallScript::Update() {
  if (host::Input::GetKey(host::KeyCode::R)) resetPosition();
}

void BallScript::resetPosition() {
  transform().setPosition(restPosition);
  if (BallRigidbody) {
    BallRigidbody->setVelocity({});
    BallRigidbody->setAngularVelocity({});
  }
  // With the goal practically on the resting place there is no direction to look in, so the
  // rotation is left alone.
  if (goalPosition && (goalPosition->position() - restPosition).sqrMagnitude() > 1e-12f) transform().LookAt(*goalPosition);
}

void BallScript::OnMouseDown() {
  startTime = host::Time::time();
  host::Camera* cam = host::Camera::main();
  host::Vector3 p = host::Input::mousePosition();
  if (!cam) {
    startPos = p;
    return;
  }
  // ScreenToWorldPoint needs a depth in z; the distance between ball and camera along z serves as
  // that.
  p.z = transform().position().z - cam->transform().position().z;
  startPos = cam->ScreenToWorldPoint(p);
}

void BallScript::OnMouseUp() { eventShoot(); }

void BallScript::eventShoot() {
  const int a = host::Random::Range(30, 70);
  const int b = host::Random::Range(20, 30);
  // For a of 60 and b of 20 the factor is 3, so the ball flies at three times ENEMY_ATTACK_VALUE /
  // 7.
  const float c = GameConstants::ENEMY_ATTACK_VALUE / 7 * static_cast<float>(a) / static_cast<float>(b);
  const float up = host::Random::Range(4.f, c / 3);
  const int d = host::Random::Range(1, 11);
  host::Transform& t = transform();
  // An odd draw turns the ball a little from its present heading, an even one aims it straight at
  // the goal.
  if (d % 2 == 1) {
    t.Rotate(host::Vector3::up(), host::Random::Range(-2.f, 3.f));
  } else if (goalPosition && (goalPosition->position() - t.position()).sqrMagnitude() > 1e-12f) {
    t.LookAt(*goalPosition);
  }
  if (!BallRigidbody) return;
  const host::Vector3 f = t.forward();
  BallRigidbody->setVelocity({c * f.x, up, c * f.z});
  BallRigidbody->AddTorque({host::Random::Range(-1000.f, 1000.f), host::Random::Range(-1000.f, 1000.f),
                            host::Random::Range(-1000.f, 1000.f)});
}

// Goes to the world origin, not to restPosition, and leaves the spin as it is.
void BallScript::ReturnBall() {
  transform().setPosition({});
  if (BallRigidbody) BallRigidbody->setVelocity({});
}
