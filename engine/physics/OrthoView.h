#pragma once
// The view of an orthographic camera, and the ray from it through a point on the screen.
#include "engine/core/Math.h"

namespace nf {

struct OrthoView {
  Vec3 position{0.f};
  Quat rotation{1.f, 0.f, 0.f, 0.f};  // the camera looks along its rotated +z, +y is screen up
  float orthoSize = 5.f;              // half the view height in world units
};

// Screen points are in pixels from the bottom-left corner, y up; the view's width follows the
// screen's aspect. The ray starts on the camera's plane and runs along its view direction.
Ray ScreenPointToRay(const OrthoView& view, Vec2 screenPoint, Vec2 screenSize);

}  // namespace nf
