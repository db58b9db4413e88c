/*
 * Checks the bounds of random ranges, the repeatability of a seeded sequence and the scripted
 * values that replace drawn ones. The generator and the script are shared static state, so the
 * fixture seeds with a fixed number and clears the script before each test, and clears it again
 * afterwards so that unused scripted values do not leak into other tests.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "host/random.h"

using namespace host;

namespace {

struct RandomTest : ::testing::Test {
  void SetUp() override {
    Random::InitState(1234);
    Random::clearScript();
  }
  void TearDown() override { Random::clearScript(); }
};

TEST_F(RandomTest, IntegerRangeExcludesTheMaximum) {
  struct Case {
    int min, max;
    std::set<int> all;  // every value that may come out (empty: just check the bounds)
  } cases[] = {
      {0, 1, {0}},
      {0, 3, {0, 1, 2}},
      {-2, 1, {-2, -1, 0}},
      {5, 5, {5}},        // empty range: min
      {9, 2, {9}},        // reversed: min
      {INT_MIN, INT_MAX, {}},
  };
  for (auto& c : cases) {
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
      int v = Random::Range(c.min, c.max);
      // An empty or reversed range has no value within its bounds, so there only the comparison
      // with the expected set applies.
      if (c.max > c.min) {
        ASSERT_GE(v, c.min);
        ASSERT_LT(v, c.max);
      }
      seen.insert(v);
    }
    // The full integer range is wider than an int can count, and 2000 draws from it should hardly
    // ever repeat.
    if (!c.all.empty()) { EXPECT_EQ(seen, c.all) << c.min << ".." << c.max; }
    else EXPECT_GT(seen.size(), 1900u);
  }
}

TEST_F(RandomTest, FloatRangeIncludesBothEndsInEitherOrder) {
  struct Case {
    float a, b;
  } cases[] = {{0, 1}, {-5, 5}, {5, -5}, {2.5f, 2.5f}, {0.1f, 0.3f}, {-1e6f, 1e-6f}};
  for (auto& c : cases) {
    float lo = std::min(c.a, c.b), hi = std::max(c.a, c.b);
    // Starting from the opposite ends lets the first draw replace both.
    float seenLo = hi, seenHi = lo;
    for (int i = 0; i < 5000; ++i) {
      float v = Random::Range(c.a, c.b);
      ASSERT_GE(v, lo);
      ASSERT_LE(v, hi);
      seenLo = std::min(seenLo, v);
      seenHi = std::max(seenHi, v);
    }
    // The draws must come within 1% of each end: for -5 to 5, one at or below -4.9 and one at or
    // above 4.9.
    EXPECT_LE(seenLo - lo, (hi - lo) * 0.01f) << c.a << "," << c.b;
    EXPECT_GE(seenHi - lo, (hi - lo) * 0.99f) << c.a << "," << c.b;
  }
  Random::scriptFloats({0, 1});  // the unit draw's ends map onto the range's ends exactly
  EXPECT_EQ(Random::value(), 0);
  EXPECT_EQ(Random::value(), 1);
}

TEST_F(RandomTest, SameSeedSameSequenceAndPointsStayInside) {
  auto draw = [] {
    std::vector<float> out;
    for (int i = 0; i < 50; ++i) {
      out.push_back(static_cast<float>(Random::Range(0, 1000)));
      out.push_back(Random::value());
      Vector2 p = Random::insideUnitCircle();
      EXPECT_LE(p.sqrMagnitude(), 1.0f);
      out.push_back(p.x);
      Vector3 s = Random::onUnitSphere();
      EXPECT_NEAR(s.x * s.x + s.y * s.y + s.z * s.z, 1.0f, 1e-5f);
    }
    return out;
  };
  Random::InitState(42);
  auto first = draw();
  Random::InitState(42);
  EXPECT_EQ(draw(), first);
  Random::InitState(43);
  EXPECT_NE(draw(), first);
}

TEST_F(RandomTest, ScriptedValuesComeFirstInOrderThenTheGenerator) {
  Random::InitState(7);
  int plain = Random::Range(0, 100);
  Random::InitState(7);
  Random::scriptInts({3, 99});
  // Integers and floats wait in separate queues, so the calls below can alternate between them.
  Random::scriptFloats({0.25f, -4});
  EXPECT_EQ(Random::Range(0, 10), 3);
  EXPECT_EQ(Random::value(), 0.25f);
  EXPECT_EQ(Random::Range(0, 10), 99);  // as given, even outside the range
  EXPECT_EQ(Random::Range(0.0f, 1.0f), -4);
  EXPECT_EQ(Random::Range(0, 100), plain);  // the script did not use the generator
}

}  // namespace
