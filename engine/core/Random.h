#pragma once
// The one seedable generator behind every random draw, so a run replays from its seed.
#include <cstdint>
#include <random>

namespace nf {

struct Random {
  static void Seed(uint64_t seed);
  // Uniform integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
  static int Range(int minInclusive, int maxExclusive);
  // Uniform real in [min, max], both ends included.
  static float Range(float min, float max);
  // Uniform real in [0, 1].
  static float Value();
  static std::mt19937_64& Engine();
};

}  // namespace nf
