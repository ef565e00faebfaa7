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

  Vec3 center{0.f};  // in the object's local space
  bool isTrigger = false;

  Shape shape() const { return shape_; }
  // Half extents in local space: a box's half size, or the radius in every component.
  virtual Vec3 LocalHalfExtents() const = 0;

 protected:
  explicit Collider(Shape shape) : shape_(shape) {}
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  Shape shape_;
  PhysicsWorld* world_ = nullptr;
  uint64_t serial_ = 0;  // first-awake order: the stable order of query results
  int volumeIndex_ = -1;
};

}  // namespace nf
