/*
 * Registers the zone with the scene's PhysicsWorld while enabled; Awake must run first to set
 * world_.
 */
#include "engine/physics/VelocityZone.h"

#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"

namespace nf {

void VelocityZone::Awake() { world_ = &scene().Service<PhysicsWorld>(); }
void VelocityZone::OnEnable() { world_->Add(*this); }
void VelocityZone::OnDisable() { world_->Remove(*this); }

}  // namespace nf
