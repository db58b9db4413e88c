// The main match camera: its views, the clamps, the field of view, the goal rows and the see-through.
#include <gtest/gtest.h>

#include "../match/match_fixture.h"
#include "host/animation/legacy_animation.h"
#include "host/camera.h"
#include "host/physics/collider.h"
#include "host/render.h"
#include "presentation/AimCamera.h"
#include "presentation/Camera_Script.h"
#include "presentation/InGameCameraScript.h"

using host::Vector3;
using CS = Camera_Script;

namespace {

// The view lives in statics of Camera_Script, which outlive a scene, and several tests here write
// to them. The reset runs before and after each test so that none starts from the view another
// left behind. The two pointers are null until start() has loaded the match.
struct MatchCamera : MatchFixture {
  Camera_Script* cam = nullptr;
  host::Camera* lens = nullptr;
  MatchCamera() { Camera_Script::ResetStatics(); }
  ~MatchCamera() override { Camera_Script::ResetStatics(); }
  // The match frozen as during a replay, so that the controller runs every frame.
  void start() {
    loadMatch();
    frames(2);
    cam = game->GetComponent<Camera_Script>();
    lens = game->GetComponent<host::Camera>();
    game->isReplayPlaying = true;
    cam->setEnabled(true);
    // This component sits on the same game object and so shares its transform with Camera_Script.
    // It is off so that the positions read by the tests come from Camera_Script.
    game->GetComponent<InGameCameraScript>()->setEnabled(false);
  }
  host::Transform& camera() { return cam->transform(); }
};

TEST_F(MatchCamera, TheButtonCyclesFourViewsAndLeavesTheOthersAlone) {
  start();
  // The rows are in the order of the presses, and each press starts from the view the previous one
  // left, so reordering them breaks the test. The last row returns to NORMAL, which closes the
  // cycle.
  const struct {
    CS::Camera_State view;
    Vector3 offset;
  } cycle[] = {{CS::FAR, {19.4f, 0.7f, 0}}, {CS::BACK_VIEW, {13, 2, 0}}, {CS::NEAR, {15, 4, 0}}, {CS::NORMAL, {33, 10, 0}}};
  for (const auto& step : cycle) {
    cam->changeCamera();
    EXPECT_EQ(CS::state, step.view);
    EXPECT_EQ(CS::prev_state, step.view);
    EXPECT_TRUE(near(cam->normalOffset, step.offset));
    EXPECT_TRUE(near(cam->targetOffsetPos, step.offset));
  }
  // VERTICAL is outside the cycle: a press keeps it and records it as the previous view, while the
  // offset stays at the {33, 10, 0} that the last press of the loop set.
  CS::state = CS::VERTICAL;
  cam->changeCamera();
  EXPECT_EQ(CS::state, CS::VERTICAL);
  EXPECT_EQ(CS::prev_state, CS::VERTICAL);
  EXPECT_TRUE(near(cam->normalOffset, {33, 10, 0}));
}

TEST_F(MatchCamera, TheCameraStaysOverThePitchExceptBehindSetPieces) {
  start();
  host::GameObject& taker = game->players[2]->gameObject();
  game->candidateToThrowIn = &taker;
  struct Case {
    int state;
    bool zFree;
  };
  // The order matters. The corner case leaves the camera beyond z 41, so the BREAK_TIME case also
  // shows that the clamp pulls it back within its first frame.
  for (Case c : {Case{CoreGame::PLAYING, false}, Case{CoreGame::CORNER_CHASING, true}, Case{CoreGame::BREAK_TIME, false}}) {
    SCOPED_TRACE(CoreGame::stateName(c.state));
    game->state = c.state;
    ball->owner = &taker;
    // Taker, ball and pitch centre all go to x 60, z 70, outside both limits (x up to 38, z up to
    // 41), so whichever of them the camera follows, the clamp has to act.
    taker.transform().SetPositionAndRotation({60, 0, 70}, host::Quaternion::Euler(0, 0, 0));
    ball->transform().setPosition({60, 0.2f, 70});
    game->center->setPosition({60, 0, 70});
    // The limits are checked on each of the 30 frames, not just at the end, so a camera that
    // overshoots on its way and then returns fails too. The x range holds in all three states;
    // only z is freed behind the corner taker.
    for (int f = 0; f < 30; ++f) {
      frames(1);
      Vector3 p = camera().position();
      ASSERT_GE(p.x, -35);
      ASSERT_LE(p.x, 38);
      if (!c.zFree) {
        ASSERT_LE(p.z, 41);
      }
    }
    if (c.zFree) {
      EXPECT_GT(camera().position().z, 41) << "behind the corner taker, z is not clamped";
    }
    ball->owner = nullptr;
  }
}

TEST_F(MatchCamera, FieldOfViewNarrowsInPlayAndWidensBehindACorner) {
  start();
  game->state = CoreGame::PLAYING;
  lens->fieldOfView = 42;
  frames(1);
  // The lens moves by 0.5 a frame: 42 becomes 41.5. Ten more frames could take off 5, but it stops
  // at 40 after three of them.
  EXPECT_FLOAT_EQ(lens->fieldOfView, 41.5f);
  frames(10);
  EXPECT_FLOAT_EQ(lens->fieldOfView, 40);
  game->state = CoreGame::CORNER_CHASING;
  frames(1);
  EXPECT_FLOAT_EQ(lens->fieldOfView, 40.5f);
  frames(40);
  // Forty frames could add 20 to 40.5; the widening ends at 50, which takes 19 of them.
  EXPECT_FLOAT_EQ(lens->fieldOfView, 50);
  // The back view follows without zooming.
  CS::state = CS::BACK_VIEW;
  game->state = CoreGame::PLAYING;
  frames(3);
  // In the views that zoom, three frames of play would have brought this down to 48.5.
  EXPECT_FLOAT_EQ(lens->fieldOfView, 50);
}

TEST_F(MatchCamera, APowerShotOfThePlayersSideBringsTheCameraClose) {
  start();
  host::GameObject& striker = game->players[4]->gameObject();
  auto& legacy = striker.AddComponent<host::Animation>();
  legacy.addClip({"PowerShoot", 1.0f});
  ball->owner = &striker;
  game->state = CoreGame::PLAYING;
  // This frame is the control: owner and state are already right but the clip is not playing, so
  // the offset stays normal. Only Play below changes it.
  frames(1);
  EXPECT_TRUE(near(cam->targetOffsetPos, {33, 10, 0}));
  legacy.Play("PowerShoot");
  frames(1);
  EXPECT_TRUE(near(cam->targetOffsetPos, CS::kPowerShotOffset));
}

TEST_F(MatchCamera, TheBackViewTurnsTheBallBehindTheAttackingSideOnEachChangeOfPossession) {
  start();
  CS::state = CS::BACK_VIEW;
  game->state = CoreGame::PLAYING;
  const float yaw0 = ball->transform().eulerAngles().y;
  ball->owner = &game->players[3]->gameObject();
  // Two frames are needed to tell one turn from a turn on every frame, because two half turns
  // would end at the starting yaw. The absolute value is taken since a half turn may read as 180
  // or -180.
  frames(2);
  EXPECT_NEAR(std::fabs(host::mathf::DeltaAngle(yaw0, ball->transform().eulerAngles().y)), 180, 0.1f) << "once, not every frame";
  ball->owner = &game->opponents[3]->gameObject();
  frames(2);
  // The change of possession adds a second half turn, 360 degrees in all, so the difference from
  // the first yaw is 0 again.
  EXPECT_NEAR(host::mathf::DeltaAngle(yaw0, ball->transform().eulerAngles().y), 0, 0.1f);
}

TEST_F(MatchCamera, TheGoalViewPicksItsRowByWhoTouchedLastWhoScoredAndTheHalf) {
  start();
  host::GameObject* own = &game->players[5]->gameObject();
  host::GameObject* other = &game->opponents[5]->gameObject();
  host::GameObject* firstOwn = host::FindWithTag("PlayerTeam1");
  struct Case {
    host::GameObject *input, *lastOwner;
    bool secondHalf, ownScored;
    int row;
  };
  // Columns are last input player, last owner, second half, own side scored, expected row. The
  // same touches can give another row after half time: own and own with an own-side goal is row 1
  // in the first half and row 2 in the second. Rows 5 and 7 are each reached in two ways, one of
  // them with nobody recorded as touching the ball.
  const Case cases[] = {
      {own, own, false, true, 1},      {own, own, true, true, 2},        {other, other, false, true, 3},
      {other, own, false, false, 4},   {other, own, true, false, 5},     {own, other, false, false, 5},
      {own, other, true, false, 6},    {own, own, false, false, 7},      {nullptr, nullptr, false, true, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "row " << c.row);
    ball->lastInputPlayer = c.input;
    ball->lastBallOwner = c.lastOwner;
    game->isHalfTime = c.secondHalf;
    game->scoredbylocal = c.ownScored;
    game->scoredbyvisiting = !c.ownScored;
    game->lastFootballer = own;
    CS::GoalShot shot = CS::goalShot(*game, ball);
    EXPECT_EQ(shot.row, c.row);
    // Row 3 shows the first object tagged PlayerTeam1; the other rows show the last footballer,
    // which is the same in all cases.
    EXPECT_EQ(shot.shown, c.row == 3 ? firstOwn : own);
  }
  game->lastFootballer = nullptr;
  EXPECT_EQ(CS::goalShot(*game, ball).shown, nullptr) << "no last footballer: no row";

  // Row 1 on the camera: beside the scorer, and the ball loses its owner.
  ball->lastInputPlayer = ball->lastBallOwner = game->lastFootballer = own;
  game->isHalfTime = false;
  game->scoredbylocal = true;
  game->scoredbyvisiting = false;
  own->transform().setPosition({10, 0, 30});
  ball->owner = own;
  game->state = CoreGame::GOAL;
  frames(1);
  // The camera stands at the scorer's position plus {-3, 1.5, 1}, and a single frame puts it
  // there, without easing.
  EXPECT_TRUE(near(camera().position(), {7, 1.5f, 31}));
  EXPECT_NEAR(camera().eulerAngles().y, 107, 0.01f);
  EXPECT_EQ(cam->PlayerScored.get(), own);
  EXPECT_EQ(ball->owner.get(), nullptr);
  // Near the goal line the pitch clamp holds the camera at z 41.
  own->transform().setPosition({10, 0, 60.5f});
  frames(1);
  // The same offset would give z 61.5; only z is cut, x and height stay as they were.
  EXPECT_TRUE(near(camera().position(), {7, 1.5f, 41}));
}

// A wall between the ball and the camera, sharing its material with a second wall off the ray.
struct SeeThrough : ::testing::Test {
  // Members are built in declaration order, so the engine has to stay above the material, which
  // looks up a shader.
  host::Engine e;
  host::MaterialRef shared = host::makeMaterial("Wall", host::Shader::Find("Standard"));
  host::GameObject* wall(const char* name, Vector3 at) {
    host::GameObject* g = host::GameObject::Create(name);
    g->transform().setPosition(at);
    g->AddComponent<host::BoxCollider>().setSize({4, 4, 0.5f});
    g->AddComponent<host::MeshRenderer>().setSharedMaterial(shared);
    return g;
  }
};

TEST_F(SeeThrough, WallsOnTheRayTurnTransparentOnTheirOwnMaterialAndComeBack) {
  host::GameObject::Create("Ball")->AddComponent<Ball>();
  host::GameObject* camObj = host::GameObject::Create("Camera");
  // The ball stays at the origin, so the ray runs along z from 0 to 20 and crosses the walls at 5
  // and 10. The third wall, 4 wide at x 30, is well clear of it.
  camObj->transform().setPosition({0, 0, 20});
  AimCamera& aim = camObj->AddComponent<AimCamera>();
  host::GameObject* near1 = wall("Near", {0, 0, 5});
  host::GameObject* near2 = wall("Middle", {0, 0, 10});
  host::GameObject* aside = wall("Aside", {30, 0, 10});
  e.step(1.0 / 60);

  aim.m_on = true;
  aim.m_time = 0.5f;
  e.step(1.0 / 60);
  EXPECT_TRUE(aim.m_renderers.empty()) << "not before rotateTowardsTime";
  aim.m_time = 1;
  e.step(1.0 / 60);
  e.step(1.0 / 60);
  for (host::GameObject* g : {near1, near2}) {
    host::Renderer& r = *g->GetComponent<host::Renderer>();
    EXPECT_EQ(r.sharedMaterial()->shader()->name(), "Transparent/Diffuse") << g->name();
    EXPECT_FLOAT_EQ(r.sharedMaterial()->color().a, 0.3f);
  }
  // Had the shared material been edited instead, the wall off the ray would have turned
  // transparent as well.
  EXPECT_EQ(shared->shader()->name(), "Standard") << "the shared material is left alone";
  EXPECT_EQ(aside->GetComponent<host::Renderer>()->sharedMaterial(), shared);

  // The wall is destroyed while it is transparent, so the clean-up has to cope with a renderer
  // that is gone and still restore the other one.
  host::Destroy(near2);
  aim.m_on = false;
  e.step(1.0 / 60);
  EXPECT_EQ(near1->GetComponent<host::Renderer>()->sharedMaterial()->shader()->name(), "Standard");
  EXPECT_TRUE(aim.m_renderers.empty());
  EXPECT_TRUE(aim.m_cleared);
}

}  // namespace
