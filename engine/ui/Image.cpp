/*
 * Paints shapes described by signed distance functions into a byte buffer. Shape visits every
 * pixel, evaluates the distance at the pixel's centre in painter units, turns it into coverage and
 * passes the paint's colour to Blend, which composites it over what is already there, so later
 * shapes cover earlier ones. The static distance functions keep no state and are negative inside,
 * which lets callers join them with min, intersect them with max, or turn an outline into a band
 * with abs and an offset.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace nf {
namespace {

// A byte as a 0..1 value, by the same division At makes, looked up: painting blends every pixel
// of every shape.
const std::array<float, 256>& ByteValues() {
  static const std::array<float, 256> values = [] {
    std::array<float, 256> v{};
    for (size_t i = 0; i < v.size(); ++i) v[i] = static_cast<float>(i) / 255.f;
    return v;
  }();
  return values;
}

// std::lround(std::clamp(v, 0, 1) * 255) without the library call, to the same byte for every
// float (NaN included).
uint8_t ToByte(float v) {
  const float x = std::clamp(v, 0.f, 1.f) * 255.f;
  // The negated test also catches NaN, which clamp lets through, before the cast to int, which is
  // undefined for it.
  if (!(x >= 0.f)) return 0;
  const int whole = static_cast<int>(x);
  return static_cast<uint8_t>(whole + (x - static_cast<float>(whole) >= 0.5f ? 1 : 0));
}

}  // namespace

// Sizes below 1 become 1, so the buffer is never empty. It starts fully transparent.
Image::Image(int width, int height, float unit)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      unit_(unit),
      rgba_(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0) {}

// x and y must lie inside the picture: unlike Blend, this indexes without a bounds test.
Color Image::At(int x, int y) const {
  const uint8_t* p =
      &rgba_[(static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4];
  return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f};
}

void Image::Blend(int x, int y, Color c, float coverage) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  const float sa = std::clamp(c.a * coverage, 0.f, 1.f);
  if (sa <= 0.f) return;
  uint8_t* p =
      &rgba_[(static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4];
  const auto& value = ByteValues();
  const Color d{value[p[0]], value[p[1]], value[p[2]], value[p[3]]};
  // Source-over for straight alpha: half-opaque over half-opaque gives oa = 0.5 + 0.5 * 0.5 =
  // 0.75, and the new colour weighs 0.5 / 0.75, two thirds. The early return above keeps oa above
  // zero for the division.
  const float oa = sa + d.a * (1.f - sa);
  auto mix = [&](float s, float dst) { return (s * sa + dst * d.a * (1.f - sa)) / oa; };
  p[0] = ToByte(mix(c.r, d.r));
  p[1] = ToByte(mix(c.g, d.g));
  p[2] = ToByte(mix(c.b, d.b));
  p[3] = ToByte(oa);
}

void Image::Shape(const Sdf& sdf, const Paint& paint) {
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      const Vec2 p((static_cast<float>(x) + 0.5f) / unit_, (static_cast<float>(y) + 0.5f) / unit_);
      // One pixel of soft edge, whatever the resolution.
      const float coverage = std::clamp(0.5f - sdf(p) * unit_, 0.f, 1.f);
      if (coverage > 0.f) Blend(x, y, paint(p), coverage);
    }
}

void Image::Shape(const Sdf& sdf, Color c) {
  Shape(sdf, [c](Vec2) { return c; });
}

Image::Paint Image::Gradient(float y0, float y1, Color top, Color bottom) {
  return [=](Vec2 p) {
    return Color::Lerp(top, bottom, std::clamp((p.y - y0) / (y1 - y0), 0.f, 1.f));
  };
}

float Image::RoundRect(Vec2 p, Vec2 min, Vec2 max, float radius) {
  const Vec2 c = (min + max) * 0.5f;
  const Vec2 half = (max - min) * 0.5f;
  const float r = std::min({radius, half.x, half.y});
  // q is measured from the box shrunk by r: the length term rounds the corners, the min term gives
  // the depth inside. Capping r at half the shorter side turns an oversized radius into a pill.
  const Vec2 q = glm::abs(p - c) - half + Vec2(r);
  return glm::length(glm::max(q, Vec2(0.f))) + std::min(std::max(q.x, q.y), 0.f) - r;
}

float Image::Circle(Vec2 p, Vec2 centre, float radius) { return glm::length(p - centre) - radius; }

float Image::Ellipse(Vec2 p, Vec2 centre, Vec2 radii) {
  return (glm::length((p - centre) / radii) - 1.f) * std::min(radii.x, radii.y);
}

float Image::Segment(Vec2 p, Vec2 a, Vec2 b, float halfWidth) {
  const Vec2 ab = b - a;
  // a and b must differ, since the projection divides by the squared length.
  const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.f, 1.f);
  return glm::length(p - (a + ab * t)) - halfWidth;
}

float Image::Polygon(Vec2 p, const std::vector<Vec2>& points) {
  // Holds the squared distance until the end, so one root is enough. points needs at least one
  // entry.
  float d = glm::dot(p - points[0], p - points[0]);
  bool inside = false;
  for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
    const Vec2 e = points[j] - points[i];
    const Vec2 w = p - points[i];
    const Vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.f, 1.f);
    d = std::min(d, glm::dot(b, b));
    // Crossing test for the inside / outside sign.
    if ((points[i].y > p.y) != (points[j].y > p.y) &&
        p.x < (points[j].x - points[i].x) * (p.y - points[i].y) / (points[j].y - points[i].y) +
                  points[i].x)
      inside = !inside;
  }
  return inside ? -std::sqrt(d) : std::sqrt(d);
}

}  // namespace nf
