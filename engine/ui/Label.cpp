#include "engine/ui/Label.h"

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextRenderer.h"
#include "engine/ui/UiDrawContext.h"
#include "engine/ui/UiSystem.h"

namespace nf {

TextStyle Label::StyleAt(const UiSystem& ui, float pixelsPerUnit) const {
  TextStyle s;
  s.fontPath = fontPath.empty() ? ui.defaultFontPath : fontPath;
  s.pixelSize = static_cast<int>(std::lround(fontSize * pixelsPerUnit));
  s.color = color;
  s.color.a = 1.f;
  s.align = alignment.h;
  s.lineSpacing = lineSpacing;
  s.outline = static_cast<int>(std::lround(outlineWidth * pixelsPerUnit));
  s.outlineColor = outlineColor;
  s.shadowOffset = shadowOffset * pixelsPerUnit;
  s.shadowColor = shadowColor;
  return s;
}

int Label::WrapWidth(float pixelsPerUnit) const {
  return wrap ? std::max(1, static_cast<int>(std::floor(rectTransform().size().x * pixelsPerUnit)))
              : 0;
}

std::vector<std::string> Label::Lines() {
  UiSystem& ui = scene().Service<UiSystem>();
  auto layout = TextRenderer::Layout(ui.fonts(), StyleAt(ui, 1.f), text, WrapWidth(1.f));
  return layout ? layout->lines : std::vector<std::string>{};
}

Vec2 Label::PreferredSize() {
  UiSystem& ui = scene().Service<UiSystem>();
  auto layout = TextRenderer::Layout(ui.fonts(), StyleAt(ui, 1.f), text, 0);
  return layout ? Vec2(static_cast<float>(layout->width), static_cast<float>(layout->height))
                : Vec2(0.f);
}

void Label::FitToText() {
  RectTransform& rt = rectTransform();
  rt.SetSizeDelta(PreferredSize() - (rt.size() - rt.sizeDelta()));
}

void Label::Emit(UiDrawContext& ctx) {
  const float ppu = ctx.pixelsPerUnit;
  if (!texture_.Update(ctx.ui, ctx.renderer, text, StyleAt(ctx.ui, ppu), WrapWidth(ppu))) return;
  const UiRect r = rectTransform().rect();
  const Vec2 size = texture_.textSize() / ppu;
  const float pad = static_cast<float>(texture_.padding()) / ppu;
  // Whole pixels on an unrotated canvas keep glyphs crisp.
  const Vec2 origin =
      glm::round((r.min + (r.size() - size) * Vec2(alignment.X(), alignment.Y())) * ppu) / ppu;
  ctx.Quad(texture_.id(), {origin - Vec2(pad), origin + size + Vec2(pad)},
           Shade({1.f, 1.f, 1.f, color.a}, ctx));
}

void Label::OnDestroy() { texture_.Release(scene().FindService<UiSystem>()); }

}  // namespace nf
