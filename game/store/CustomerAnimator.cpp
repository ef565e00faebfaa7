#include "game/store/CustomerAnimator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

namespace {
constexpr float kWalkRate = 11.f;
constexpr float kEatRate = 7.f;
constexpr float kCheerRate = 9.f;
}  // namespace

void CustomerAnimator::Awake() {
  if (body) rest_ = body->transform().localPosition;
}

void CustomerAnimator::SetTrigger(const std::string& name) {
  state_ = name;
  phase_ = 0.f;
  ++triggerCount_;
}

void CustomerAnimator::LateUpdate() {
  nf::GameObject* b = body.Get();
  if (!b) return;
  const float dt = nf::Time::deltaTime();
  float lift = 0.f, lean = 0.f, roll = 0.f;
  if (state_ == "walk") {
    phase_ += dt * kWalkRate;
    lift = 0.05f * std::abs(std::sin(phase_));
    lean = 5.f;
    roll = 3.f * std::sin(phase_);
  } else if (state_ == "eating" || state_ == "bar_eating") {
    // Bowl up to the mouth, a nod per mouthful.
    phase_ += dt * kEatRate;
    lean = 8.f + 7.f * std::max(0.f, std::sin(phase_));
  } else if (state_ == "good" || state_ == "perfect") {
    // Hops of joy; a perfect bowl earns higher ones.
    phase_ += dt * kCheerRate;
    lift = (state_ == "perfect" ? 0.35f : 0.2f) * std::abs(std::sin(phase_));
  } else if (state_ == "notgood") {
    phase_ += dt * kCheerRate;
    lean = -4.f;
    roll = 9.f * std::sin(phase_);
  } else {
    phase_ += dt * 2.f;
    lift = 0.012f * std::sin(phase_);
  }
  b->transform().localPosition = rest_ + nf::Vec3(0, lift, 0);
  b->transform().localRotation = nf::EulerDegrees(lean, 0, roll);
}
