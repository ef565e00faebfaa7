#pragma once
// A walker's animation controller: named triggers pick a pose loop ("idle", "run", "walk",
// "seeding", "watering", "cutting", and the thief's "run_stole"), played on the body at
// `speed`. The object it sits on is the model's root, whose forward is the facing.
#include "game/presentation/PoseAnimator.h"

class Animator : public PoseAnimator {
 public:
  Animator() : PoseAnimator("idle") {}
  float speed = 1.f;

 protected:
  Pose Step(const std::string& state, float dt, float& phase) override;
};
