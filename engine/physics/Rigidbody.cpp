/*
 * Keeps a Bullet body behind a component. Velocities are read and written on it directly, while
 * pushes are only summed here until the world's physics step. Awake finds the world, which the
 * enable and disable hooks then use to register the body and take it out.
 */
#include "engine/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/Scene.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"

namespace nf {

Rigidbody::Rigidbody() : shape_(std::make_unique<btCompoundShape>()) {
  // Built at once, so velocities can be read and set before the body first wakes.
  body_ = std::make_unique<btRigidBody>(
      btRigidBody::btRigidBodyConstructionInfo(0.f, nullptr, shape_.get()));
}

Rigidbody::~Rigidbody() = default;

Vec3 Rigidbody::velocity() const { return ToVec(body_->getLinearVelocity()); }

void Rigidbody::SetVelocity(const Vec3& v) {
  body_->setLinearVelocity(ToBt(v));
  // Bullet does not move a sleeping body, so a new velocity must also wake it.
  body_->activate(true);
}

Vec3 Rigidbody::angularVelocity() const { return ToVec(body_->getAngularVelocity()); }

void Rigidbody::SetAngularVelocity(const Vec3& w) {
  body_->setAngularVelocity(ToBt(w));
  body_->activate(true);
}

void Rigidbody::AddForce(const Vec3& force, ForceMode mode) {
  // Dropped, not queued, so pushes made while kinematic do not burst out once the body is dynamic
  // again.
  if (isKinematic) return;
  (mode == ForceMode::Force ? pendingForce_ : pendingImpulse_) += force;
}

void Rigidbody::Awake() { world_ = &scene().Service<PhysicsWorld>(); }
void Rigidbody::OnEnable() { world_->Add(*this); }
void Rigidbody::OnDisable() { world_->Remove(*this); }

}  // namespace nf
