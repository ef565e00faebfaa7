#include "engine/physics/OrthoView.h"

namespace nf {

Ray ScreenPointToRay(const OrthoView& view, Vec2 screenPoint, Vec2 screenSize) {
  // -1..1 across the screen, so the centre maps to the camera's own axis.
  const Vec2 ndc = screenPoint / screenSize * 2.f - 1.f;
  const float halfHeight = view.orthoSize;
  const float halfWidth = halfHeight * screenSize.x / screenSize.y;
  const Vec3 right = view.rotation * Vec3(1.f, 0.f, 0.f);
  const Vec3 up = view.rotation * Vec3(0.f, 1.f, 0.f);
  Ray ray;
  ray.origin = view.position + right * (ndc.x * halfWidth) + up * (ndc.y * halfHeight);
  ray.direction = glm::normalize(view.rotation * Vec3(0.f, 0.f, 1.f));
  return ray;
}

}  // namespace nf
