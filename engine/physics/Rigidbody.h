#pragma once
// A physics body on a scene object; its shape is made of the solid colliders on the same object.
// Kinematic: moved by position, it follows its transform and pushes dynamic bodies aside.
// Dynamic: gravity, forces and collisions move it, and each physics step writes its position
// and rotation back to the transform; setting the transform in between teleports it.
// The settings below are applied at the next physics step, so a body can be paused
// (isKinematic = true) and resumed with its velocities restored.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class btRigidBody;
class btCompoundShape;
class btCollisionShape;

namespace nf {

class PhysicsWorld;

enum class ForceMode {
  Force,    // continuous: acts over the next physics step (mass × acceleration)
  Impulse,  // instant change of momentum
};

class Rigidbody : public Component {
 public:
  Rigidbody();
  ~Rigidbody() override;

  bool isKinematic = false;
  bool useGravity = true;
  float mass = 1.f;
  float drag = 0.f;  // per second: each step divides the velocity by 1 + drag × step
  float angularDrag = 0.05f;

  Vec3 velocity() const;
  void SetVelocity(const Vec3& v);
  Vec3 angularVelocity() const;  // radians per second
  void SetAngularVelocity(const Vec3& w);
  // Ignored while kinematic, like every push.
  void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  PhysicsWorld* world_ = nullptr;
  std::unique_ptr<btCompoundShape> shape_;
  std::vector<std::unique_ptr<btCollisionShape>> childShapes_;
  std::unique_ptr<btRigidBody> body_;
  // What the body was last set up with, to apply changes of the public settings.
  bool appliedKinematic_ = false;
  bool appliedGravity_ = true;
  float appliedMass_ = 0.f;
  float appliedDrag_ = -1.f;
  float appliedAngularDrag_ = -1.f;
  bool shapeDirty_ = true;
  // Pushes wait for the next physics step, so a frame at time scale 0 keeps them.
  Vec3 pendingForce_{0.f};
  Vec3 pendingImpulse_{0.f};
  bool inWorld_ = false;
  // The pose this body last wrote to its transform: a different one means game code moved it.
  Vec3 writtenPosition_{0.f};
  Quat writtenRotation_{1.f, 0.f, 0.f, 0.f};
};

}  // namespace nf
