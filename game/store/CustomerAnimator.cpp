/*
 * Turns a state name into a body pose for the frame, advancing the caller's phase so that the
 * motion runs on smoothly between frames.
 */
#include "game/store/CustomerAnimator.h"

#include <algorithm>
#include <cmath>

namespace {
// Radians per second; with abs(sin) a bounce lasts π / 11, about 0.29 s.
constexpr float kWalkRate = 11.f;
constexpr float kEatRate = 7.f;
constexpr float kCheerRate = 9.f;
}  // namespace

PoseAnimator::Pose CustomerAnimator::Step(const std::string& state, float dt, float& phase) {
  Pose p;
  if (state == "walk") {
    phase += dt * kWalkRate;
    p.lift = 0.05f * std::abs(std::sin(phase));
    p.lean = 5.f;
    p.roll = 3.f * std::sin(phase);
  } else if (state == "eating" || state == "bar_eating") {
    // Bowl up to the mouth, a nod per mouthful.
    phase += dt * kEatRate;
    // Leans between 8 and 15, resting at 8 for half of the cycle.
    p.lean = 8.f + 7.f * std::max(0.f, std::sin(phase));
  } else if (state == "good" || state == "perfect") {
    // Hops of joy; a perfect bowl earns higher ones.
    phase += dt * kCheerRate;
    p.lift = (state == "perfect" ? 0.35f : 0.2f) * std::abs(std::sin(phase));
  } else if (state == "notgood") {
    phase += dt * kCheerRate;
    p.lean = -4.f;
    p.roll = 9.f * std::sin(phase);
  } else {
    // Idle and unknown states: a faint breathing movement.
    phase += dt * 2.f;
    p.lift = 0.012f * std::sin(phase);
  }
  return p;
}
