#pragma once
// A collision volume on a scene object. It carries its object's tag (read when a query runs, so
// a tag change counts at once) and follows the object's world position, rotation and lossy
// scale. A trigger is found by queries and rays like a solid volume, but bodies pass through it.
// Inactive objects and disabled colliders are not in the world.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace nf {

class PhysicsWorld;

class Collider : public Component {
 public:
  enum class Shape { Box, Sphere };

  // In the object's local space; a read-only view, written through SetCenter.
  const Vec3& center{center_};
  void SetCenter(const Vec3& c) {
    center_ = c;
    SettingsChanged();
  }
  bool isTrigger() const { return isTrigger_; }
  void SetTrigger(bool on) {
    isTrigger_ = on;
    SettingsChanged();
  }

  Shape shape() const { return shape_; }
  // Half extents in local space: a box's half size, or the radius in every component.
  virtual Vec3 LocalHalfExtents() const = 0;

 protected:
  explicit Collider(Shape shape) : shape_(shape) {}
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  // Tells the world, which looks again at the next query or step.
  void SettingsChanged();

 private:
  friend class PhysicsWorld;
  Shape shape_;
  Vec3 center_{0.f};
  bool isTrigger_ = false;
  PhysicsWorld* world_ = nullptr;
  uint64_t serial_ = 0;  // first-awake order: the stable order of query results
  int volumeIndex_ = -1;
  Collider* nextOnTransform_ = nullptr;  // the world's next volume on the same transform
};

}  // namespace nf
