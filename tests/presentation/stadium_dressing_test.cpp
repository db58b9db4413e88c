// The stadium's dressing as small tables: the stadium model, flags, grass, ground, the crowd's
// flipbook and sprite sheet, crowd shading, hair, and the walkers on their paths.
#include <gtest/gtest.h>

#include <vector>

#include "../state/state_fixture.h"
#include "content/match/stadium_dressing.h"
#include "host/engine.h"
#include "host/prefs.h"
#include "host/random.h"
#include "host/render.h"
#include "host/scene.h"
#include "presentation/CrowdDressing.h"
#include "presentation/PathFollower.h"
#include "presentation/StadiumDressing.h"
#include "state/ControllerScript.h"
#include "state/PrefKeys.h"

using host::GameObject;
using host::Vector3;

namespace {

// Gives each test its own engine. The base SetUp runs first and the stadium resources are
// registered after it, so that Resources::Load can find the flags, grass and ground by path.
struct Dressing : StateTest {
  host::Engine e;
  void SetUp() override {
    StateTest::SetUp();
    content::registerStadiumResources();
  }
  void step(int n = 1) {
    for (int i = 0; i < n; ++i) e.step(1.0 / 60);
  }
  // Makes a separate material per call, so a texture set through one component does not appear on
  // another.
  static host::MaterialRef material() { return host::makeMaterial("M", host::Shader::Find("Standard")); }
};

TEST_F(Dressing, OnlyTheStoredStadiumIsShown) {
  struct Case {
    int stored;  // -1: nothing stored
    int shown;
  };
  // With nothing stored the first model is shown, hence the pair -1 and 0. The preference is
  // written before the step in which the component reads it.
  for (Case c : {Case{2, 2}, Case{-1, 0}, Case{4, 4}}) {
    SCOPED_TRACE(c.stored);
    if (c.stored >= 0) host::Prefs::SetInt(keys::SelectedStadium, c.stored);
    else host::Prefs::DeleteKey(keys::SelectedStadium);
    GameObject* root = GameObject::Create("Stadium");
    auto& stadium = root->AddComponent<ActivateStadium>();
    for (int i = 0; i < 5; ++i) stadium.Stadium.emplace_back(GameObject::Create("Model", &root->transform()));
    step();
    for (int i = 0; i < 5; ++i) EXPECT_EQ(stadium.Stadium[i]->activeSelf(), i == c.shown) << i;
    // Removes this case's stadium, so the next one starts with a single root and five new models.
    host::Destroy(root);
  }
}

TEST_F(Dressing, FlagsFollowTheTeamsAndTheVersusMenusChange) {
  ControllerScript::team1Name = "Brazil";
  ControllerScript::team2Name = "Spain";
  GameObject* g = GameObject::Create("Flags");
  // Kept inactive while the component is added and its materials are set, because waking is what
  // makes it read them. Activating the object then publishes FlagScript::share and draws the flags
  // at once, without a step.
  g->SetActive(false);
  auto& flags = g->AddComponent<FlagScript>();
  flags.ownFlag = material();
  flags.OppFlag = material();
  g->SetActive(true);
  EXPECT_EQ(FlagScript::share.get(), &flags);
  // Checked for null first: if the flag failed to load, the comparison below would hold between
  // two nulls.
  ASSERT_NE(flags.ownFlag->mainTexture(), nullptr);
  EXPECT_EQ(flags.ownFlag->mainTexture(), host::Resources::Load<host::Texture>("Flags/Brazil"));
  EXPECT_EQ(flags.OppFlag->mainTexture(), host::Resources::Load<host::Texture>("Flags/Spain"));
  ControllerScript::team2Name = "Nowhere";
  // Reads the team names again, which is how a change made in the versus menu reaches flags that
  // are already up.
  FlagScript::share->updateFlags();
  EXPECT_EQ(flags.OppFlag->mainTexture(), nullptr) << "a team without a flag clears it";
}

TEST_F(Dressing, GrassStartsOnOneOrTwoAndCyclesThroughThree) {
  // Fixes the next integer draw at 2, so the start texture is known. Going up then gives 3 and
  // wraps to 1, and going down from 1 wraps back to 3.
  host::Random::scriptInts({2});
  GameObject* g = GameObject::Create("Grass");
  auto& grass = g->AddComponent<GrassFieldTextures>();
  grass.randomFields = material();
  step();
  EXPECT_EQ(grass.i, 2);
  EXPECT_EQ(grass.randomFields->mainTexture(), host::Resources::Load<host::Texture>("Grass/stadium2"));
  grass.textureUp();
  EXPECT_EQ(grass.i, 3);
  grass.textureUp();
  EXPECT_EQ(grass.i, 1) << "up from 3";
  grass.textureDown();
  EXPECT_EQ(grass.i, 3) << "down from 1";
  EXPECT_EQ(grass.randomFields->mainTexture(), host::Resources::Load<host::Texture>("Grass/stadium3"));
  // Index 3 is reached by stepping up or down but is not a starting value, so fifty starts must
  // all land on 1 or 2.
  for (int k = 0; k < 50; ++k) {
    grass.Start();
    ASSERT_TRUE(grass.i == 1 || grass.i == 2);
  }
}

TEST_F(Dressing, GroundTakesCopiesOfTheDrawnTextures) {
  // One draw picks both textures: 3 gives Textures/g3 for the ground and Textures/3 for the
  // background.
  host::Random::scriptInts({3});
  auto& ground = GameObject::Create("Ground")->AddComponent<GroundTextures>();
  ground.bg = material();
  ground.ground = material();
  step();
  EXPECT_EQ(GroundTextures::TexturesNumber, 3);
  ASSERT_NE(ground.ground->mainTexture(), nullptr);
  // A copy keeps its source's name, so the name tells which texture was drawn while the pointer
  // check shows that it is a different object.
  EXPECT_EQ(ground.ground->mainTexture()->name, host::Resources::Load<host::Texture>("Textures/g3")->name);
  EXPECT_NE(ground.ground->mainTexture(), host::Resources::Load<host::Texture>("Textures/g3")) << "a copy";
  EXPECT_EQ(ground.bg->mainTexture()->name, host::Resources::Load<host::Texture>("Textures/3")->name);
}

TEST_F(Dressing, TheCrowdFlipbookShowsTheFirstTextureTwiceAtEachWrap) {
  auto& flip = GameObject::Create("Crowd")->AddComponent<TextureSwitcher>();
  flip.CrowdMat = material();
  // The digit in the name is the texture's index; the loop below reads it back from name[1], so c2
  // gives 2.
  for (int i = 0; i < 3; ++i) flip.crowd.push_back(host::makeTexture("c" + std::to_string(i), 1, 1));
  std::vector<int> shown;
  // A tick lasts 30 frames. Samples are taken at frames 35, 65 and so on up to 245, five frames
  // after a tick to keep clear of its edge, which makes eight values. Texture 0 appears at 125 and
  // again at 155, the doubled first picture at the wrap.
  for (int f = 0; f < 60 * 4 + 10; ++f) {
    step();
    host::TextureRef t = flip.CrowdMat->mainTexture();
    const int now = t ? t->name[1] - '0' : -1;
    if (f % 30 == 5 && f > 5) shown.push_back(now);  // once per 0.5 s tick
  }
  EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 0, 0, 1, 2, 0}));
  flip.StopCrowd();
  host::TextureRef held = flip.CrowdMat->mainTexture();
  // Two ticks' worth of frames, so a flipbook that was still running would have changed the
  // picture.
  step(60);
  EXPECT_EQ(flip.CrowdMat->mainTexture(), held);

  // An empty crowd shows nothing and does not fail.
  auto& empty = GameObject::Create("Empty")->AddComponent<TextureSwitcher>();
  empty.CrowdMat = material();
  step(60);
  EXPECT_EQ(empty.CrowdMat->mainTexture(), nullptr);
}

