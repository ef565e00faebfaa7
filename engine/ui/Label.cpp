/*
 * Finds the pixel size and wrap width at which a text fits its rect, then measures, lists or draws
 * the text with them. FitAt is the centre: FittedFontSize, Fits and Lines ask it at scale 1, Emit
 * at the scale being drawn, and all share one remembered result. StyleAt always gives the unshrunk
 * size, so whoever lays out fitted text must overwrite pixelSize with the fit's.
 */
#include "engine/ui/Label.h"

#include <algorithm>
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
  s.pixelSize = std::max(1, static_cast<int>(std::lround(fontSize * pixelsPerUnit)));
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

// The floor of 1 matters because 0 means "do not wrap": a rect 0.4 pixels wide must still wrap.
int Label::WrapWidth(float pixelsPerUnit) const {
  return wrap ? std::max(1, static_cast<int>(std::floor(rectTransform().size().x * pixelsPerUnit)))
              : 0;
}

const Label::Fit& Label::FitAt(UiSystem& ui, float pixelsPerUnit) {
  const Vec2 box = rectTransform().size();
  FitKey key{text,          fontPath, fontSize, minFontSize, lineSpacing,
             pixelsPerUnit, box,      wrap,     shrinkToFit};
  // A pixelSize of 0 marks a fit never computed; StyleAt never gives less than 1.
  if (fit_.pixelSize > 0 && key == fitKey_) return fit_;
  fitKey_ = std::move(key);

  const Vec2 room = box * pixelsPerUnit + Vec2(0.5f);  // a rounding's worth of slack
  TextStyle style = StyleAt(ui, pixelsPerUnit);
  const auto fitsAt = [&](int pixelSize, int wrapWidth) {
    style.pixelSize = pixelSize;
    const auto layout = TextRenderer::Layout(ui.fonts(), style, text, wrapWidth);
    // No layout counts as fitting, so such a text is not shrunk.
    return !layout || (static_cast<float>(layout->width) <= room.x &&
                       static_cast<float>(layout->height) <= room.y);
  };
  // The largest size of [low, high] that fits, or 0.
  const auto largest = [&](int low, int high, int wrapWidth) {
    // Binary search, assuming that a size below a fitting one fits too. With 26 to 31 and 29 the
    // largest fit: 28 fits, 30 does not, 29 fits, done. An empty range gives 0, which the callers
    // take as failure.
    int best = 0;
    while (low <= high) {
      const int mid = (low + high) / 2;
      if (fitsAt(mid, wrapWidth)) {
        best = mid;
        low = mid + 1;
      } else {
        high = mid - 1;
      }
    }
    return best;
  };

  // Must be read before the first fitsAt, which overwrites style.pixelSize.
  const int full = style.pixelSize;
  const int wrapWidth = WrapWidth(pixelsPerUnit);
  fit_ = {full, wrapWidth, fitsAt(full, wrapWidth)};
  if (fit_.fits || !shrinkToFit) return fit_;
  // Capped at full, so a font set smaller than minFontSize is never enlarged.
  const int least =
      std::min(full, std::max(1, static_cast<int>(std::lround(minFontSize * pixelsPerUnit))));
  // With full 40 and least 20, sizes 39 down to 32 are tried unwrapped first, then 39 down to 20
  // wrapped. If neither works, the text stays at 20 and is marked as not fitting.
  const int unsplitLeast = std::max(least, static_cast<int>(std::ceil(0.8f * full)));
  if (const int size = largest(unsplitLeast, full - 1, 0)) return fit_ = {size, 0, true};
  if (const int size = largest(least, full - 1, wrapWidth)) return fit_ = {size, wrapWidth, true};
  return fit_ = {least, wrapWidth, false};
}

float Label::FittedFontSize() {
  return static_cast<float>(FitAt(scene().Service<UiSystem>(), 1.f).pixelSize);
}

bool Label::Fits() { return FitAt(scene().Service<UiSystem>(), 1.f).fits; }

std::vector<std::string> Label::Lines() {
  UiSystem& ui = scene().Service<UiSystem>();
  const Fit& fit = FitAt(ui, 1.f);
  TextStyle style = StyleAt(ui, 1.f);
  style.pixelSize = fit.pixelSize;
  auto layout = TextRenderer::Layout(ui.fonts(), style, text, fit.wrapWidth);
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
  // The bracket is the part of the size that comes from the anchors. Stretched across a parent 400
  // wide, a 300 wide text needs a sizeDelta of -100.
  rt.SetSizeDelta(PreferredSize() - (rt.size() - rt.sizeDelta()));
}

void Label::Emit(UiDrawContext& ctx) {
  const float ppu = ctx.pixelsPerUnit;
  const Fit& fit = FitAt(ctx.ui, ppu);
  TextStyle style = StyleAt(ctx.ui, ppu);
  style.pixelSize = fit.pixelSize;
  if (!texture_.Update(ctx.ui, ctx.renderer, text, style, fit.wrapWidth)) return;
  const UiRect r = rectTransform().rect();
  const Vec2 size = texture_.textSize() / ppu;
  const float pad = static_cast<float>(texture_.padding()) / ppu;
  // Whole pixels on an unrotated canvas keep glyphs crisp.
  const Vec2 origin =
      glm::round((r.min + (r.size() - size) * Vec2(alignment.X(), alignment.Y())) * ppu) / ppu;
  // Alignment went by the text alone; the padding is added outside it.
  ctx.Quad(texture_.region(), {origin - Vec2(pad), origin + size + Vec2(pad)},
           Shade({1.f, 1.f, 1.f, color.a}, ctx));
}

void Label::OnDestroy() { texture_.Release(scene().FindService<UiSystem>()); }

}  // namespace nf
