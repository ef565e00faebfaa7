#pragma once
#include "engine/core/Math.h"

namespace nf {

// An axis-aligned rectangle in some widget's local units (y up).
struct UiRect {
  Vec2 min{0.f};
  Vec2 max{0.f};

  Vec2 size() const { return max - min; }
  Vec2 center() const { return (min + max) * 0.5f; }
  bool Contains(Vec2 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
  // The point at fractions (0..1, 0..1) of the rect, from its bottom-left corner.
  Vec2 At(Vec2 fraction) const { return min + size() * fraction; }
};

}  // namespace nf
