// The practice goalkeeper scene "GoalKeeperPractice": one keeper in front of a goal, one ball to
// press and release, and the centre spot the keeper throws to. A development scene.
#include "content/match/practice_keeper_scene.h"

#include "content/animation/animation_library.h"
#include "content/animation/humanoid_rig.h"
#include "content/match/pitch.h"
#include "content/modes/practice_scenes.h"
#include "content/physics_constants.h"
#include "host/animation/animator.h"
#include "host/animation/bones.h"
#include "host/camera.h"
#include "host/engine.h"
#include "host/physics/collider.h"
#include "match/BallScript.h"
#include "match/GoalKeeperBehaviours.h"
#include "match/GoalKeeperScript.h"

namespace content {

namespace {

using host::GameObject;
using host::Quaternion;
using host::Vector3;

// On the goal line's centre, moved 1 into the pitch: z is -50 + 1 = -49. With the identity
// rotation given below the keeper faces +z, towards the ball.
constexpr Vector3 kKeeperSpot{0, 0, -pitch::kHalfLength + 1};
// The ball rests on the ground at z -50 + 14 = -36, which is 13 in front of the keeper.
constexpr Vector3 kBallSpot{0, kBallRadius, -pitch::kHalfLength + 14};

void buildPracticeKeeperScene() {
  registerGoalKeeperBehaviours();
  GameObject& cam = *GameObject::Create("Main Camera");
  cam.setTag("MainCamera");
  // The camera follows kBallSpot: z is -36 + 8 = -28, on the far side of the ball from the goal.
  // The yaw of 180 turns it to -z, so the ball, keeper and goal are in line ahead of it.
  cam.transform().SetPositionAndRotation({0, 3, kBallSpot.z + 8}, Quaternion::Euler(10, 180, 0));
  cam.AddComponent<host::Camera>();
  makePracticeGround();

  GameObject& goal = *GameObject::Create("Goal");
  goal.transform().setPosition({0, 0, -pitch::kHalfLength});
  GameObject& aim = *GameObject::Create("GoalPosition", &goal.transform());
  // Local to the goal, so the aim point is at (0, 1, -50) in the world and moves along if the goal
  // is moved.
  aim.transform().setLocalPosition({0, 1, 0});
  GameObject& centre = *GameObject::Create("CentreSpot");

  GameObject& ballObject = makePracticeBall("Ball");
  ballObject.transform().setPosition(kBallSpot);
  auto& ball = ballObject.AddComponent<BallScript>();
  ball.goalPosition = &aim.transform();

  GameObject& keeper = *GameObject::Create("GoalKeeper");
  keeper.transform().SetPositionAndRotation(kKeeperSpot, Quaternion::identity());
  auto& body = keeper.AddComponent<host::CapsuleCollider>();
  body.setRadius(0.3f);
  body.setHeight(1.8f);
  // Half the height is 0.9, so a centre at 0.91 leaves the capsule's bottom 0.01 above the ground.
  // Change the height and the centre together.
  body.setCenter({0, 0.91f, 0});
  host::attachBones(keeper, humanoidBones());
  keeper.AddComponent<host::Animator>(animatorController(kPracticeKeeperController));
  auto& script = keeper.AddComponent<GoalKeeperScript>();
  script.ball = &ballObject.transform();
  script.centro_campo = &centre.transform();
}

}  // namespace

void registerPracticeKeeperScene() { host::SceneManager::Register(kPracticeKeeperScene, -1, buildPracticeKeeperScene); }

}  // namespace content
