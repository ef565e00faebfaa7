/*
 * Draws a sprite as nine-slice polygons cut down to the visible part. Emit builds the pieces for
 * the rect, then applies the linear fill, the cutoff and the radial sweep in turn to the same
 * list, so what remains is the intersection of the cuts.
 */
#include "engine/ui/Sprite.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/SpriteMesh.h"
#include "engine/ui/UiDrawContext.h"
#include "engine/ui/UiSystem.h"

namespace nf {
namespace {
Vec2 EdgeDirection(Sprite::Edge e) {
  switch (e) {
    case Sprite::Edge::Left:
      return {-1.f, 0.f};
    case Sprite::Edge::Right:
      return {1.f, 0.f};
    case Sprite::Edge::Bottom:
      return {0.f, -1.f};
    case Sprite::Edge::Top:
      return {0.f, 1.f};
  }
  return {0.f, 1.f};
}
}  // namespace

void Sprite::SetFillAmount(float fill) { fillAmount = std::clamp(fill, 0.f, 1.f); }

void Sprite::SetNativeSize() {
  const SpriteLibrary::Entry& e = SpriteLibrary::Find(shownSprite());
  RectTransform& rt = rectTransform();
  // Takes off the anchors' share of the size, so the rect ends at the sprite's size even when
  // stretched.
  rt.SetSizeDelta(Vec2(e.width, e.height) - (rt.size() - rt.sizeDelta()));
}

void Sprite::Emit(UiDrawContext& ctx) {
  const UiSystem::SpriteTexture& tex = ctx.ui.SpriteFor(shownSprite(), ctx.renderer);
  const UiRect r = rectTransform().rect();
  std::vector<UiPolygon> polys = SpriteMesh::Sliced(r, tex.size, tex.border);

  // Clamped again because fillAmount is public and can be set without SetFillAmount.
  const float amount = std::clamp(fillAmount, 0.f, 1.f);
  const Vec2 size = r.size();
  // Each straight cut keeps the side of a line facing back towards the origin edge.
  auto keepFrom = [&](Edge origin, float fraction) {
    const Vec2 d = EdgeDirection(origin);
    const Vec2 edge = r.center() + d * size * 0.5f;
    // For a rect from x -100 to 100, origin Left and fraction 0.25, edge is -100 and cut -50, so x
    // up to -50 stays.
    const Vec2 cut = edge - d * size * fraction;
    SpriteMesh::Clip(polys, d, glm::dot(d, cut));
  };
  if (fillMethod == FillMethod::Horizontal)
    keepFrom(fillOrigin == Edge::Right ? Edge::Right : Edge::Left, amount);
  if (fillMethod == FillMethod::Vertical)
    keepFrom(fillOrigin == Edge::Top ? Edge::Top : Edge::Bottom, amount);
  if (cutoff < 1.f) keepFrom(Edge::Left, std::max(cutoff, 0.f));
  // The smaller angle wins, they do not multiply: half a radial fill with a 270 degree arc shows
  // 180 degrees, not 135.
  const float sweep =
      std::min(fillMethod == FillMethod::Radial ? amount * 360.f : 360.f, arcDegrees);
  SpriteMesh::Sector(polys, r.center(), EdgeDirection(radialOrigin), sweep, clockwise);

  const Color c = Shade(color, ctx);
  for (const UiPolygon& p : polys) ctx.Polygon(tex.region, p, c);
}

}  // namespace nf