TEST_F(Dressing, TheSpriteSheetRunsLeftToRightFromTheTopAndRestarts) {
  auto& sheet = GameObject::Create("Sheet")->AddComponent<UVScrollForCrowd>();
  sheet.spriteSheetMaterial = material();
  sheet.uvAnimationTileX = 4;
  sheet.uvAnimationTileY = 2;
  sheet.spriteCount = 8;
  sheet.framesPerSecond = 8;
  // Ties the sheet's clock to t0 below, so that the times in the cases count from tile 0.
  sheet.startTime = host::Time::time();
  struct Case {
    float at;
    host::Vector2 offset;
  };
  const float t0 = host::Time::time();
  // The tile number is time times 8, on 4 columns and 2 rows. At 0.125 s it is tile 1, column 1 of
  // the top row: x 0.25, y 0.5, since y counts from the bottom. At 0.5 s tile 4 opens the lower
  // row at y 0, at 0.875 s tile 7 ends it, and at 1 s tile 8 wraps to tile 0.
  for (Case c : {Case{0, {0, 0.5f}}, Case{0.125f, {0.25f, 0.5f}}, Case{0.5f, {0, 0}}, Case{0.875f, {0.75f, 0}},
                 Case{1.0f, {0, 0.5f}}}) {
    SCOPED_TRACE(c.at);
    while (host::Time::time() - t0 < c.at - 1e-4f) step();
    // Called by hand so that the offset belongs to the present time, even for the case at 0, which
    // takes no step.
    sheet.Update();
    EXPECT_NEAR(sheet.offset.x, c.offset.x, 1e-4f);
    EXPECT_NEAR(sheet.offset.y, c.offset.y, 1e-4f);
    EXPECT_NEAR(sheet.spriteSheetMaterial->GetTextureScale("_MainTex").x, 0.25f, 1e-6f);
  }
  // A sheet of no tiles is left alone.
  sheet.uvAnimationTileX = 0;
  // A tile's width is one over the column count, 0.25 above, so zero columns have no width; the
  // call just has to return.
  sheet.Update();
}

