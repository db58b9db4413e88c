// The coin burst, the coins to the header, the stars and the region demonstration; none of them
// touches the coin balance.
#include <gtest/gtest.h>

#include <vector>

#include "../state/state_fixture.h"
#include "host/engine.h"
#include "host/prefs.h"
#include "host/scene.h"
#include "presentation/CoinCollectFx.h"
#include "presentation/DemoSceneManager.h"
#include "presentation/StarWonController.h"
#include "state/GameConstants.h"

using host::GameObject;
using host::Vector3;

namespace {

// Runs the engine at 60 frames a second, so step(60) is one second.
struct Effects : StateTest {
  host::Engine e;
  void step(int n = 1) {
    for (int i = 0; i < n; ++i) e.step(1.0 / 60);
  }
};

// A burst from (0, 0, 0) to (10, 0, 0); each coin is named after its number.
struct Burst : Effects {
  CoinCollectFx* fx = nullptr;
  GameObject* origin = nullptr;
  // A Ref to a destroyed object tests as empty, which is how the tests see that a coin is gone.
  std::vector<host::Ref<GameObject>> coins;
  void SetUp() override {
    // The base set-up comes first, before any object is made.
    Effects::SetUp();
    GameObject* root = GameObject::Create("CoinEffect");
    fx = &root->AddComponent<CoinCollectFx>();
    origin = GameObject::Create("Origin");
    GameObject* destination = GameObject::Create("Destination");
    destination->transform().setPosition({10, 0, 0});
    fx->origin = origin;
    fx->destination = destination;
    fx->CoinFX = GameObject::Create("Sparkles", &root->transform());
    fx->coin = host::makePrefab("Coin", [](GameObject&) {});
    // One frame lets the component start; the sparkles are off from then until a press.
    step();
  }
  // Collects the coins made so far (children of the origin).
  void collect() {
    // Adds just the coins not yet held, in the order they were made. Destroyed coins keep their
    // slot as empty Refs, so index i stays coin i.
    for (host::Transform* c : origin->transform().children())
      if (std::find(coins.begin(), coins.end(), host::Ref<GameObject>(&c->gameObject())) == coins.end())
        coins.emplace_back(&c->gameObject());
  }
};

// Samples the burst frame by frame for four seconds and notes when each coin appears, reaches x =
// 10 and is destroyed. Coin 3, for example, leaves at 0.6 s, lands at 1.1 s and is gone at 2.1 s.
TEST_F(Burst, TenCoinsAFifthOfASecondApartEachFlyingHalfASecond) {
  const int balance = GameConstants::getCoins();
  EXPECT_FALSE(fx->CoinFX->activeSelf());
  fx->ButtonPressed();
  // -1 marks a moment not seen yet, so each time is written once, at its first sighting.
  std::vector<double> madeAt, landedAt(10, -1), goneAt(10, -1);
  double offAt = -1;
  for (int f = 0; f <= 60 * 4; ++f) {
    // The sample is taken before the frame's step, so f steps have passed at this time.
    const double now = f / 60.0;
    const size_t before = coins.size();
    collect();
    for (size_t i = before; i < coins.size(); ++i) madeAt.push_back(now);
    for (size_t i = 0; i < coins.size(); ++i) {
      if (!coins[i] && goneAt[i] < 0) goneAt[i] = now;
      if (coins[i] && landedAt[i] < 0 && std::abs(coins[i]->transform().position().x - 10) < 1e-3f) landedAt[i] = now;
    }
    // The check stops at 2.9 s, just short of the switch-off expected at 3.0 s, so that a frame of
    // rounding cannot fail it.
    if (!coins.empty() && offAt < 0 && now < 2.9) {
      EXPECT_TRUE(fx->CoinFX->activeSelf()) << now;
    }
    if (offAt < 0 && !fx->gameObject().activeSelf()) offAt = now;
    step();
  }
  ASSERT_EQ(madeAt.size(), 10u);
  for (size_t i = 0; i < 10; ++i) {
    SCOPED_TRACE(testing::Message() << "coin " << i);
    EXPECT_NEAR(madeAt[i], 0.2 * i, 0.02);
    // The tolerance of 0.04 s covers two frames of sampling error.
    EXPECT_NEAR(landedAt[i] - madeAt[i], 0.5, 0.04);
    // The last coin leaves at 1.8 s and goes at 3.3 s, after the effect object was switched off at
    // 3.0 s. The coins hang under the origin, so they outlast it.
    EXPECT_NEAR(goneAt[i] - madeAt[i], 1.5, 0.04);
  }
  EXPECT_NEAR(offAt, 3.0, 0.03) << "ten gaps of 0.2 s, then 1 s";
  EXPECT_FALSE(fx->CoinFX->activeSelf());
  // The burst is for show; coins are paid elsewhere.
  EXPECT_EQ(GameConstants::getCoins(), balance);
}

// 40 frames are 0.67 s of real time: longer than one flight of 0.5 s and than three gaps of 0.2 s.
// With time stopped the first coin still arrives, but no second one leaves.
TEST_F(Burst, AtTimeScaleZeroCoinsKeepFlyingButNoNewOneLeaves) {
  fx->ButtonPressed();
  step(1);
  collect();
  ASSERT_EQ(coins.size(), 1u);
  host::Time::setTimeScale(0);
  for (int f = 0; f < 40; ++f) step();
  collect();
  EXPECT_EQ(coins.size(), 1u) << "the gaps run on scaled time";
  ASSERT_TRUE(coins[0]);
  EXPECT_NEAR(coins[0]->transform().position().x, 10, 1e-3f) << "the flight ran on unscaled time";
  // The scale is set through a static call, so it is put back to normal for whatever runs next.
  host::Time::setTimeScale(1);
}

// In reverse the coins are made under the destination and fly to the origin. Both offsets are 5
// up, so landing at exactly (0, 0, 0) shows that the end point ignores them.
TEST_F(Burst, AReverseBurstFliesBackToTheOriginWithoutOffsets) {
  fx->goReverse = true;
  fx->offsetOrigin = fx->offsetDestination = {0, 5, 0};
  fx->ButtonPressed();
  // 0.67 s: the first coin has landed but has not reached the 1.5 s at which it is destroyed.
  step(40);
  GameObject* first = fx->destination->transform().childCount() ? &fx->destination->transform().GetChild(0)->gameObject() : nullptr;
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->transform().position() == (Vector3{0, 0, 0}));
}

