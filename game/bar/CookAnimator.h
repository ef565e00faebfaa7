#pragma once
// The cook's animation controller: "washout_idle" holds the basket ready with a slow sway,
// "washout" gives it one hard shake over the sink and settles back. Other triggers idle.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

class CookAnimator : public nf::Component {
 public:
  // The part that shakes; the cook's body stays put.
  nf::Handle<nf::GameObject> arm;

  void SetTrigger(const std::string& name);
  const std::string& state() const { return state_; }

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  std::string state_ = "washout_idle";
  float phase_ = 0.f;
  nf::Vec3 rest_{0.f};
};