TEST_F(Dressing, CrowdShadingComesInQuarterSteps) {
  for (int i = 0; i < 400; ++i) {
    // Quarter steps from 0 up to but not including 30 make the largest value 29.75. Four times a
    // draw must therefore be a whole number.
    const float q = RandomAnimTexHue::draw(0, 30);
    ASSERT_GE(q, 0);
    ASSERT_LE(q, 29.75f);
    ASSERT_FLOAT_EQ(q * 4, std::floor(q * 4));
  }
  GameObject* stands = GameObject::Create("Stands");
  host::MaterialRef shared = material();
  for (int i = 0; i < 3; ++i)
    GameObject::Create("Stand", &stands->transform())->AddComponent<host::MeshRenderer>().setSharedMaterial(shared);
  // Added after the three renderers exist, since it works on the children it finds below its own
  // object.
  stands->AddComponent<RandomAnimTexHueBatcher>();
  step();
  for (auto* r : stands->GetComponentsInChildren<host::MeshRenderer>()) {
    EXPECT_TRUE(r->propertyBlock().HasProperty("_Hue"));
    EXPECT_EQ(r->propertyBlock().GetFloat("_Offset"), r->propertyBlock().GetFloat("_OffsetX"));
    // Still the one shared material: the differences sit in the property blocks, so shading one
    // stand cannot recolour the others.
    EXPECT_EQ(r->sharedMaterial(), shared);
  }
  EXPECT_FALSE(shared->HasProperty("_Hue")) << "each renderer has its own block; the material is left alone";
}

TEST_F(Dressing, OneHairStyleOfTheFirstTen) {
  // Twelve styles check that the last two are never picked, four that a short list still gives
  // one, and zero that an empty list is accepted.
  for (int count : {12, 4, 0}) {
    SCOPED_TRACE(count);
    auto& hair = GameObject::Create("Fans")->AddComponent<HairManagerScript>();
    for (int i = 0; i < count; ++i) {
      GameObject* h = GameObject::Create("Hair");
      // Hidden beforehand, so a style that is active after the step was switched on by the
      // manager.
      h->SetActive(false);
      hair.hairs.emplace_back(h);
    }
    step();
    int shown = 0, beyondTen = 0;
    for (int i = 0; i < count; ++i)
      if (hair.hairs[i]->activeSelf()) (i < 10 ? shown : beyondTen)++;
    EXPECT_EQ(shown, count ? 1 : 0);
    EXPECT_EQ(beyondTen, 0);
  }
}

