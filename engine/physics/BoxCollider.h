/*
 * A box volume whose size holds full edge lengths; the half extents drop the sign, so a size of
 * (2, -4, 1) gives (1, 2, 0.5).
 */
#pragma once
#include <glm/common.hpp>

#include "engine/physics/Collider.h"

namespace nf {

class BoxCollider : public Collider {
 public:
  BoxCollider() : Collider(Shape::Box) {}
  BoxCollider(Vec3 centre, Vec3 boxSize) : Collider(Shape::Box), size_(boxSize) {
    SetCenter(centre);
  }

  const Vec3& size() const { return size_; }
  void SetSize(const Vec3& s) {
    size_ = s;
    SettingsChanged();
  }

  Vec3 LocalHalfExtents() const override { return glm::abs(size_) * 0.5f; }

 private:
  Vec3 size_{1.f};
};

}  // namespace nf
