#pragma once
// The root of a screen interface: a portrait canvas of at least 540 x 960 reference units,
// uniformly scaled to fit the window's safe area and grown along its longer side to fill it, so
// widgets anchored to an edge sit at the safe area's edge on every phone shape. Canvas space has
// its origin at the safe area's centre, y up; window pixels have theirs at the top-left, y down.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace nf {

class Canvas : public Component {
 public:
  static constexpr float ReferenceWidth = 540.f;
  static constexpr float ReferenceHeight = 960.f;

  Canvas();

  // Lower orders draw first and are hit last.
  int sortingOrder = 0;

  // The size the widgets below are laid out for, in canvas units.
  Vec2 size() const { return size_; }
  // Lays the widgets out again when the window has changed shape, each keeping its
  // anchoredPosition, so those anchored to an edge follow the safe area's edge.
  void Refit();

  // Window pixels per canvas unit.
  static float ScaleFor(int windowWidth, int windowHeight);
  // The canvas's size in its units.
  static Vec2 SizeFor(int windowWidth, int windowHeight);
  // Canvas space to window pixels.
  static Mat4 CanvasToWindow(int windowWidth, int windowHeight);

  std::string TypeName() const override { return "Canvas"; }

 protected:
  void Awake() override;

 private:
  Vec2 size_;
};

}  // namespace nf
