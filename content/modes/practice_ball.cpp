/*
 * Builds the ball and the ground plane of the practice scenes, with their physical values taken
 * from the shared constants.
 */
#include "content/modes/practice_scenes.h"
#include "content/physics_constants.h"
#include "host/physics/collider.h"
#include "host/physics/rigidbody.h"

namespace content {

host::GameObject& makePracticeBall(const char* name) {
  host::GameObject& ball = *host::GameObject::Create(name);
  ball.setTag("Ball");
  auto& sphere = ball.AddComponent<host::SphereCollider>();
  sphere.setRadius(kBallRadius);
  // The order is bounciness, friction, rolling resistance. A contact averages them with the
  // ground's, so friction 0.1 on 0.1 stays 0.1.
  sphere.setMaterial({kBallBounciness, kBallFriction, kBallRollingResistance});
  auto& body = ball.AddComponent<host::Rigidbody>();
  body.setMass(kBallMass);
  body.setAngularDrag(kBallAngularDrag);
  body.setMaxAngularVelocity(kBallMaxAngularVelocity);
  return ball;
}

host::GameObject& makePracticeGround() {
  host::GameObject& ground = *host::GameObject::Create("Ground");
  ground.AddComponent<host::PlaneCollider>().setMaterial({kGroundBounciness, kGroundFriction, kGroundRollingResistance});
  return ground;
}

}  // namespace content
