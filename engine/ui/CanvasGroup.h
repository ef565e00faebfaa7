#pragma once
// Shared state of a subtree of widgets: its opacity multiplies into every widget below it,
// and it can make the subtree ignore touches (interactable) or let them through to what lies
// beneath (blocksRaycasts).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Tweenable.h"

namespace nf {

class GameObject;

class CanvasGroup : public Component, public Fadeable {
 public:
  float alpha = 1.f;
  bool interactable = true;
  bool blocksRaycasts = true;

  float GetAlpha() const override { return alpha; }
  void SetAlpha(float a) override { alpha = a; }

  // The product of the enabled groups' alpha at and above the object.
  static float AlphaAt(const GameObject& obj);

  std::string TypeName() const override { return "CanvasGroup"; }
};

}  // namespace nf
