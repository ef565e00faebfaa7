#pragma once
#include <cmath>

#include "engine/physics/Collider.h"

namespace nf {

class SphereCollider : public Collider {
 public:
  SphereCollider() : Collider(Shape::Sphere) {}
  SphereCollider(Vec3 centre, float r) : Collider(Shape::Sphere), radius(r) { center = centre; }

  float radius = 0.5f;

  Vec3 LocalHalfExtents() const override { return Vec3(std::abs(radius)); }
};

}  // namespace nf
