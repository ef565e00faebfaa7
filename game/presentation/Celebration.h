#pragma once
// A burst of confetti over what the player just bought (a field, a stall): coloured scraps
// thrown up from the spot that tumble down and shrink away, on game time, then the burst is
// gone. Only for the look: its draws come from the cosmetic stream.
#include <vector>

#include "engine/core/Math.h"
#include "engine/timing/Behaviour.h"

namespace nf {
class Scene;
}

class Celebration : public nf::Behaviour {
 public:
  static constexpr int kPieces = 30;
  static constexpr float kSeconds = 1.2f;
  static constexpr float kGravity = -16.f;

  // A burst at `at`, for the whole scene to see.
  static void At(nf::Scene& scene, nf::Vec3 at);

 protected:
  void Awake() override;
  void Update() override;

 private:
  struct Piece {
    nf::Vec3 velocity;
    nf::Vec3 spin;  // degrees a second about each axis
  };
  std::vector<Piece> pieces_;
  float time_ = 0.f;
};
