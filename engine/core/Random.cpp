#include "engine/core/Random.h"

namespace nf {
namespace {
constexpr uint64_t kDefaultSeed = 0x6e6f6f646c65ULL;
// Keeps the cosmetic stream apart from the gameplay one under the same seed.
constexpr uint64_t kCosmeticSalt = 0x9e3779b97f4a7c15ULL;
}  // namespace

RandomStream& Random::Gameplay() {
  static RandomStream stream(kDefaultSeed);
  return stream;
}

RandomStream& Random::Cosmetic() {
  static RandomStream stream(kDefaultSeed ^ kCosmeticSalt);
  return stream;
}

void Random::Seed(uint64_t seed) {
  Gameplay().Seed(seed);
  Cosmetic().Seed(seed ^ kCosmeticSalt);
}

int RandomStream::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
  return d(engine_);
}

float RandomStream::Value() {
  // 24 random bits over 2^24 - 1 reach both 0 and 1 exactly.
  return static_cast<float>(engine_() >> 40) / static_cast<float>((1u << 24) - 1);
}

float RandomStream::Range(float min, float max) { return min + (max - min) * Value(); }

}  // namespace nf
