#include "game/characters/Animator.h"

#include <cmath>

namespace {
constexpr float kRunRate = 14.f;
constexpr float kWorkRate = 9.f;
constexpr float kWalkRate = 7.f;
}  // namespace

PoseAnimator::Pose Animator::Step(const std::string& state, float dt, float& phase) {
  // A thief with his loot runs as fast, bent lower under the bag.
  const bool laden = state == "run_stole";
  const bool running = state == "run" || laden;
  const bool walking = state == "walk";
  const bool working = state == "seeding" || state == "watering" || state == "cutting";
  const float rate = running ? kRunRate : walking ? kWalkRate : working ? kWorkRate : 2.f;
  phase += dt * speed * rate;
  Pose p;
  if (running || walking) {
    // Two steps per cycle: a hop on each foot and a forward lean.
    p.lift = (walking ? 0.03f : 0.06f) * std::abs(std::sin(phase));
    p.lean = laden ? 20.f : walking ? 4.f : 10.f;
    p.roll = (walking ? 2.f : 4.f) * std::sin(phase);
  } else if (working) {
    // Bent over the plot, swinging the tool.
    p.lean = 18.f + 8.f * std::sin(phase);
    p.roll = 6.f * std::sin(phase * 0.5f);
  } else {
    p.lift = 0.015f * std::sin(phase);
  }
  return p;
}
