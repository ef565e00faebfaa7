/*
 * Shade multiplies channel by channel, and alpha also by the context's: base, tint and context
 * alphas of 0.5 give 0.125.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawContext.h"

namespace nf {

RectTransform& Graphic::rectTransform() const { return RectTransform::Of(gameObject()); }

Color Graphic::Shade(Color base, const UiDrawContext& ctx) const {
  return {base.r * stateTint_.r, base.g * stateTint_.g, base.b * stateTint_.b,
          base.a * stateTint_.a * ctx.alpha};
}

}  // namespace nf
