#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace nf {

float Canvas::ScaleFor(int windowWidth, int windowHeight) {
  return std::min(static_cast<float>(windowWidth) / ReferenceWidth,
                  static_cast<float>(windowHeight) / ReferenceHeight);
}

Mat4 Canvas::CanvasToWindow(int windowWidth, int windowHeight) {
  const float s = ScaleFor(windowWidth, windowHeight);
  Mat4 m(1.f);
  m[0][0] = s;
  m[1][1] = -s;
  m[3][0] = static_cast<float>(windowWidth) * 0.5f;
  m[3][1] = static_cast<float>(windowHeight) * 0.5f;
  return m;
}

void Canvas::Awake() { RectTransform::Of(gameObject()); }

}  // namespace nf
