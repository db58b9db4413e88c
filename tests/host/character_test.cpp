/*
 * Drives a player, a follow camera and a parent constraint through engine frames and checks the
 * poses they end in. The player tests share a fixture with camera, ground and player; they set
 * stick or key input and then step, because a step reads the input set before it. The other two
 * tests build their own engine and scene. Expected values are plain geometry with y up, yaw in
 * degrees and yaw 0 facing +z.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "host/animation/parent_constraint.h"
#include "host/camera.h"
#include "host/character/follow_camera.h"
#include "host/character/third_person_controller.h"
#include "host/engine.h"
#include "host/input.h"
#include "host/physics/character_controller.h"
#include "host/physics/collider.h"

using namespace host;

namespace {

struct Character : ::testing::Test {
  Engine e;
  GameObject* cam = GameObject::Create("Main Camera");
  GameObject* player = GameObject::Create("Player");
  ThirdPersonController* ctl = nullptr;
  // The camera gets its tag before the controller is added, and the closing step means that tests
  // begin with a player that has already run a frame.
  void SetUp() override {
    cam->setTag("MainCamera");
    cam->AddComponent<Camera>();
    GameObject::Create("Ground")->AddComponent<PlaneCollider>();
    player->transform().setPosition({0, 1.05f, 0});
    player->AddComponent<CharacterController>();
    ctl = &player->AddComponent<ThirdPersonController>();
    e.step(0.02);
  }
  void stick(float h, float v) {
    Input::setAxis("Horizontal", h);
    Input::setAxis("Vertical", v);
  }
  float yaw() const { return player->transform().eulerAngles().y; }
  static constexpr double kStep = 0.02;  // one physics step per frame
};

}  // namespace

TEST_F(Character, StickIsReadRelativeToTheMainCamera) {
  cam->transform().setEulerAngles({30, 90, 0});  // looking down along +x
  stick(0, 1);
  e.step(kStep);
  EXPECT_NEAR(ctl->moveValue().x, 1, 1e-4) << "forward on the stick is the camera's flattened forward";
  EXPECT_NEAR(ctl->moveValue().y, 0, 1e-4);
  for (int i = 0; i < 150; ++i) e.step(kStep);
  EXPECT_NEAR(std::fmod(yaw() + 360, 360), 90, 1);
  EXPECT_GT(player->transform().position().x, 3) << "turned to the camera's forward and ran";
  stick(-1, 0);
  e.step(kStep);
  EXPECT_NEAR(ctl->moveValue().z, 1, 1e-4) << "left of a camera looking along +x is +z";
}

TEST_F(Character, TurnRateBlendsFromStationaryToMoving) {
  struct Case {
    const char* what;
    float h, v;
    float forward;  // expected forward share of the first step
  };
  const Case cases[] = {{"sideways stick: stationary rate", 1, 0, 0}, {"stick ahead-right: blended", 0.5f, 0.8660254f, 0.8660254f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Back to facing +z, or the second case would start from the first one's heading and its turn
    // would not be the stick's angle.
    player->transform().setRotation(Quaternion{});
    stick(c.h, c.v);
    float before = yaw();
    e.step(kStep);
    // Sideways comes first, so the angle is measured from straight ahead: (1, 0) gives pi/2 and
    // (0.5, 0.866) gives pi/6, whose cosine is the 0.866 forward share.
    float turn = std::atan2(c.h, c.v);
    float rate = mathf::Lerp(ctl->stationaryTurnSpeed, ctl->movingTurnSpeed, c.forward);
    EXPECT_NEAR(ctl->forwardAmount(), c.forward, 1e-4);
    EXPECT_NEAR(yaw() - before, turn * rate * kStep, 1e-2);
  }
}

TEST_F(Character, CanMoveOffOnlyTurnsAndSpaceJumps) {
  ctl->playerCanMove = false;
  stick(0, -1);  // behind: turns round, never steps
  Vector3 start = player->transform().position();
  for (int i = 0; i < 100; ++i) e.step(kStep);
  // DeltaAngle takes the short way round, so a yaw of -179 is 1 away from 180 rather than 359.
  EXPECT_NEAR(std::fabs(mathf::DeltaAngle(yaw(), 180)), 0, 2);
  EXPECT_NEAR((player->transform().position() - start).magnitude(), 0, 0.05f);

  stick(0, 0);
  ASSERT_TRUE(ctl->isGrounded());
  Input::pressKey(KeyCode::Space);
  e.step(kStep);
  Input::releaseKey(KeyCode::Space);
  float top = 0;
  bool left = false;
  for (int i = 0; i < 100; ++i) {
    e.step(kStep);
    top = std::max(top, player->transform().position().y);
    // Latched, since the player is back on the ground by the end of these two seconds.
    left = left || !ctl->isGrounded();
  }
  EXPECT_TRUE(left);
  EXPECT_GT(top, start.y + 0.8f);
  EXPECT_TRUE(ctl->isGrounded()) << "landed again";
  EXPECT_NEAR(player->transform().position().y, start.y, 0.05f);
}

TEST(FollowCamera, ClosesInOnItsTargetAndStopsWithoutOne) {
  Engine e;
  GameObject* ball = GameObject::Create("Ball");
  auto& rig = GameObject::Create("Rig")->AddComponent<FollowCamera>();
  rig.offset = {0, 2, -5};
  e.step(0.02);
  rig.SetTarget(&ball->transform());
  // Snap places the rig at target plus offset without waiting for a frame. The later move to z 10
  // is followed over three seconds of frames and ends at 10 - 5 = 5.
  rig.Snap();
  EXPECT_EQ(rig.transform().position(), (Vector3{0, 2, -5}));
  ball->transform().setPosition({0, 0, 10});
  e.run(3, 0.02);
  EXPECT_NEAR((rig.transform().position() - Vector3{0, 2, 5}).magnitude(), 0, 0.01f);
  Vector3 toBall = (ball->transform().position() - rig.transform().position()).normalized();
  EXPECT_NEAR(Vector3::Dot(rig.transform().forward(), toBall), 1, 1e-4);
  rig.SetTarget(nullptr);
  ball->transform().setPosition({0, 0, 30});
  e.run(1, 0.02);
  EXPECT_NEAR(rig.transform().position().z, 5, 0.01f);
}

TEST(ParentConstraint, FollowsItsSourceWithOffsetsAndKeepsPoseWithout) {
  Engine e;
  GameObject* marker = GameObject::Create("Marker");
  GameObject* point = GameObject::Create("Point");
  point->transform().setPosition({1, 0, 0});
  auto& pc = point->AddComponent<ParentConstraint>();
  pc.AddSource({&marker->transform(), 1});
  // Stores the point's place relative to the marker, here (1, 0, 0). A yaw of 90 later turns that
  // into (0, 0, -1), so a marker at z 5 puts the point at z 4.
  pc.ActivateWithCurrentOffsets();
  EXPECT_EQ(pc.GetSource(0).sourceTransform.get(), &marker->transform());
  EXPECT_EQ(pc.GetSource(3).sourceTransform.get(), nullptr);

  marker->transform().setPosition({0, 0, 5});
  marker->transform().setEulerAngles({0, 90, 0});
  e.step(0.02);
  Vector3 p = point->transform().position();
  EXPECT_NEAR(p.x, 0, 1e-4);
  EXPECT_NEAR(p.z, 4, 1e-4) << "the offset turns with the source";
  EXPECT_NEAR(point->transform().eulerAngles().y, 90, 1e-2);

  pc.constraintActive = false;
  marker->transform().setPosition({9, 0, 9});
  e.step(0.02);
  EXPECT_NEAR(point->transform().position().z, 4, 1e-4);
  pc.constraintActive = true;
  // Destroyed before the next frame, so the constraint never follows the marker to (9, 0, 9); the
  // second step runs after the marker has been freed.
  Destroy(marker);
  e.step(0.02);
  e.step(0.02);
  EXPECT_NEAR(point->transform().position().z, 4, 1e-4) << "a gone source leaves the pose";
}
