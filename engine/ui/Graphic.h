#pragma once
// Something a widget draws: a sprite or a label. It has a colour whose alpha is what opacity
// tweens drive, and can be the target of touches (raycastTarget) so that it blocks what lies
// under it and lets the button it belongs to be pressed.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Tweenable.h"

namespace nf {

class RectTransform;
struct UiDrawContext;

class Graphic : public Component, public Fadeable {
 public:
  Color color;
  bool raycastTarget = true;

  float GetAlpha() const override { return color.a; }
  void SetAlpha(float a) override { color.a = a; }

  // The look of a button's state, multiplied into the colour; set by the button it serves.
  void SetStateTint(Color tint) { stateTint_ = tint; }
  RectTransform& rectTransform() const;

  // Adds this graphic's triangles; called by the UI system in draw order.
  virtual void Emit(UiDrawContext& ctx) = 0;

 protected:
  // `base` with the state tint and the groups' opacity applied.
  Color Shade(Color base, const UiDrawContext& ctx) const;

 private:
  Color stateTint_;
};

}  // namespace nf
