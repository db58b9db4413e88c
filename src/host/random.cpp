/*
 * Draws random numbers and points from one shared generator that starts from seed 0, so a run
 * repeats the same sequence until InitState is given another seed. Both Range functions first use
 * up values queued by the script functions and return them unchecked against the bounds; the
 * circle and sphere functions skip those queues and draw directly.
 */
#include "host/random.h"

#include <cmath>
#include <deque>
#include <limits>

namespace host {

namespace {

// xoshiro256** seeded through splitmix64.
struct Generator {
  uint64_t s[4];
  std::deque<int> ints;
  std::deque<float> floats;

  Generator() { seed(0); }

  // Each word mixes a different x through reversible steps, so at most one can be zero. An
  // all-zero state would make next return zero forever.
  void seed(uint64_t x) {
    for (auto& w : s) {
      x += 0x9e3779b97f4a7c15ull;
      uint64_t z = x;
      z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
      z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
      w = z ^ (z >> 31);
    }
  }
  static uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
  uint64_t next() {
    uint64_t result = rotl(s[1] * 5, 7) * 9;
    uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = rotl(s[3], 45);
    return result;
  }
  // Uniform in [0, span), without modulo bias.
  uint64_t below(uint64_t span) {
    // limit is a multiple of span, and draws from there up are repeated. For span 6, max % 6 is 3,
    // so the top four values are redrawn. span must not be zero.
    uint64_t limit = std::numeric_limits<uint64_t>::max() - std::numeric_limits<uint64_t>::max() % span;
    uint64_t r;
    do r = next();
    while (r >= limit);
    return r % span;
  }
  // [0, 1], both ends reachable: 2^24 evenly spaced values.
  float unit() { return static_cast<float>(next() >> 40) / 16777215.0f; }
  float signedUnit() { return unit() * 2 - 1; }
};

Generator& gen() {
  static Generator g;
  return g;
}

}  // namespace

void Random::InitState(uint64_t seed) { gen().seed(seed); }

int Random::Range(int minInclusive, int maxExclusive) {
  auto& g = gen();
  if (!g.ints.empty()) {
    int v = g.ints.front();
    g.ints.pop_front();
    return v;
  }
  if (maxExclusive <= minInclusive) return minInclusive;
  // Widened because INT_MIN to INT_MAX would overflow an int. Range(-2, 3) has span 5 and yields
  // -2 to 2.
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  return static_cast<int>(minInclusive + static_cast<int64_t>(g.below(span)));
}

float Random::Range(float min, float max) {
  auto& g = gen();
  if (!g.floats.empty()) {
    float v = g.floats.front();
    g.floats.pop_front();
    return v;
  }
  float v = std::lerp(min, max, g.unit());
  // The bounds are sorted because std::clamp needs them in order, so min may exceed max.
  return std::clamp(v, std::min(min, max), std::max(min, max));
}

float Random::value() { return Range(0.0f, 1.0f); }

Vector2 Random::insideUnitCircle() {
  auto& g = gen();
  for (;;) {
    Vector2 p{g.signedUnit(), g.signedUnit()};
    if (p.sqrMagnitude() <= 1) return p;
  }
}

Vector3 Random::insideUnitSphere() {
  auto& g = gen();
  for (;;) {
    Vector3 p{g.signedUnit(), g.signedUnit(), g.signedUnit()};
    if (p.x * p.x + p.y * p.y + p.z * p.z <= 1) return p;
  }
}

Vector3 Random::onUnitSphere() {
  for (;;) {
    Vector3 p = insideUnitSphere();
    float m = std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);
    // Points too near the centre are redrawn, as dividing by a tiny length would give a poor
    // direction or divide by zero.
    if (m > 1e-3f) return {p.x / m, p.y / m, p.z / m};
  }
}

void Random::scriptInts(std::vector<int> values) { gen().ints.assign(values.begin(), values.end()); }
void Random::scriptFloats(std::vector<float> values) { gen().floats.assign(values.begin(), values.end()); }
void Random::clearScript() {
  gen().ints.clear();
  gen().floats.clear();
}

}  // namespace host
