#pragma once
#include <glm/common.hpp>

#include "engine/physics/Collider.h"

namespace nf {

class BoxCollider : public Collider {
 public:
  BoxCollider() : Collider(Shape::Box) {}
  BoxCollider(Vec3 centre, Vec3 boxSize) : Collider(Shape::Box), size(boxSize) { center = centre; }

  Vec3 size{1.f};

  Vec3 LocalHalfExtents() const override { return glm::abs(size) * 0.5f; }
};

}  // namespace nf
