#pragma once
// Pushes bodies along: every physics step, each dynamic body that overlaps one of the trigger
// colliders on this object gets its velocity set to `velocity`.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace nf {

class PhysicsWorld;

class VelocityZone : public Component {
 public:
  VelocityZone() = default;
  explicit VelocityZone(Vec3 v) : velocity(v) {}

  Vec3 velocity{0.f};

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  PhysicsWorld* world_ = nullptr;
};

}  // namespace nf
