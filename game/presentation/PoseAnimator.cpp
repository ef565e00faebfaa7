/*
 * Each LateUpdate advances the current loop through the subclass's Step() and sets the pose from
 * the rest position taken in Awake, so lifts do not add up over frames.
 */
#include "game/presentation/PoseAnimator.h"

#include "engine/core/Time.h"

void PoseAnimator::Awake() {
  if (body) rest_ = body->transform().localPosition();
}

void PoseAnimator::SetTrigger(const std::string& name) {
  state_ = name;
  phase_ = 0.f;
  ++triggerCount_;
}

void PoseAnimator::LateUpdate() {
  nf::GameObject* b = body.Get();
  if (!b) return;
  const Pose pose = Step(state_, nf::Time::deltaTime(), phase_);
  b->transform().SetLocalPosition(rest_ + nf::Vec3(0, pose.lift, 0));
  // Replaces the part's rotation outright; no resting rotation is kept.
  b->transform().SetLocalRotation(nf::EulerDegrees(pose.lean, 0, pose.roll));
}
