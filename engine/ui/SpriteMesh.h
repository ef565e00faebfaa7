#pragma once
// The polygons a sprite covers: a quad or a nine-slice, cut by straight fills and by radial
// sectors. Every polygon stays convex, so a fan triangulates it.
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/UiRect.h"

namespace nf {

struct UiVertex {
  Vec2 pos;
  Vec2 uv;  // v = 0 at the texture's top row
};
using UiPolygon = std::vector<UiVertex>;

class SpriteMesh {
 public:
  // One quad, or nine when border > 0: the corners keep their size (shrunk evenly when the rect
  // is smaller than two borders) and the edges and the centre stretch.
  static std::vector<UiPolygon> Sliced(const UiRect& rect, Vec2 spriteSize, float border);
  // Keeps the part of every polygon where dot(normal, p) >= offset.
  static void Clip(std::vector<UiPolygon>& polys, Vec2 normal, float offset);
  // Keeps the sector swept by `degrees` around `centre`, starting at direction `start`.
  static void Sector(std::vector<UiPolygon>& polys, Vec2 centre, Vec2 start, float degrees,
                     bool clockwise);
  static float Area(const UiPolygon& poly);
};

}  // namespace nf
