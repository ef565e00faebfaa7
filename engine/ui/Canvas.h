#pragma once
// The root of a screen interface: a portrait canvas of 540 x 960 reference units, uniformly
// scaled to fit the window and centred in it. Canvas space has its origin at the centre, y up;
// window pixels have theirs at the top-left, y down.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace nf {

class Canvas : public Component {
 public:
  static constexpr float ReferenceWidth = 540.f;
  static constexpr float ReferenceHeight = 960.f;

  // Lower orders draw first and are hit last.
  int sortingOrder = 0;

  // Window pixels per canvas unit.
  static float ScaleFor(int windowWidth, int windowHeight);
  // Canvas space to window pixels.
  static Mat4 CanvasToWindow(int windowWidth, int windowHeight);

  std::string TypeName() const override { return "Canvas"; }

 protected:
  void Awake() override;
};

}  // namespace nf
