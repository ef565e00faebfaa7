#pragma once
// The animation controller of a customer look: a named trigger picks a pose loop played on the
// look's body ("idle", "walk", "eating", "bar_eating", "good", "perfect", "notgood").
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

class CustomerAnimator : public nf::Component {
 public:
  // The part that bobs and leans; the facing stays on the customer.
  nf::Handle<nf::GameObject> body;

  void SetTrigger(const std::string& name);
  const std::string& state() const { return state_; }
  // How many triggers were set: a repeated trigger restarts its loop.
  int triggerCount() const { return triggerCount_; }

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  std::string state_ = "idle";
  int triggerCount_ = 0;
  float phase_ = 0.f;
  nf::Vec3 rest_{0.f};
};