// With a delay of 0.5 s the stars show at 0.5 s and 1.0 s. Three exist but two are asked for, so
// the third stays hidden, and _reset() hides them all again.
TEST_F(Effects, StarsAppearOneDelayApartUpToTheirCount) {
  auto& stars = GameObject::Create("Stars")->AddComponent<StarWonController>();
  for (int i = 0; i < 3; ++i) stars.starFX.emplace_back(GameObject::Create("Star"));
  stars.starsToSpawn = 2;
  stars.delay = 0.5f;
  std::vector<double> shownAt(3, -1);
  for (int f = 1; f <= 60 * 3; ++f) {
    step();
    // The first frame is skipped, because new objects are active until the controller has hidden
    // them.
    for (int i = 0; i < 3; ++i)
      if (shownAt[i] < 0 && stars.starFX[i]->activeSelf() && f > 1) shownAt[i] = f / 60.0;
  }
  EXPECT_NEAR(shownAt[0], 0.5, 0.03);
  EXPECT_NEAR(shownAt[1], 1.0, 0.03);
  EXPECT_LT(shownAt[2], 0) << "the third never shows";
  EXPECT_TRUE(stars.isEnd);
  stars._reset();
  for (auto& s : stars.starFX) EXPECT_FALSE(s->activeSelf());

  // Fewer stars than asked for: the sequence ends with the last one.
  auto& few = GameObject::Create("Few")->AddComponent<StarWonController>();
  few.starFX.emplace_back(GameObject::Create("Star"));
  // Three asked for with one in the list: the count must not run past the list's end.
  few.starsToSpawn = 3;
  few.delay = 0.1f;
  // A second is ample for three delays of 0.1 s.
  step(60);
  EXPECT_TRUE(few.isEnd);
  EXPECT_TRUE(few.starFX[0]->activeSelf());
}

// A region has a locked picture, an unlocked picture and an effect, and its button swaps the first
// for the other two. Returning from the demonstration canvas locks all four regions again.
TEST_F(Effects, RegionButtonsUnlockAndTheReturnLocksEverything) {
  auto& demo = GameObject::Create("Demo")->AddComponent<DemoSceneManager>();
  auto make = [](const char* n) { return host::Ref<GameObject>(GameObject::Create(n)); };
  demo.DemoCanvas = make("Demo");
  demo.WorldMapCanvas = make("World");
  // The tuples hold addresses of the manager's fields, so the loop body fills the fields
  // themselves rather than copies.
  for (auto [locked, unlocked, fx] : {std::tuple{&demo.EuropeLocked, &demo.EuropeUnclocked, &demo.EuropeFx},
                                      {&demo.AsiaLocked, &demo.AsiaUnclocked, &demo.AsiaFx},
                                      {&demo.AustraliaLocked, &demo.AustraliaUnclocked, &demo.AustraliaFx},
                                      {&demo.SouthAmericaLocked, &demo.SouthAmericaUnclocked, &demo.SouthAmericaFx}}) {
    *locked = make("Locked");
    *unlocked = make("Unlocked");
    *fx = make("Fx");
  }
  // Starting the manager hides the unlocked pictures.
  step();
  EXPECT_FALSE(demo.AsiaUnclocked->activeSelf());
  demo.AsiaPressed();
  // A second press must leave the region open; the button is no toggle.
  demo.AsiaPressed();
  EXPECT_TRUE(demo.AsiaUnclocked->activeSelf());
  EXPECT_TRUE(demo.AsiaFx->activeSelf());
  EXPECT_FALSE(demo.AsiaLocked->activeSelf());
  demo.WorldMenuPressed();
  EXPECT_TRUE(demo.WorldMapCanvas->activeSelf());
  EXPECT_FALSE(demo.DemoCanvas->activeSelf());
  // The return also swaps the canvases back, undoing WorldMenuPressed.
  demo.DemoCanvasReturnPressed();
  for (auto* g : {&demo.EuropeLocked, &demo.AsiaLocked, &demo.AustraliaLocked, &demo.SouthAmericaLocked})
    EXPECT_TRUE((*g)->activeSelf());
  EXPECT_FALSE(demo.AsiaUnclocked->activeSelf());
  EXPECT_FALSE(demo.WorldMapCanvas->activeSelf());
  EXPECT_TRUE(demo.DemoCanvas->activeSelf());
  // The launch speed needed to rise 2 units against gravity 9.81 is the root of 2 x 2 x 9.81 =
  // 39.24, about 6.26.
  EXPECT_FLOAT_EQ(tester::CalculateJumpSpeed(2, 9.81f), std::sqrt(2 * 2 * 9.81f));
}

}  // namespace
