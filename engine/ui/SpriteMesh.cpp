/*
 * Builds the convex polygons a sprite is drawn with and cuts them down to the part that shows.
 * Sliced makes the starting quads; Clip and Sector then replace the caller's list, carrying uv
 * along with position so that the picture stays put when it is cut. Sector works through Clip, and
 * Clip asks Area which leftovers are too thin to keep.
 */
#include "engine/ui/SpriteMesh.h"

#include <algorithm>
#include <cmath>

namespace nf {

std::vector<UiPolygon> SpriteMesh::Sliced(const UiRect& rect, Vec2 spriteSize, float border) {
  auto quad = [](Vec2 p0, Vec2 p1, Vec2 t0, Vec2 t1) {
    // t0 / t1 are uv at p0 (bottom-left) and p1 (top-right).
    return UiPolygon{
        {p0, t0}, {{p0.x, p1.y}, {t0.x, t1.y}}, {p1, t1}, {{p1.x, p0.y}, {t1.x, t0.y}}};
  };
  if (border <= 0.f || spriteSize.x <= 0.f || spriteSize.y <= 0.f)
    return {quad(rect.min, rect.max, {0.f, 1.f}, {1.f, 0.f})};

  const Vec2 size = rect.size();
  // A rect 30 wide (and tall enough) with border 20 gives shrink 0.75 and b 15: the corner columns
  // meet without overlapping, and the empty middle column is skipped below.
  const float shrink = std::min({1.f, size.x / (2.f * border), size.y / (2.f * border)});
  const float b = std::max(0.f, border * shrink);
  const float xs[4] = {rect.min.x, rect.min.x + b, rect.max.x - b, rect.max.x};
  const float ys[4] = {rect.min.y, rect.min.y + b, rect.max.y - b, rect.max.y};
  // The uv cuts use the full border, not b, so a shrunk corner shows its whole picture squeezed
  // rather than cropped.
  const float us[4] = {0.f, border / spriteSize.x, 1.f - border / spriteSize.x, 1.f};
  const float vs[4] = {1.f, 1.f - border / spriteSize.y, border / spriteSize.y, 0.f};
  std::vector<UiPolygon> out;
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i)
      if (xs[i + 1] > xs[i] && ys[j + 1] > ys[j])
        out.push_back(
            quad({xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, {us[i], vs[j]}, {us[i + 1], vs[j + 1]}));
  return out;
}

void SpriteMesh::Clip(std::vector<UiPolygon>& polys, Vec2 normal, float offset) {
  std::vector<UiPolygon> out;
  for (const UiPolygon& poly : polys) {
    UiPolygon kept;
    for (size_t i = 0; i < poly.size(); ++i) {
      const UiVertex& a = poly[i];
      const UiVertex& b = poly[(i + 1) % poly.size()];
      const float da = glm::dot(normal, a.pos) - offset;
      const float db = glm::dot(normal, b.pos) - offset;
      if (da >= 0.f) kept.push_back(a);
      if ((da >= 0.f) != (db >= 0.f)) {
        // The signs differ here, so da - db cannot be zero; da = 3 and db = -1 give t = 0.75.
        const float t = da / (da - db);
        kept.push_back({glm::mix(a.pos, b.pos, t), glm::mix(a.uv, b.uv, t)});
      }
    }
    if (kept.size() >= 3 && Area(kept) > 1e-6f) out.push_back(std::move(kept));
  }
  polys = std::move(out);
}

void SpriteMesh::Sector(std::vector<UiPolygon>& polys, Vec2 centre, Vec2 start, float degrees,
                        bool clockwise) {
  if (degrees >= 360.f) return;
  if (degrees <= 0.f) {
    polys.clear();
    return;
  }
  // Counter-clockwise is the positive turn in y-up space.
  const float sign = clockwise ? -1.f : 1.f;
  auto dir = [&](float deg) {
    const float r = glm::radians(deg) * sign;
    return Vec2(start.x * std::cos(r) - start.y * std::sin(r),
                start.x * std::sin(r) + start.y * std::cos(r));
  };
  auto left = [](Vec2 d) { return Vec2(-d.y, d.x); };
  // A sector of up to 180 degrees is the meet of two half-planes; a wider one is two sectors.
  std::vector<UiPolygon> out;
  for (float from = 0.f; from < degrees; from += 180.f) {
    const float to = std::min(degrees, from + 180.f);
    // Each part is cut from the uncut list: 270 degrees becomes 0 to 180 and 180 to 270.
    std::vector<UiPolygon> part = polys;
    // Both normals point into the sector; at a span of 180 degrees they coincide.
    const Vec2 na = sign * left(dir(from));
    const Vec2 nb = -sign * left(dir(to));
    Clip(part, na, glm::dot(na, centre));
    Clip(part, nb, glm::dot(nb, centre));
    out.insert(out.end(), part.begin(), part.end());
  }
  polys = std::move(out);
}

// Shoelace sum; the absolute value makes the winding irrelevant.
float SpriteMesh::Area(const UiPolygon& poly) {
  float twice = 0.f;
  for (size_t i = 0; i < poly.size(); ++i) {
    const Vec2 a = poly[i].pos;
    const Vec2 b = poly[(i + 1) % poly.size()].pos;
    twice += a.x * b.y - b.x * a.y;
  }
  return std::abs(twice) * 0.5f;
}

}  // namespace nf
