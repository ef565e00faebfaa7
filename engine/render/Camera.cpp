/*
 * Picks a scene's camera and converts between world space and screen pixels for an orthographic
 * view. Both conversions take the view's size from HalfExtents, so they agree on where a pixel
 * lies. The overloads without a size pass the current screen's.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/device/Screen.h"

namespace nf {
namespace {
Vec2 CurrentScreen() {
  return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}
}  // namespace

Camera* Camera::Main(const Scene& scene) {
  const auto cameras = scene.FindObjectsOfType<Camera>();
  for (Camera* c : cameras)
    if (c->gameObject().CompareTag("MainCamera")) return c;
  return cameras.empty() ? nullptr : cameras.front();
}

Camera* Camera::main() {
  const Scene* scene = Scene::Current();
  return scene ? Main(*scene) : nullptr;
}

Mat4 Camera::ViewMatrix() const {
  const Transform& t = transform();
  // The inverse of the camera's pose: the translation applies first, bringing the camera to the
  // origin, then the inverse rotation turns the world.
  return glm::mat4_cast(glm::inverse(t.rotation())) * glm::translate(Mat4(1.f), -t.position());
}

Mat4 Camera::ProjectionMatrix(float aspect) const {
  const float h = orthographicSize, w = orthographicSize * aspect;
  return glm::orthoLH_NO(-w, w, -h, h, nearClipPlane, farClipPlane);
}

Vec2 Camera::HalfExtents(Vec2 screenSize) const {
  // A screen of zero height counts as square, which avoids dividing by zero.
  const float aspect = screenSize.y > 0.f ? screenSize.x / screenSize.y : 1.f;
  return {orthographicSize * aspect, orthographicSize};
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world, Vec2 screenSize) const {
  const Vec3 v = Vec3(ViewMatrix() * Vec4(world, 1.f));
  const Vec2 half = HalfExtents(screenSize);
  // With orthographicSize 5 on a 540 by 960 screen, half is (2.8125, 5), so v = (0, 2.5) lands on
  // pixel (270, 240); y is flipped because pixels count downwards.
  return {(v.x / half.x * 0.5f + 0.5f) * screenSize.x, (0.5f - v.y / half.y * 0.5f) * screenSize.y,
          v.z};
}

Ray Camera::ScreenPointToRay(Vec2 pixel, Vec2 screenSize) const {
  const Vec2 half = HalfExtents(screenSize);
  const float x = (pixel.x / screenSize.x * 2.f - 1.f) * half.x;
  const float y = (1.f - pixel.y / screenSize.y * 2.f) * half.y;
  const Transform& t = transform();
  const Vec3 forward = t.forward();
  // Without perspective every pixel's ray has the same direction; only the origin shifts.
  return {t.position() + t.right() * x + t.up() * y + forward * nearClipPlane, forward};
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
  return WorldToScreenPoint(world, CurrentScreen());
}

Ray Camera::ScreenPointToRay(Vec2 pixel) const { return ScreenPointToRay(pixel, CurrentScreen()); }

}  // namespace nf
