#pragma once
// Seedable random draws, in two streams so a run replays from its seed: the gameplay stream
// (bills, looks, car loads, ad fills) decides the economy; the cosmetic stream (a fruit's
// landing, a coin's tilt, a pile's yaw, which of two sounds plays) only decides how things look
// and sound. An effect may draw more or less often without changing a saved value.
#include <cstdint>
#include <random>

namespace nf {

class RandomStream {
 public:
  explicit RandomStream(uint64_t seed) : engine_(seed) {}
  void Seed(uint64_t seed) { engine_.seed(seed); }
  // Uniform integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
  int Range(int minInclusive, int maxExclusive);
  // Uniform real in [min, max], both ends included.
  float Range(float min, float max);
  // Uniform real in [0, 1].
  float Value();

 private:
  std::mt19937_64 engine_;
};

// The gameplay stream's draws, as the game reads them; Cosmetic() is the other stream.
struct Random {
  // Seeds both streams, each from its own derivation of the seed.
  static void Seed(uint64_t seed);
  static int Range(int minInclusive, int maxExclusive) {
    return Gameplay().Range(minInclusive, maxExclusive);
  }
  static float Range(float min, float max) { return Gameplay().Range(min, max); }
  static float Value() { return Gameplay().Value(); }
  static RandomStream& Gameplay();
  static RandomStream& Cosmetic();
};

}  // namespace nf
