#pragma once
// A walker's animation controller: named triggers pick a pose loop ("idle", "run", "walk",
// "seeding", "watering", "cutting", and the thief's "run_stole"), played on the body at
// `speed`. The object it sits on is the model's root, whose forward is the facing.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

class Animator : public nf::Component {
 public:
  // The part that bobs and leans; the facing stays on this object.
  nf::Handle<nf::GameObject> body;
  float speed = 1.f;

  void SetTrigger(const std::string& name);
  const std::string& state() const { return state_; }

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  std::string state_ = "idle";
  float phase_ = 0.f;
  nf::Vec3 rest_{0.f};
};
