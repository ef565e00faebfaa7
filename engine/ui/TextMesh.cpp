#include "engine/ui/TextMesh.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/TextRenderer.h"
#include "engine/ui/UiDrawContext.h"
#include "engine/ui/UiSystem.h"

namespace nf {

void TextMesh::Emit(UiDrawContext& ctx, const Quat& cameraRotation) {
  const Vec3 scale = transform().lossyScale();
  const float worldPixels = ctx.pixelsPerUnit;  // window pixels per world unit
  TextStyle style;
  style.fontPath = fontPath.empty() ? ctx.ui.defaultFontPath : fontPath;
  style.color = color;
  style.color.a = 1.f;
  style.align = lineAlignment;
  style.outlineColor = outlineColor;
  const auto styleAt = [&](int pixelSize) {
    style.pixelSize = std::max(1, pixelSize);
    style.outline = static_cast<int>(std::lround(outlineWidth * static_cast<float>(pixelSize)));
  };

  // Shrink to the board first; then grow back to what can be read, which only a board too small
  // for its text needs (and fits() then says so).
  const Vec2 room = box * Vec2(std::abs(scale.x), std::abs(scale.y)) * worldPixels + Vec2(0.5f);
  const auto fitsAt = [&](int pixelSize) {
    if (box.x <= 0.f && box.y <= 0.f) return true;
    styleAt(pixelSize);
    const auto layout = TextRenderer::Layout(ctx.ui.fonts(), style, text, 0);
    return !layout || ((box.x <= 0.f || static_cast<float>(layout->width) <= room.x) &&
                       (box.y <= 0.f || static_cast<float>(layout->height) <= room.y));
  };
  const int full = static_cast<int>(std::lround(lineHeight * std::abs(scale.y) * worldPixels));
  const int readable = static_cast<int>(std::ceil(ctx.readablePixels));
  const FitKey key{text, style.fontPath, full, readable, room, outlineWidth};
  if (!(key == fitKey_)) {
    fitKey_ = key;
    fitPixels_ = full;
    while (fitPixels_ > readable && !fitsAt(fitPixels_)) --fitPixels_;
    fitPixels_ = std::max(fitPixels_, readable);
    fits_ = fitsAt(fitPixels_);
  }
  const int pixelSize = fitPixels_;
  screenLineHeight_ = static_cast<float>(pixelSize) / std::max(1e-6f, ctx.canvasScale);
  styleAt(pixelSize);
  if (!texture_.Update(ctx.ui, ctx.renderer, text, style, 0)) return;

  // Texture pixels laid on the camera's right and up axes, one to a window pixel; pulled toward
  // the camera by the block's height, which keeps the screen position of an orthographic view.
  const float unit = 1.f / std::max(1e-6f, worldPixels);
  const Vec2 size = texture_.textSize();
  const Vec3 towardCamera = cameraRotation * Vec3(0.f, 0.f, -1.f);
  Mat4 m(1.f);
  m[0] = Vec4(cameraRotation * Vec3(unit, 0.f, 0.f), 0.f);
  m[1] = Vec4(cameraRotation * Vec3(0.f, unit, 0.f), 0.f);
  m[2] = Vec4(-towardCamera, 0.f);
  m[3] = Vec4(transform().position() + towardCamera * (size.y * unit), 1.f);
  ctx.toTarget = m;

  const Vec2 origin = -size * Vec2(anchor.X(), anchor.Y());
  const float pad = static_cast<float>(texture_.padding());
  ctx.Quad(texture_.region(), {origin - Vec2(pad), origin + size + Vec2(pad)},
           {1.f, 1.f, 1.f, color.a * ctx.alpha});
}

void TextMesh::OnDestroy() { texture_.Release(scene().FindService<UiSystem>()); }

}  // namespace nf
