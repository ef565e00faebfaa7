#pragma once
// The layout of one widget inside its parent's rect, in the usual anchor model:
// the anchors are fractions of the parent's rect; the widget's size is the anchors' span plus
// sizeDelta; its pivot (a fraction of its own rect) sits at the anchor reference point plus
// anchoredPosition. The object's Transform stays the single truth for position, rotation and
// scale, so position and scale tweens move widgets like any object; anchoredPosition is read
// from and written to localPosition, and changing anchors, pivot or size keeps the
// anchoredPosition of this widget and of every widget below it, as a designer expects.
//
// Local space of a widget: origin at its pivot, y up, in canvas units. A widget outside any
// Canvas is a world-space widget: its units are its object's local units.
#include <array>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/UiRect.h"

namespace nf {

class Canvas;
class GameObject;

class RectTransform : public Component {
 public:
  // The object's RectTransform, added when it has none.
  static RectTransform& Of(GameObject& obj);
  // The object's own position, rotation and scale as a matrix (the Transform's composition).
  static Mat4 LocalMatrix(const Transform& t);

  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  Vec2 pivot() const { return pivot_; }
  Vec2 sizeDelta() const { return sizeDelta_; }
  Vec2 anchoredPosition() const;

  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 pivot);
  void SetSizeDelta(Vec2 size);
  void SetAnchoredPosition(Vec2 position);
  // Fills the parent's rect exactly: anchors at its corners, no margins, centred.
  void Stretch();
  // Applies a change of rect while every widget of the subtree keeps its anchoredPosition.
  void KeepingPositions(const std::function<void()>& change);

  Vec2 size() const;
  // In local space: min is -pivot * size.
  UiRect rect() const;

  // The nearest Canvas at or above this object; nullptr for a world-space widget.
  Canvas* canvas() const;
  // Local space to the canvas's space (world space for a world-space widget).
  Mat4 RootMatrix() const;
  // The rect's corners in window pixels for a window of this size: bottom-left, top-left,
  // top-right, bottom-right (as seen on a canvas without rotation).
  std::array<Vec2, 4> WindowCorners(int windowWidth, int windowHeight) const;

  std::string TypeName() const override { return "RectTransform"; }

 private:
  const RectTransform* ParentRect() const;
  Vec2 AnchorReference() const;
  Vec2 anchorMin_{0.5f};
  Vec2 anchorMax_{0.5f};
  Vec2 pivot_{0.5f};
  Vec2 sizeDelta_{100.f};
};

}  // namespace nf
