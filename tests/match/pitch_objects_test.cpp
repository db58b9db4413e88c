// The pitch objects: the weather draw and the environments, the spring, the walking referee and the
// opponent's model.
#include <gtest/gtest.h>

#include "../state/state_fixture.h"
#include "content/match/stadium_dressing.h"
#include "host/engine.h"
#include "host/log.h"
#include "host/physics/collider.h"
#include "host/physics/rigidbody.h"
#include "host/random.h"
#include "match/EnvironmentScript.h"
#include "match/PitchObjects.h"
#include "match/RefereeManagement.h"
#include "state/ControllerScript.h"

using host::GameObject;
using host::Vector3;
using W = EnvironmentScript::WeatherType;

namespace {

// The engine is a member, so it still exists while TearDown runs and is destroyed afterwards. The
// environment's statics are therefore reset while the objects they may refer to are still there,
// and before the base fixture resets its own.
struct PitchObjects : StateTest {
  host::Engine e;
  void TearDown() override {
    EnvironmentScript::ResetStatics();
    StateTest::TearDown();
  }
  void step(int n = 1) {
    for (int i = 0; i < n; ++i) e.step(1.0 / 60);
  }
};

TEST_F(PitchObjects, TheWeatherIsDrawnWhenTheHolderWakes) {
  struct Case {
    int draw;
    bool rain, snow;
  };
  for (Case c : {Case{0, false, false}, Case{1, true, false}, Case{2, false, true}}) {
    SCOPED_TRACE(c.draw);
    // The scripted number replaces the random draw, so each case knows its weather: 0 is neither
    // effect, 1 is rain and 2 is snow.
    host::Random::scriptInts({c.draw});
    GameObject* holder = GameObject::Create("Environments");
    // The holder is kept inactive while the effects are assigned. On an active object the
    // component would wake as soon as it was added, and the draw would find no effects to switch.
    holder->SetActive(false);
    auto& env = holder->AddComponent<EnvironmentScript>();
    env.rainEffect = GameObject::Create("Rain", &holder->transform());
    env.snowEffect = GameObject::Create("Snow", &holder->transform());
    holder->SetActive(true);
    EXPECT_EQ(EnvironmentScript::instance.get(), &env);
    EXPECT_EQ(env.rain()->activeSelf(), c.rain);
    EXPECT_EQ(env.snow()->activeSelf(), c.snow);
    // An explicit update overrides whatever was drawn: it turns rain off in case 1 and leaves snow
    // on in case 2.
    EnvironmentScript::UpdteWeather(W::Snow);
    EXPECT_TRUE(env.snow()->activeSelf());
    EXPECT_FALSE(env.rain()->activeSelf());
    host::Destroy(holder);
    // A frame passes so that the destroyed holder is gone before the next case creates its own.
    step();
  }
}

TEST_F(PitchObjects, EnvironmentsAndTheirNamedObjects) {
  // No holder exists yet, so the static call has no instance to work on and must log that instead
  // of failing.
  EnvironmentScript::UpdateEnvironment(1);
  EXPECT_TRUE(host::Log::contains("its null"));
  GameObject* holder = GameObject::Create("Environments");
  auto& env = holder->AddComponent<EnvironmentScript>();
  for (int i = 0; i < 3; ++i) env.environments.emplace_back(GameObject::Create("Environment"));
  GameObject* net = GameObject::Create("Net");
  GameObject* other = GameObject::Create("Other");
  // The longer name comes first on purpose: a lookup that accepted a prefix or partial match would
  // return the wrong object. The search below also shows that letter case is ignored.
  env.environmentObjects = {{"GoalBigNets", other}, {"GoalBigNet", net}};
  EnvironmentScript::UpdateEnvironment(2);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(env.environments[i]->activeSelf(), i == 2);
  EXPECT_EQ(EnvironmentScript::CurrentStadium.get(), env.environments[2].get());
  // Three environments make 0 to 2 the valid indices, so 7 must leave both the active environment
  // and CurrentStadium as they were.
  EnvironmentScript::UpdateEnvironment(7);  // a stored number from another version
  EXPECT_TRUE(env.environments[2]->activeSelf()) << "outside the table nothing changes";
  EXPECT_EQ(EnvironmentScript::CurrentStadium.get(), env.environments[2].get());
  EXPECT_EQ(EnvironmentScript::FindEnvObject("goalbignet"), net);
  EXPECT_EQ(EnvironmentScript::FindEnvObject("Crowd"), nullptr);
  EnvironmentScript::EnableDisableBigNets(0);
  EXPECT_FALSE(net->activeSelf());
  EXPECT_TRUE(other->activeSelf()) << "only the exact name";
  EnvironmentScript::EnableDisableBigNets(1);
  EXPECT_TRUE(net->activeSelf());
}

// A ball rolling at a wall along -z, with or without a spring on it.
Vector3 bounceOff(host::Engine& e, bool spring, float speed) {
  GameObject* wall = GameObject::Create("Wall");
  // Facing away from the pitch (-z), so that its knock sends the ball back.
  wall->transform().SetPositionAndRotation({0, 1, -5}, host::Quaternion::Euler(0, 180, 0));
  // The wall is 0.5 thick and centred at z -5, so its near face is at -4.75. With a radius of 0.11
  // the ball touches it when its centre reaches about -4.64.
  wall->AddComponent<host::BoxCollider>().setSize({4, 2, 0.5f});
  if (spring) wall->AddComponent<SpringCollider>();
  GameObject* ball = GameObject::Create("Ball");
  ball->setTag("Ball");
  ball->transform().setPosition({0, 1, 0});
  ball->AddComponent<host::SphereCollider>().setRadius(0.11f);
  auto& body = ball->AddComponent<host::Rigidbody>();
  body.setMass(3);
  // Without gravity the ball stays level with the wall and its speed lies along z alone.
  body.setUseGravity(false);
  body.setVelocity({0, 0, -speed});
  // The loop ends once the ball no longer moves towards the wall, or after 2 s. At speed 5 the
  // contact comes after about 0.93 s and at 12 after about 0.39 s, so both fit.
  for (int i = 0; i < 120 && body.velocity().z < 0; ++i) e.step(1.0 / 60);
  e.step(0.02);  // the physics step after the contact
  Vector3 v = body.velocity();
  host::Destroy(wall);
  host::Destroy(ball);
  // This frame clears the destroyed wall and ball, so the next call does not collide with
  // leftovers.
  e.step(1.0 / 60);
  return v;
}

TEST_F(PitchObjects, TheSpringKnocksTheBallBackByTwentyFiveWhateverItsSpeed) {
  for (float speed : {5.f, 12.f}) {
    SCOPED_TRACE(speed);
    // Subtracting the plain bounce cancels the wall's own rebound and leaves the spring's share:
    // 25 / 3, about 8.33. Two speeds show that this share is fixed and does not scale with the
    // impact.
    const Vector3 plain = bounceOff(e, false, speed), sprung = bounceOff(e, true, speed);
    // An impulse of 25 against the spring's forward on a ball of mass 3.
    EXPECT_NEAR(sprung.z - plain.z, 25.f / 3, 0.05f);
  }
}

TEST_F(PitchObjects, TheRefereeStopsAtHisPointFacingTheBallAndWalksOnWhenItGoes) {
  GameObject* point = GameObject::Create("RefereePoint");
  point->transform().setPosition({0, 0, 10});
  auto& area = point->AddComponent<host::BoxCollider>();
  // The trigger reaches from z 9.5 to 10.5, so the referee meets its edge before its centre. That
  // is why the stopping place is checked to within 1.0.
  area.setSize({1, 2, 1});
  area.setIsTrigger(true);
  GameObject* post = GameObject::Create("Post");  // passed on the way: not his point
  post->transform().setPosition({0, 0, 5});
  post->AddComponent<host::BoxCollider>().setIsTrigger(true);
  GameObject* ball = GameObject::Create("Ball");
  // The ball is 3 above the ground so that simply looking at it would tilt the referee; the x and
  // z angles below must stay at zero.
  ball->transform().setPosition({6, 3, 10});
  GameObject* ref = GameObject::Create("Referee");
  auto& body = ref->AddComponent<host::CapsuleCollider>();
  body.setIsTrigger(true);
  ref->AddComponent<host::Rigidbody>().setIsKinematic(true);
  auto& walk = ref->AddComponent<RefereeManagement>();
  walk.ball = ball;
  walk.target = point;
  step(60);
  EXPECT_TRUE(walk.shouldRun) << "walking past the post";
  // He gets at most one more second to arrive; if he never stops, the check after the loop fails.
  for (int f = 0; f < 60 && walk.shouldRun; ++f) step();
  EXPECT_FALSE(walk.shouldRun);
  const Vector3 stoodAt = ref->transform().position();
  EXPECT_NEAR(stoodAt.z, 10, 1.0f);
  const Vector3 e1 = ref->transform().eulerAngles();
  EXPECT_NEAR(host::mathf::DeltaAngle(e1.x, 0), 0, 1e-3f);
  EXPECT_NEAR(host::mathf::DeltaAngle(e1.z, 0), 0, 1e-3f);
  // Yaw is measured from +z towards +x, so x goes first into atan2. Standing at z 9.5 he would
  // face atan2(6, 0.5), about 85 degrees.
  const float towardsBall = std::atan2(6 - stoodAt.x, 10 - stoodAt.z) * 180 / 3.14159265f;
  EXPECT_NEAR(e1.y, towardsBall, 0.5f) << "faces the ball, upright";
  step(30);
  // The comparison is exact, so even slight drift during the half second of standing fails.
  EXPECT_TRUE(ref->transform().position() == stoodAt);
  point->transform().setPosition({0, 0, 30});
  // A few frames let the physics notice that the two triggers have separated.
  step(3);
  EXPECT_TRUE(walk.shouldRun) << "the point left his trigger";
  step(10);
  EXPECT_GT((ref->transform().position() - stoodAt).magnitude(), 0.5f);
}

TEST_F(PitchObjects, TheOpponentsModelComesFromItsIndex) {
  content::registerStadiumResources();
  for (int index : {7, 12}) {
    SCOPED_TRACE(index);
    // Clearing the log for each index keeps the first model's message from satisfying the second
    // check.
    host::Log::clear();
    // The index is set before the component is added, since the model is looked up right
    // afterwards with no frame in between.
    ControllerScript::team2 = index;
    GameObject* holder = GameObject::Create("OpponentModel");
    holder->AddComponent<EnemyInstantiationScript>();
    host::Transform* hips = holder->transform().Find("Hips");
    ASSERT_NE(hips, nullptr);
    EXPECT_TRUE(hips->localPosition() == (Vector3{1, 0.99f, 1}));
    EXPECT_TRUE(hips->localScale() == (Vector3{1, 1, 1}));
    EXPECT_TRUE(host::Log::contains("Opponent_" + std::to_string(index)));
    host::Destroy(holder);
  }
  ControllerScript::team2 = 999;
  GameObject* none = GameObject::Create("OpponentModel");
  none->AddComponent<EnemyInstantiationScript>();
  EXPECT_EQ(none->transform().childCount(), 0) << "no model for an index without one";
}

TEST_F(PitchObjects, ASelfHidingObjectGoesAfterFourSeconds) {
  GameObject* g = GameObject::Create("Banner");
  g->AddComponent<DestroySelf>();
  // The two runs bracket the limit: still visible at 3.9 s, hidden by 4.1 s. The object is only
  // deactivated, so it can still be queried at the end.
  e.run(3.9);
  EXPECT_TRUE(g->activeSelf());
  e.run(0.2);
  EXPECT_FALSE(g->activeSelf());
}

}  // namespace
