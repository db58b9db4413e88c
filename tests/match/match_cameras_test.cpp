// The cameras that move during play: the play views, the goal pose, the kick-off snap, corners,
// the side camera, and which camera is the main one.
#include "match_fixture.h"

#include "host/camera.h"
#include "host/ui/text.h"
#include "presentation/Camera_Script.h"
#include "presentation/InGameCameraScript.h"
#include "presentation/StreetSoccerCamera.h"

using host::Quaternion;
using host::Vector3;

namespace {

// Adds the camera parts to the match fixture. The pointers stay null until load() has run, so each
// test calls it first. The mover sits on the same object as the match controller, which is why
// that object's transform serves as the camera's.
struct MatchCameras : MatchFixture {
  InGameCameraScript* mover = nullptr;
  host::Transform* cam = nullptr;
  void load() {
    loadMatch();
    frames(2);
    mover = game->GetComponent<InGameCameraScript>();
    ASSERT_NE(mover, nullptr);
    cam = &game->transform();
  }
  // Uses at(), so an index past the end throws instead of reading outside the list.
  host::Transform& spot(int i) { return *mover->camPositions.at(static_cast<size_t>(i)); }
  static float angleBetween(Quaternion a, Quaternion b) { return Quaternion::Angle(a, b); }
};

}  // namespace

TEST_F(MatchCameras, TheMatchCameraIsTheMainCameraAndItsControllerStaysOffInPlay) {
  load();
  ASSERT_NE(host::Camera::main(), nullptr);
  EXPECT_EQ(&host::Camera::main()->gameObject(), &game->gameObject());
  EXPECT_EQ(host::FindGameObjectsWithTag("MainCamera").size(), 2u) << "the base scene's camera is still there";
  auto* main = game->GetComponent<Camera_Script>();
  ASSERT_NE(main, nullptr);
  // Turned on by hand so that the check below shows it being switched off again within two frames.
  main->setEnabled(true);
  frames(2);
  EXPECT_FALSE(main->enabled());
  EXPECT_EQ(main->myCam.get(), game->GetComponent<host::Camera>());
  EXPECT_EQ(main->normalOffset, Vector3(33, 10, 0));
}

TEST_F(MatchCameras, PlayViewsFollowTheBallWithinTheirClamps) {
  struct Case {
    int view;
    float targetX;
    float spotX;
  };
  // Worked for view 1: 5 + 30 = 35 is kept, 30 + 30 = 60 is cut to 46, and -40 + 30 = -10 is
  // raised to 0. For view 7 the same targets give 30, 55 cut to 42, and -15 raised to 0.
  const Case cases[] = {
      {1, -40, 0}, {1, 5, 35}, {1, 30, 46},   // view 1: 30 to the side, within 0..46
      {7, -40, 0}, {7, 5, 30}, {7, 30, 42},   // view 2: 25 to the side, within 0..42
      {8, -12, -12}, {8, 20, 20},             // view 3: behind the ball
  };
  load();
  host::GameObject* target = host::GameObject::Create("Target");
  mover->target = &target->transform();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "view " << c.view << ", target x " << c.targetX);
    game->state = CoreGame::PLAYING;
    mover->playingCondition = c.view;
    target->transform().setPosition({c.targetX, 0, 10});
    // Read before the step, because z eases from wherever the previous case left this spot.
    host::Vector3 before = spot(c.view).position();
    mover->FixedUpdate();
    Vector3 s = spot(c.view).position();
    EXPECT_FLOAT_EQ(s.x, c.spotX);
    EXPECT_FLOAT_EQ(s.y, before.y);
    // View 8 aims 23 behind the target along z, here at -13; the other views aim level with it.
    float zAim = c.view == 8 ? 10 - 23.f : 10.f;
    // One step covers 0.7 of the gap in z, while x reaches its clamped value at once. From z 0
    // towards 10 the spot would land on 7.
    EXPECT_NEAR(s.z, before.z + (zAim - before.z) * 0.7f, 1e-4f);
  }
  // The field of view narrows to 40 in play.
  auto* camera = game->GetComponent<host::Camera>();
  camera->fieldOfView = 41;
  // One degree is closed within five steps, and the value must stop at exactly 40 without
  // overshooting.
  for (int i = 0; i < 5; ++i) mover->FixedUpdate();
  EXPECT_FLOAT_EQ(camera->fieldOfView, 40);
}

TEST_F(MatchCameras, CameraButtonCyclesThePlayViews) {
  load();
  host::GameObject* labelObject = host::GameObject::Create("CameraLabel");
  auto& label = labelObject->AddComponent<host::Text>();
  mover->playingConditionLabel = &label;
  // The order is 1, 7, 8 and back to 1. The first press is expected to give 7, so the cycle starts
  // from view 1, and the fourth shows that it wraps round.
  const std::pair<int, const char*> cycle[] = {{7, "2"}, {8, "3"}, {1, "1"}, {7, "2"}};
  for (auto [view, text] : cycle) {
    mover->changeCameraState();
    EXPECT_EQ(mover->playingCondition, view);
    EXPECT_EQ(label.text(), text);
  }
  // 4 is not one of the play views, so the button must leave it alone.
  mover->playingCondition = 4;
  mover->changeCameraState();
  EXPECT_EQ(mover->playingCondition, 4);
}

