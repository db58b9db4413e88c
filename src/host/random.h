// The one seedable random source (xoshiro256**; seed 0 until InitState).
#pragma once

#include <cstdint>
#include <vector>

#include "host/math.h"

namespace host {

class Random {
 public:
  static void InitState(uint64_t seed);
  // [minInclusive, maxExclusive); returns min when max <= min.
  static int Range(int minInclusive, int maxExclusive);
  // [min, max], both ends included; defined when the ends are reversed.
  static float Range(float min, float max);
  // [0, 1].
  static float value();
  static Vector2 insideUnitCircle();
  static Vector3 insideUnitSphere();
  static Vector3 onUnitSphere();

  // Tests: the next integer and float results, in order, before the generator is used again. Scripted
  // ints feed Range(int, int), scripted floats feed Range(float, float) and value(); they are returned
  // as given. The points draw from the generator only.
  static void scriptInts(std::vector<int> values);
  static void scriptFloats(std::vector<float> values);
  static void clearScript();
};

}  // namespace host
