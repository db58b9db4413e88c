#include <gtest/gtest.h>

#include <cmath>

#include "host/physics/shapes.h"

using namespace host;
using geom::Contact;
using geom::Shape;

namespace {

// The capsule's depth into the box, found by sampling the segment densely: the reference for the test.
float sampledDepth(const Shape& capsule, const Shape& box) {
  Quaternion inv = Quaternion::Inverse(box.rotation);
  Vector3 a = inv * (capsule.a - box.a), b = inv * (capsule.b - box.a);
  float least = 1e9f;
  constexpr int kSamples = 20000;
  for (int k = 0; k <= kSamples; ++k) {
    Vector3 p = a + (b - a) * (static_cast<float>(k) / kSamples);
    Vector3 q{std::fabs(p.x) - box.half.x, std::fabs(p.y) - box.half.y, std::fabs(p.z) - box.half.z};
    Vector3 out{std::max(q.x, 0.f), std::max(q.y, 0.f), std::max(q.z, 0.f)};
    least = std::min(least, out.magnitude() + std::min(std::max(q.x, std::max(q.y, q.z)), 0.f));
  }
  return capsule.radius - least;
}

}  // namespace

// The capsule-box test gives the depth of the segment's nearest (or deepest) point, wherever the
// segment lies: beside a face, across an edge or a corner, through the box, ending inside it.
TEST(PhysicsShapes, CapsuleBoxDepthIsTheSegmentsLeastDistance) {
  const Quaternion turned = Quaternion::Euler({20, 35, -10});
  struct Case {
    const char* what;
    Vector3 a, b;
    Quaternion rotation;
  };
  const Case cases[] = {
      {"upright beside a face", {1.2f, -0.5f, 0}, {1.2f, 2.5f, 0}, Quaternion::identity()},
      {"across an edge", {1.3f, 1.8f, -1}, {0.2f, 1.1f, 1}, Quaternion::identity()},
      {"past a corner", {1.6f, 1.4f, 0.3f}, {0.3f, 1.5f, 1.7f}, Quaternion::identity()},
      {"through the box", {-3, 0.2f, 0.1f}, {3, 0.3f, -0.2f}, Quaternion::identity()},
      {"ending inside", {0.2f, 0.1f, 0}, {2, 2, 0}, Quaternion::identity()},
      {"wholly inside, off centre", {0.5f, -0.6f, 0.1f}, {0.6f, 0.4f, 0.2f}, Quaternion::identity()},
      {"along a diagonal of a turned box", {-2, -1.5f, -0.5f}, {2, 1.7f, 0.6f}, turned},
      {"beside a turned box", {1.4f, 0, 0.3f}, {0.9f, 1.9f, -0.4f}, turned},
  };
  for (const Case& c : cases) {
    Shape box = Shape::box({0, 0, 0}, c.rotation, {1, 1, 0.5f});
    Shape capsule = Shape::capsule(c.rotation * c.a, c.rotation * c.b, 0.3f);
    Contact hit;
    float expected = sampledDepth(capsule, box);
    bool touching = geom::collide(capsule, box, 0.01f, hit);
    EXPECT_EQ(touching, expected > -0.01f) << c.what;
    if (touching) {
      EXPECT_NEAR(hit.depth, expected, 1e-3f) << c.what;
    }
  }
  // A spread of segments around a turned box, from outside to deep inside.
  int mismatches = 0;
  for (int i = 0; i < 400; ++i) {
    auto wave = [&](float k) { return std::sin(static_cast<float>(i) * k) * 2.2f; };
    Shape box = Shape::box({0.3f, -0.2f, 0.1f}, turned, {0.8f, 1.2f, 0.4f});
    Shape capsule = Shape::capsule({wave(1.3f), wave(2.9f), wave(0.7f)}, {wave(3.7f), wave(1.1f), wave(5.3f)}, 0.25f);
    Contact hit;
    float expected = sampledDepth(capsule, box);
    if (!geom::collide(capsule, box, 10, hit) || std::fabs(hit.depth - expected) > 1e-3f) ++mismatches;
  }
  EXPECT_EQ(mismatches, 0);
}

// The answer without the contact is the one collide gives, for each pair of kinds and either order.
TEST(PhysicsShapes, OverlapAnswersAsCollideDoes) {
  const Quaternion turned = Quaternion::Euler({20, 35, -10});
  int disagreements = 0, touching = 0;
  for (int i = 0; i < 300; ++i) {
    auto wave = [&](float k) { return std::sin(static_cast<float>(i) * k) * 1.8f; };
    const Shape shapes[] = {
        Shape::capsule({wave(1.3f), wave(2.9f), wave(0.7f)}, {wave(3.7f), wave(1.1f), wave(5.3f)}, 0.25f),
        Shape::sphere({wave(2.3f), wave(0.9f), wave(4.1f)}, 0.3f),
        Shape::box({wave(0.5f), wave(1.7f), wave(2.1f)}, turned, {0.8f, 0.5f, 0.4f}),
        Shape::plane({0, wave(0.3f), 0}, {0, 1, 0}),
    };
    for (const Shape& a : shapes)
      for (const Shape& b : shapes) {
        Contact c;
        const bool exact = geom::collide(a, b, 0.01f, c);
        touching += exact;
        disagreements += geom::overlap(a, b, 0.01f) != exact;
      }
  }
  EXPECT_GT(touching, 100);  // the spread has both answers
  EXPECT_EQ(disagreements, 0);
}
