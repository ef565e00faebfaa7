#pragma once
// A zone that sweeps the bodies inside it along one direction, from point d0 toward d1.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/physics/VelocityZone.h"

class FastZone : public nf::VelocityZone {
 public:
  float forceValue = 0.f;
  nf::Handle<nf::GameObject> d0, d1;

 protected:
  // The points may move with the scene, so the push follows them every frame.
  void Update() override;
};
