#include "engine/ui/TextMesh.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/UiDrawContext.h"
#include "engine/ui/UiSystem.h"

namespace nf {

void TextMesh::Emit(UiDrawContext& ctx, const Quat& cameraRotation) {
  TextStyle style;
  style.fontPath = fontPath.empty() ? ctx.ui.defaultFontPath : fontPath;
  style.pixelSize = resolution;
  style.color = color;
  style.color.a = 1.f;
  style.align = lineAlignment;
  style.outline = static_cast<int>(std::lround(outlineWidth * static_cast<float>(resolution)));
  style.outlineColor = outlineColor;
  if (!texture_.Update(ctx.ui, ctx.renderer, text, style, 0)) return;

  // Texture pixels laid on the camera's right and up axes at the object's position.
  const float unit = lineHeight / static_cast<float>(resolution);
  const Vec3 scale = transform().lossyScale();
  Mat4 m(1.f);
  m[0] = Vec4(cameraRotation * Vec3(unit * scale.x, 0.f, 0.f), 0.f);
  m[1] = Vec4(cameraRotation * Vec3(0.f, unit * scale.y, 0.f), 0.f);
  m[2] = Vec4(cameraRotation * Vec3(0.f, 0.f, 1.f), 0.f);
  m[3] = Vec4(transform().position(), 1.f);
  ctx.toTarget = m;

  const Vec2 size = texture_.textSize();
  const Vec2 origin = -size * Vec2(anchor.X(), anchor.Y());
  const float pad = static_cast<float>(texture_.padding());
  ctx.Quad(texture_.id(), {origin - Vec2(pad), origin + size + Vec2(pad)},
           {1.f, 1.f, 1.f, color.a * ctx.alpha});
}

void TextMesh::OnDestroy() { texture_.Release(scene().FindService<UiSystem>()); }

}  // namespace nf
