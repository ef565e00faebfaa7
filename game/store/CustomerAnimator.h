#pragma once
// The animation controller of a customer look: a named trigger picks a pose loop played on the
// look's body ("idle", "walk", "eating", "bar_eating", "good", "perfect", "notgood").
#include "game/presentation/PoseAnimator.h"

class CustomerAnimator : public PoseAnimator {
 public:
  CustomerAnimator() : PoseAnimator("idle") {}

 protected:
  Pose Step(const std::string& state, float dt, float& phase) override;
};
