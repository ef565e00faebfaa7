#include "game/characters/Animator.h"

#include <cmath>

#include "engine/core/Time.h"

namespace {
constexpr float kRunRate = 14.f;
constexpr float kWorkRate = 9.f;
constexpr float kWalkRate = 7.f;
}  // namespace

void Animator::Awake() {
  if (body) rest_ = body->transform().localPosition;
}

void Animator::SetTrigger(const std::string& name) {
  state_ = name;
  phase_ = 0.f;
}

void Animator::LateUpdate() {
  nf::GameObject* b = body.Get();
  if (!b) return;
  // A thief with his loot runs as fast, bent lower under the bag.
  const bool laden = state_ == "run_stole";
  const bool running = state_ == "run" || laden;
  const bool walking = state_ == "walk";
  const bool working = state_ == "seeding" || state_ == "watering" || state_ == "cutting";
  const float rate = running ? kRunRate : walking ? kWalkRate : working ? kWorkRate : 2.f;
  phase_ += nf::Time::deltaTime() * speed * rate;
  float lift = 0.f, lean = 0.f, roll = 0.f;
  if (running || walking) {
    // Two steps per cycle: a hop on each foot and a forward lean.
    lift = (walking ? 0.03f : 0.06f) * std::abs(std::sin(phase_));
    lean = laden ? 20.f : walking ? 4.f : 10.f;
    roll = (walking ? 2.f : 4.f) * std::sin(phase_);
  } else if (working) {
    // Bent over the plot, swinging the tool.
    lean = 18.f + 8.f * std::sin(phase_);
    roll = 6.f * std::sin(phase_ * 0.5f);
  } else {
    lift = 0.015f * std::sin(phase_);
  }
  b->transform().localPosition = rest_ + nf::Vec3(0, lift, 0);
  b->transform().localRotation = nf::EulerDegrees(lean, 0, roll);
}
