#include "game/bar/CookAnimator.h"

#include <cmath>

namespace {
// One shake: the basket jerks up and down three times in half a second.
constexpr float kShakeSeconds = 0.5f;
constexpr float kShakeHops = 3.f;
constexpr float kPi = 3.14159265f;
}  // namespace

PoseAnimator::Pose CookAnimator::Step(const std::string& state, float dt, float& phase) {
  phase += dt;
  Pose p;
  if (state == "washout" && phase < kShakeSeconds) {
    const float s = std::sin(phase / kShakeSeconds * kShakeHops * 2.f * kPi);
    p.lift = 0.35f * s;
    p.lean = 12.f * s;
  } else {
    p.lift = 0.04f * std::sin(phase * 2.f);
  }
  return p;
}
