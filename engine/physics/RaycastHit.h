#pragma once
#include "engine/core/Math.h"

namespace nf {

class Collider;

struct RaycastHit {
  Vec3 point{0.f};
  Vec3 normal{0.f};  // unit, on the side the ray came from
  float distance = 0.f;
  Collider* collider = nullptr;
};

}  // namespace nf
