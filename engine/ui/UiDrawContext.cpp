/*
 * Turns a widget's convex polygons into triangles of the draw list: each vertex goes through
 * toTarget, and its uv is mapped onto the picture's place in the atlas.
 */
#include "engine/ui/UiDrawContext.h"

#include <algorithm>
#include <cmath>

namespace nf {

void UiDrawContext::Polygon(const AtlasRegion& picture, const UiPolygon& poly, Color c) const {
  auto byte = [](float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
  };
  auto vertex = [&](const UiVertex& v) {
    const Vec4 p = toTarget * Vec4(v.pos, 0.f, 1.f);
    const Vec2 uv = picture.Uv(v.uv);
    return DrawVertex{p.x, p.y, p.z, uv.x, uv.y, byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
  };
  // The first two vertices are read unconditionally below, so shorter polygons have to leave here.
  if (poly.size() < 3 || c.a <= 0.f) return;
  const DrawVertex first = vertex(poly[0]);
  DrawVertex prev = vertex(poly[1]);
  for (size_t i = 2; i < poly.size(); ++i) {
    const DrawVertex next = vertex(poly[i]);
    list.Triangle(picture.texture, first, prev, next);
    prev = next;
  }
}

void UiDrawContext::Quad(const AtlasRegion& picture, const UiRect& rect, Color c) const {
  // v is 0 at the picture's top row while y points up, so the bottom corners take v = 1.
  Polygon(picture,
          {{rect.min, {0.f, 1.f}},
           {{rect.min.x, rect.max.y}, {0.f, 0.f}},
           {rect.max, {1.f, 0.f}},
           {{rect.max.x, rect.min.y}, {1.f, 1.f}}},
          c);
}

}  // namespace nf
