/*
 * A collision sphere given by its radius, where setting a new one also calls SettingsChanged.
 */
#pragma once
#include <cmath>

#include "engine/physics/Collider.h"

namespace nf {

class SphereCollider : public Collider {
 public:
  SphereCollider() : Collider(Shape::Sphere) {}
  SphereCollider(Vec3 centre, float r) : Collider(Shape::Sphere), radius_(r) { SetCenter(centre); }

  float radius() const { return radius_; }
  void SetRadius(float r) {
    radius_ = r;
    SettingsChanged();
  }

  // The sign is dropped: a radius of -2 gives 2 on each axis.
  Vec3 LocalHalfExtents() const override { return Vec3(std::abs(radius_)); }

 private:
  float radius_ = 0.5f;
};

}  // namespace nf
