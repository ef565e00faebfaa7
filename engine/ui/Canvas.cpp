/*
 * Fits the canvas to the window's safe area. Scale, size and the window matrix all start from
 * SafeRectOf, so they agree for a given window size.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/device/Screen.h"
#include "engine/ui/RectTransform.h"

namespace nf {

namespace {

struct SafeRect {
  Vec2 origin, size;  // window pixels
};

// Insets too large for the window leave it a pixel, never a negative size.
SafeRect SafeRectOf(int windowWidth, int windowHeight) {
  const SafeInsets in = Screen::Insets();
  const Vec2 size(std::max(1, windowWidth - in.left - in.right),
                  std::max(1, windowHeight - in.top - in.bottom));
  return {Vec2(std::min(in.left, windowWidth - 1), std::min(in.top, windowHeight - 1)), size};
}

}  // namespace

float Canvas::ScaleFor(int windowWidth, int windowHeight) {
  const SafeRect safe = SafeRectOf(windowWidth, windowHeight);
  // The tighter axis decides, so neither side falls below the reference. A 1080 x 2400 safe area
  // gives min(2, 2.5) = 2 and a canvas of 540 x 1200.
  return std::min(safe.size.x / ReferenceWidth, safe.size.y / ReferenceHeight);
}

Vec2 Canvas::SizeFor(int windowWidth, int windowHeight) {
  return SafeRectOf(windowWidth, windowHeight).size / ScaleFor(windowWidth, windowHeight);
}

Mat4 Canvas::CanvasToWindow(int windowWidth, int windowHeight) {
  const SafeRect safe = SafeRectOf(windowWidth, windowHeight);
  const float s = ScaleFor(windowWidth, windowHeight);
  Mat4 m(1.f);
  m[0][0] = s;
  // Negative because canvas y grows up and window y down; the translation puts the canvas origin
  // at the safe area's centre.
  m[1][1] = -s;
  m[3][0] = safe.origin.x + safe.size.x * 0.5f;
  m[3][1] = safe.origin.y + safe.size.y * 0.5f;
  return m;
}

Canvas::Canvas() : size_(SizeFor(Screen::Width(), Screen::Height())) {}

void Canvas::Refit() {
  const Vec2 fitted = SizeFor(Screen::Width(), Screen::Height());
  // An unchanged size skips the layout work.
  if (fitted == size_) return;
  RectTransform::Of(gameObject()).KeepingPositions([&] { size_ = fitted; });
}

void Canvas::Awake() { RectTransform::Of(gameObject()); }

}  // namespace nf