// Three waypoints ten units apart along x.
struct Walkers : Dressing {
  // Builds a fresh path with waypoints at x 0, 10 and 20 and a walker at the origin. At speed 10
  // each leg takes about one second, which is what the step counts in the tests are measured
  // against.
  PathFollower& walker(bool loop) {
    GameObject* path = GameObject::Create("Path");
    auto& manager = path->AddComponent<WaypointManager>();
    for (int i = 0; i < 3; ++i)
      GameObject::Create("Waypoint", &path->transform())->transform().setPosition({10.f * i, 0, 0});
    auto& w = GameObject::Create("Walker")->AddComponent<PathFollower>();
    w.pathManager = &manager;
    w.loop = loop;
    w.moveSpeed = 10;
    return w;
  }
};

TEST_F(Walkers, AWalkerWithoutLoopStopsOnTheLastWaypointALoopingOneComesBack) {
  PathFollower& once = walker(false);
  // Four seconds for a walk of about two, which leaves time for the slowing down at the end.
  step(60 * 4);
  EXPECT_EQ(once.currentFollowerState, PathFollower::FollowerState::Stop);
  EXPECT_NEAR(once.transform().position().x, 20, 0.01f);
  EXPECT_EQ(once.moveSpeed, 0) << "slowed down to a stand";
  // One past the last index: the three waypoints are 0, 1 and 2.
  EXPECT_EQ(once.currentWaypointIndex, 3);

  PathFollower& round = walker(true);
  float farthest = 0;
  bool back = false;
  for (int f = 0; f < 60 * 8 && !back; ++f) {
    step();
    const float x = round.transform().position().x;
    farthest = std::max(farthest, x);
    // x below 1 is also true at the start, so the walker must first have been near the far end.
    // The limit is 18.9 because it may turn back at about 19, before touching 20.
    back = farthest > 18.9f && x < 1;  // each waypoint counts as reached within 1
  }
  EXPECT_TRUE(back) << "returns to the first waypoint";
  EXPECT_EQ(round.currentFollowerState, PathFollower::FollowerState::Moving);
}

TEST_F(Walkers, AStoppingWaypointCallsItsListenersAndContinueMovingResumes) {
  PathFollower& w = walker(false);
  int reached = 0;
  Waypoints stop;
  // Counted from one: number 2 is the waypoint at x 10, which is why the walker has to stop
  // between 9 and 12.
  stop.waypointnum = 2;
  stop.stopOnWaypoint = true;
  stop.onReachWaypoint.AddListener([&] { ++reached; });
  // Added before the first step, so the stop is known before the walker gets there.
  w.waypointsproperities.push_back(std::move(stop));
  step(60 * 2);
  EXPECT_EQ(reached, 1);
  EXPECT_EQ(w.currentFollowerState, PathFollower::FollowerState::Stop);
  const float x = w.transform().position().x;
  EXPECT_GT(x, 9);
  EXPECT_LT(x, 12) << "slows to a stand just past it";
  step(60);
  // A small drift is tolerated, as the last of the slowing down may still be under way.
  EXPECT_NEAR(w.transform().position().x, x, 0.3f) << "stands while stopped";
  w.ContinueMoving(0.5f);
  // Long enough for the remaining ten units; the listener's waypoint lies behind it, so it now
  // ends on the last one.
  step(60 * 3);
  EXPECT_NEAR(w.transform().position().x, 20, 0.01f);
}

// Two walkers without a target: one has no path manager, the other starts at index 7 on a path of
// three. Half a second at speed 10 would carry a moving walker about five units.
TEST_F(Walkers, AnEmptyPathOrAStartPastItLeavesTheWalkerWhereItIs) {
  auto& lone = GameObject::Create("Lone")->AddComponent<PathFollower>();
  lone.transform().setPosition({3, 0, 3});
  PathFollower& past = walker(false);
  past.currentWaypointIndex = 7;
  past.transform().setPosition({-5, 0, 0});
  step(30);
  EXPECT_TRUE(lone.transform().position() == (Vector3{3, 0, 3}));
  EXPECT_TRUE(past.transform().position() == (Vector3{-5, 0, 0}));
}

}  // namespace
