#include "engine/physics/Collider.h"

#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"

namespace nf {

void Collider::Awake() {
  // Kept, not looked up again: OnDisable also runs while the scene unloads.
  world_ = &scene().Service<PhysicsWorld>();
  serial_ = world_->NextSerial();
}

void Collider::OnEnable() { world_->Add(*this); }

void Collider::OnDisable() { world_->Remove(*this); }

void Collider::SettingsChanged() {
  if (volumeIndex_ >= 0) world_->MarkDirty(*this);
}

}  // namespace nf
