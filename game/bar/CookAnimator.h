#pragma once
// The cook's animation controller: "washout_idle" holds the basket ready with a slow sway,
// "washout" gives it one hard shake over the sink and settles back. Other triggers idle. Its
// body is the arm that holds the basket; the cook himself stays put.
#include "game/presentation/PoseAnimator.h"

class CookAnimator : public PoseAnimator {
 public:
  CookAnimator() : PoseAnimator("washout_idle") {}

 protected:
  Pose Step(const std::string& state, float dt, float& phase) override;
};
