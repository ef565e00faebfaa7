#pragma once
// An RGBA8 picture (rows top to bottom, straight alpha) with anti-aliased painting in painter
// units: the sprite library paints at a finer resolution than the canvas so that sprites stay
// crisp on large screens, and painters need not know it.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Math.h"

namespace nf {

class Image {
 public:
  // `unit` is pixels per painter unit; painter coordinates have y down like the rows.
  Image(int width, int height, float unit = 1.f);

  int width() const { return width_; }
  int height() const { return height_; }
  float unit() const { return unit_; }
  const std::vector<uint8_t>& rgba() const { return rgba_; }
  Color At(int x, int y) const;

  // Composites `c` with the given coverage (0..1) over pixel (x, y).
  void Blend(int x, int y, Color c, float coverage);

  // Signed distance in painter units, negative inside.
  using Sdf = std::function<float(Vec2)>;
  using Paint = std::function<Color(Vec2)>;
  void Shape(const Sdf& sdf, const Paint& paint);
  void Shape(const Sdf& sdf, Color c);
  // A vertical gradient over painter rows y0 (top colour) to y1 (bottom colour).
  static Paint Gradient(float y0, float y1, Color top, Color bottom);

  static float RoundRect(Vec2 p, Vec2 min, Vec2 max, float radius);
  static float Circle(Vec2 p, Vec2 centre, float radius);
  static float Segment(Vec2 p, Vec2 a, Vec2 b, float halfWidth);
  // Close enough to a true distance for the small, round shapes of icons.
  static float Ellipse(Vec2 p, Vec2 centre, Vec2 radii);
  // Any simple polygon (either winding).
  static float Polygon(Vec2 p, const std::vector<Vec2>& points);

 private:
  int width_, height_;
  float unit_;
  std::vector<uint8_t> rgba_;
};

}  // namespace nf
