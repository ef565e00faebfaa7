#pragma once
// An orthographic camera looking along its transform's forward (+z), with +x right and +y up
// on screen. Screen points are window pixels with the origin at the top-left.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace nf {

class Camera : public Component {
 public:
  // Half the view's height in world units; the width follows the screen's aspect.
  float orthographicSize = 5.f;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.f;
  // The sky: what shows where nothing is drawn.
  Color backgroundColor{0.62f, 0.82f, 0.93f, 1.f};

  // The first active camera tagged "MainCamera", else the first active camera.
  static Camera* Main(const Scene& scene);
  // Main of the current scene; nullptr without one.
  static Camera* main();

  // World to camera space (left-handed, looking along +z), ignoring the transform's scale.
  Mat4 ViewMatrix() const;
  // Camera space to GL clip space for a viewport of this aspect (width / height).
  Mat4 ProjectionMatrix(float aspect) const;

  // x, y in pixels of a screen of the given size; z is the distance in front of the camera.
  Vec3 WorldToScreenPoint(const Vec3& world, Vec2 screenSize) const;
  // From a point on the near plane, along the camera's forward.
  Ray ScreenPointToRay(Vec2 pixel, Vec2 screenSize) const;
  // The same, for the current screen size.
  Vec3 WorldToScreenPoint(const Vec3& world) const;
  Ray ScreenPointToRay(Vec2 pixel) const;

  std::string TypeName() const override { return "Camera"; }

 private:
  Vec2 HalfExtents(Vec2 screenSize) const;
};

}  // namespace nf
