#include "game/bar/CookAnimator.h"

#include <cmath>

#include "engine/core/Time.h"

namespace {
// One shake: the basket jerks up and down three times in half a second.
constexpr float kShakeSeconds = 0.5f;
constexpr float kShakeHops = 3.f;
constexpr float kPi = 3.14159265f;
}  // namespace

void CookAnimator::Awake() {
  if (arm) rest_ = arm->transform().localPosition;
}

void CookAnimator::SetTrigger(const std::string& name) {
  state_ = name;
  phase_ = 0.f;
}

void CookAnimator::LateUpdate() {
  nf::GameObject* a = arm.Get();
  if (!a) return;
  phase_ += nf::Time::deltaTime();
  float lift = 0.f, tilt = 0.f;
  if (state_ == "washout" && phase_ < kShakeSeconds) {
    const float s = std::sin(phase_ / kShakeSeconds * kShakeHops * 2.f * kPi);
    lift = 0.35f * s;
    tilt = 12.f * s;
  } else {
    lift = 0.04f * std::sin(phase_ * 2.f);
  }
  a->transform().localPosition = rest_ + nf::Vec3(0, lift, 0);
  a->transform().localRotation = nf::EulerDegrees(tilt, 0, 0);
}
