/*
 * Builds a small scene with ground, a fixed camera, one ball and two keepers that do not refer to
 * each other. Both keepers are given the same ball, one as a transform and the other as its
 * BallTest component, so the ball is created first. The second keeper also gets three areas that
 * tell it how to react by where the ball is. The builder is handed to the scene manager under the
 * scene's name.
 */
#include "content/modes/keeper_prototypes.h"

#include "content/animation/animation_library.h"
#include "content/modes/practice_scenes.h"
#include "content/ui_build.h"
#include "host/camera.h"
#include "host/engine.h"
#include "host/physics/character_controller.h"
#include "host/physics/collider.h"
#include "host/physics/rigidbody.h"
#include "host/ui/ui.h"
#include "modes/BallTestScript.h"
#include "modes/GoalKeeperAI.h"
#include "modes/GoalKeeperBehaviour.h"

namespace content {

namespace {

using host::Vector3;

// The centre is a scene position although the area is a child of the keeper. The keeper must
// therefore already stand in its place, since moving it afterwards would carry the area along.
Boundary& area(host::GameObject& keeper, const char* name, Vector3 at, Vector3 halfSize) {
  host::GameObject* g = host::GameObject::Create(name, &keeper.transform());
  g->transform().setPosition(at);
  auto& b = g->AddComponent<Boundary>();
  b.boundaryLimits = halfSize;
  return b;
}

void buildKeeperPrototypes() {
  makePracticeGround();
  host::GameObject* camera = host::GameObject::Create("Main Camera");
  camera->setTag("MainCamera");
  camera->AddComponent<host::Camera>();
  camera->transform().SetPositionAndRotation({0, 1.5f, -6}, host::Quaternion::Euler(8, 0, 0));

  host::GameObject& ballObject = makePracticeBall("Ball");
  ballObject.transform().setPosition({0, 0.11f, 0});
  auto& ball = ballObject.AddComponent<BallTest>();
  ballObject.AddComponent<BallTestScript>();

  // Guards a goal line along z at x = 12, facing the ball.
  host::GameObject* ai = host::GameObject::Create("KeeperAI");
  // A yaw of -90 turns the keeper from +z to -x, toward the ball at the origin.
  ai->transform().SetPositionAndRotation({12, 0, 0}, host::Quaternion::Euler(0, -90, 0));
  auto& aiCapsule = ai->AddComponent<host::CapsuleCollider>();
  aiCapsule.setHeight(1.9f);
  aiCapsule.setCenter({0, 0.95f, 0});
  auto& aiBody = ai->AddComponent<host::Rigidbody>();
  // Gravity is off but the body is not kinematic, so collisions can still move this keeper.
  aiBody.setUseGravity(false);
  aiBody.setMass(70);
  ai->AddComponent<host::Animator>(animatorController("keeper_ai"));
  auto& keeperAI = ai->AddComponent<GoalKeeperAI>();
  keeperAI.ball = &ballObject.transform();

  // Guards a goal at z = 16: alert in the half, dive near the box, pick up beside it.
  host::GameObject* keeper = host::GameObject::Create("KeeperBehaviour");
  keeper->transform().SetPositionAndRotation({0, 0, 16}, host::Quaternion::Euler(0, 180, 0));
  auto& controller = keeper->AddComponent<host::CharacterController>();
  controller.setHeight(1.9f);
  controller.setCenter({0, 0.95f, 0});
  auto& animator = keeper->AddComponent<host::Animator>(animatorController("keeper_behaviour"));
  auto& behaviour = keeper->AddComponent<GoalKeeperBehaviour>();
  host::GameObject* hand = host::GameObject::Create("Hand", &keeper->transform());
  // This offset is local and the keeper is turned 180 degrees, so the hand starts at (-0.3, 1.2,
  // 15.6) in the scene, in front of the keeper.
  hand->transform().setLocalPosition({0.3f, 1.2f, 0.4f});
  behaviour.handPos = &hand->transform();
  behaviour.controller = &controller;
  behaviour.animator = &animator;
  behaviour.ball = &ball;
  // With the sizes read as half extents, the areas cover z = 0 to 16, 10 to 16 and 14 to 17. They
  // overlap: the point (0, 0, 15) lies in all three, so the areas alone do not settle which state
  // applies.
  behaviour.boundaries = {
      {AreaStates::Alert, &area(*keeper, "AlertArea", {0, 0, 8}, {20, 5, 8}), {}},
      {AreaStates::Jump, &area(*keeper, "JumpArea", {0, 0, 13}, {8, 5, 3}), {}},
      {AreaStates::GoalKeeper, &area(*keeper, "KeeperArea", {0, 0, 15.5f}, {2, 3, 1.5f}), {}},
  };

  host::GameObject& canvas = *host::GameObject::Create("PrototypesCanvas");
  makeScreenRoot(canvas);
  addText(canvas, "Title", "KEEPER PROTOTYPES");
  addText(canvas, "Hint", "Hold a tap on the ball to kick it");
}

}  // namespace

void registerKeeperPrototypesScene() { host::SceneManager::Register(kKeeperPrototypesScene, -1, buildKeeperPrototypes); }

}  // namespace content
