#pragma once
// Small things the bar's steps do to their props: tint a model and everything under it, and
// place an object under a new parent at a local position and scale.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

struct BarLook {
  static void Tint(nf::GameObject* obj, nf::Color color);
  static void PlaceUnder(nf::GameObject& obj, nf::GameObject& parent, nf::Vec3 localPosition,
                         float scale);
};
