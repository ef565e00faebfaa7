/*
 * Each frame advances a scroll offset, then lays stripe models along the shaft from that offset
 * and the arrow's stretch. The pool of stripes grows on demand and never shrinks; spare ones are
 * switched off.
 */
#include "game/tutorial/ArrowTUT.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"

float ArrowTUT::TilingY() const { return 2.f * std::abs(transform().localScale().z); }

void ArrowTUT::Update() {
  const float dt = nf::Time::deltaTime();
  inceaseOffsetY += arrowSpeed * dt * std::abs(ForceDirection.y);
  // Eases toward the negated running total; the cap at 1 keeps a frame over 0.1 s from
  // overshooting it.
  offsetY += (-inceaseOffsetY - offsetY) * std::min(1.f, dt * 10.f);
  LayStripes();
}

void ArrowTUT::LayStripes() {
  // A stripe sits where the texture starts a tile: at u = (n - offset) / tiling along the shaft.
  const float tiling = TilingY();
  const float stretch = std::abs(transform().localScale().z);
  const bool shown = arrow && arrow->visible && stretch > 1e-3f;
  const int count = shown ? static_cast<int>(std::ceil(tiling)) + 1 : 0;
  while (static_cast<int>(stripes_.size()) < count) {
    nf::GameObject& stripe = scene().CreateObject("stripe", &transform());
    stripe.AddComponent<nf::MeshRenderer>(kStripeModel);
    stripes_.emplace_back(&stripe);
  }
  const float phase = offsetY - std::floor(offsetY);
  for (size_t i = 0; i < stripes_.size(); ++i) {
    nf::GameObject* stripe = stripes_[i].Get();
    if (!stripe) continue;
    // With stretch 1.5 the tiling is 3 and count 4: at phase 0.25 u is 0.25, 0.58, 0.92 and 1.25,
    // so the last stripe hides.
    const float u = (static_cast<float>(i) + 1.f - phase) / std::max(tiling, 1e-3f);
    const bool on = static_cast<int>(i) < count && u <= 1.f;
    stripe->SetActive(on);
    if (!on) continue;
    stripe->transform().SetLocalPosition(nf::Vec3(0.f, 0.f, -u * kShaftLength));
    // Unstretched: the arrow's own scale would draw them long.
    stripe->transform().SetLocalScale(nf::Vec3(1.f, 1.f, 1.f / stretch));
  }
}