TEST_F(MatchCameras, GoalPoseThenTheNextKickOffSnapsAtOnce) {
  load();
  game->lastFootballer = &own(7).gameObject();
  own(7).transform().setPosition({-12, 0, -30});
  game->state = CoreGame::GOAL;
  mover->FixedUpdate();
  EXPECT_LT(angleBetween(cam->rotation(), Quaternion::Euler(9.3f, 80, 0)), 0.01f);
  EXPECT_EQ(spot(2).parent(), &own(7).transform());
  // The scorer stands at (-12, 0, -30), so the spot sits 10 to the side, 3 up and 1 further along
  // z.
  EXPECT_TRUE(near(spot(2).position(), Vector3(-22, 3, -31)));
  // The goal step sets this flag and the first kick-off step uses it up, so the order of the two
  // states matters here.
  EXPECT_TRUE(mover->isImediateLerp);
  EXPECT_EQ(mover->target.get(), &own(7).transform());
  // The first step of the kick-off preparation snaps to the kick-off spot, then easing resumes.
  game->state = CoreGame::PREPARE_TO_KICK_OFF;
  mover->FixedUpdate();
  EXPECT_TRUE(near(cam->position(), spot(0).position()));
  EXPECT_LT(angleBetween(cam->rotation(), spot(0).rotation()), 0.01f);
  EXPECT_FALSE(mover->isImediateLerp);
  EXPECT_EQ(mover->target.get(), &ball->transform());
  // Moved 10 away with the flag now cleared: a snap would bring x back to the spot, while an eased
  // step covers less than 1 and leaves more than 9.
  cam->setPosition(spot(0).position() + Vector3(10, 0, 0));
  mover->FixedUpdate();
  EXPECT_GT(cam->position().x, spot(0).position().x + 9) << "eases, no longer snaps";
}

TEST_F(MatchCameras, CornerViewsByFlagNameAndAnUnknownFlagOnlyTurnsToTheBall) {
  load();
  game->state = CoreGame::CORNER_CHASING;
  ball->owner = nullptr;
  ball->transform().setPosition({-30, 0.11f, -45});
  // The flag's object name picks the view; Corner_2 leads to spot 4.
  game->cornerSource = &host::Find("Corner_2")->transform();
  Vector3 start = cam->position();
  mover->FixedUpdate();
  // A single step only has to bring the camera closer, since the move is eased.
  EXPECT_LT(Vector3::Distance(cam->position(), spot(4).position()), Vector3::Distance(start, spot(4).position()));
  host::GameObject* odd = host::GameObject::Create("Corner_9");
  game->cornerSource = &odd->transform();
  Vector3 here = cam->position();
  mover->FixedUpdate();
  EXPECT_TRUE(near(cam->position(), here));
  // For two unit vectors a dot product above 0.999 means the camera looks within about 2.6 degrees
  // of the ball.
  EXPECT_GT(Vector3::Dot(cam->forward(), (ball->transform().position() - here).normalized()), 0.999f);
}

TEST_F(MatchCameras, SideCameraSlidesAlongThePitchOnly) {
  load();
  auto* side = host::FindObjectOfType<StreetSoccerCamera>();
  ASSERT_NE(side, nullptr);
  Vector3 start = side->transform().position();
  // 30 lies inside the range and is followed; 60 and -70 lie outside and stop at 40 and -40.
  for (float z : {30.f, 60.f, -70.f}) {
    ball->transform().setPosition({-20, 0.11f, z});
    // The slide is eased, so it gets 120 steps to settle within the 0.05 tolerance.
    for (int i = 0; i < 120; ++i) side->FixedUpdate();
    Vector3 p = side->transform().position();
    EXPECT_FLOAT_EQ(p.x, start.x);
    EXPECT_FLOAT_EQ(p.y, start.y);
    EXPECT_NEAR(p.z, std::clamp(z, -40.f, 40.f), 0.05f);
    EXPECT_FLOAT_EQ(side->distance, Vector3::Distance(p, ball->transform().position()));
  }
}

TEST_F(MatchCameras, WithoutTheSpotAStateNeedsTheCameraStaysWhereItIs) {
  load();
  // Indexes 0 to 2 remain, so the spots for views 7 and 8 and those for the corners lie past the
  // end of the list.
  mover->camPositions.resize(3);  // kick-off, play view 1 and goal only
  game->cornerSource = &host::Find("Corner_4")->transform();
  struct Case {
    const char* what;
    int state;
    int view;
  };
  const Case cases[] = {{"play view 2", CoreGame::PLAYING, 7},
                        {"play view 3", CoreGame::PLAYING, 8},
                        {"a corner", CoreGame::CORNER_CHASING, 1},
                        {"the celebration delay", CoreGame::GOAL_CELEBRATION_DELAY, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    game->state = c.state;
    mover->playingCondition = c.view;
    ball->owner = &own(3).gameObject();
    // Taken anew for each case, so movement from one state cannot hide in the next. Only the
    // position is held; the camera may still turn.
    const Vector3 at = cam->position();
    mover->FixedUpdate();
    EXPECT_TRUE(near(cam->position(), at));
  }
}
