#pragma once
// What a widget needs to add itself to a draw list: where its local space lands, how opaque
// its groups make it and how many texture pixels one of its units covers.
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/ui/SpriteMesh.h"
#include "engine/ui/TextureAtlas.h"
#include "engine/ui/UiRect.h"

namespace nf {

class Renderer;
class UiSystem;

struct UiDrawContext {
  DrawList& list;
  Renderer& renderer;
  UiSystem& ui;
  Mat4 toTarget{1.f};  // widget local space to the list's space (window pixels or world)
  float alpha = 1.f;   // the canvas groups above the widget
  float pixelsPerUnit = 1.f;
  float canvasScale = 1.f;     // window pixels per canvas unit
  float readablePixels = 0.f;  // the smallest text a phone's reader reads, in window pixels

  // A convex polygon as a fan of triangles, its uv over the picture.
  void Polygon(const AtlasRegion& picture, const UiPolygon& poly, Color c) const;
  // The whole picture over a local rect.
  void Quad(const AtlasRegion& picture, const UiRect& rect, Color c) const;
};

}  // namespace nf
