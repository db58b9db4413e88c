/*
 * Evaluates curves at, between and beyond their keys, then checks how keys are ordered and
 * duplicates handled. Times outside the keys give the nearest end value, and an empty curve gives
 * 0.
 */
#include "host/animation/animation_curve.h"

#include <gtest/gtest.h>

#include <limits>

using host::AnimationCurve;
using host::Keyframe;

TEST(AnimationCurve, LinearEaseAndConstantCurvesAndTheirEnds) {
  struct Case {
    AnimationCurve curve;
    float t, v;
  };
  const AnimationCurve linear = AnimationCurve::Linear(10, 0, 0, 1);  // keys given backwards
  // Flat ends give 3s² - 2s³: t = 0.5 is s = 0.25, so 0.1875 - 0.03125 = 0.15625.
  const AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 2, 1);
  for (const Case& c : {Case{linear, 10, 0}, Case{linear, 0, 1}, Case{linear, 5, 0.5f}, Case{linear, 2.5f, 0.75f},
                        Case{linear, -3, 1}, Case{linear, 30, 0}, Case{ease, 1, 0.5f}, Case{ease, 0.5f, 0.15625f},
                        Case{ease, -1, 0}, Case{ease, 9, 1}, Case{AnimationCurve::Constant(0, 1, 0.7f), 0.3f, 0.7f},
                        Case{AnimationCurve(), 4, 0}, Case{AnimationCurve({Keyframe(2, 3)}), -8, 3}}) {
    SCOPED_TRACE(testing::Message() << "t " << c.t);
    EXPECT_NEAR(c.curve.Evaluate(c.t), c.v, 1e-5f);
  }
}

TEST(AnimationCurve, TangentsShapeTheSegmentAndAnInfiniteSlopeSteps) {
  // Rising fast out of the first key overshoots the straight line early in the segment.
  AnimationCurve steep({Keyframe(0, 0, 0, 4), Keyframe(1, 1, 0, 0)});
  // The out slope of 4 adds 4 x 0.140625 to 0.15625, about 0.72 against 0.25 on the line.
  EXPECT_GT(steep.Evaluate(0.25f), 0.25f);
  EXPECT_NEAR(steep.Evaluate(1), 1, 1e-6f);
  const float inf = std::numeric_limits<float>::infinity();
  AnimationCurve step({Keyframe(0, 2, 0, inf), Keyframe(1, 5, inf, 0)});
  EXPECT_EQ(step.Evaluate(0.99f), 2);
  EXPECT_EQ(step.Evaluate(1), 5);
  // NaN compares false with any key time, so it needs a defined result: the first value.
  EXPECT_EQ(step.Evaluate(std::numeric_limits<float>::quiet_NaN()), 2);
}

TEST(AnimationCurve, KeysStaySortedAndOneTimeHoldsOneKey) {
  AnimationCurve c;
  EXPECT_EQ(c.AddKey(1, 10), 0);
  // The returned index is the sorted position, so an earlier time pushes the existing key back.
  EXPECT_EQ(c.AddKey(0, 0), 0);
  EXPECT_EQ(c.AddKey(0.5f, 5), 1);
  EXPECT_EQ(c.AddKey(0.5f, 7), -1);
  EXPECT_EQ(c.AddKey(std::numeric_limits<float>::quiet_NaN(), 1), -1);
  ASSERT_EQ(c.length(), 3);
  EXPECT_EQ(c.keys()[2].value, 10);
  AnimationCurve dup({Keyframe(1, 1), Keyframe(1, 2), Keyframe(0, 0)});
  ASSERT_EQ(dup.length(), 2);
  // Among equal times given to the constructor the later key wins, while AddKey refuses the second
  // one.
  EXPECT_EQ(dup.Evaluate(1), 2);
}
