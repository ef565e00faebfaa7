#pragma once
// The pose-loop controller the game's models share: a named trigger restarts a loop that moves
// one part (a body, a cook's arm) by a lift, a lean and a roll each frame, while the facing stays
// on the object the controller sits on. Each kind of model says what its loops look like.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

class PoseAnimator : public nf::Component {
 public:
  // The part that moves.
  nf::Handle<nf::GameObject> body;

  void SetTrigger(const std::string& name);
  const std::string& state() const { return state_; }
  // How many triggers were set: a repeated trigger restarts its loop.
  int triggerCount() const { return triggerCount_; }

 protected:
  explicit PoseAnimator(std::string initialState) : state_(std::move(initialState)) {}

  struct Pose {
    float lift = 0.f;  // up, in the part's parent units
    float lean = 0.f;  // forward, degrees
    float roll = 0.f;  // sideways, degrees
  };
  // Advances the loop of `state` by `dt` (its phase restarts at 0 with each trigger).
  virtual Pose Step(const std::string& state, float dt, float& phase) = 0;

  void Awake() override;
  void LateUpdate() override;

 private:
  std::string state_;
  int triggerCount_ = 0;
  float phase_ = 0.f;
  nf::Vec3 rest_{0.f};
};
