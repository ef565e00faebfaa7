#include "game/bar/Drift.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"

void Drift::Awake() {
  for (int i = 0; i < count; ++i) {
    nf::GameObject& speck = scene().CreateObject("speck", &transform());
    speck.AddComponent<nf::MeshRenderer>(model, tint);
  }
}

void Drift::Update() {
  time_ += nf::Time::deltaTime();
  const auto& specks = transform().children();
  const float n = static_cast<float>(specks.size());
  for (size_t i = 0; i < specks.size(); ++i) {
    const float k = static_cast<float>(i);
    const float t = std::fmod(time_ / seconds + k / n, 1.f);
    // Each speck keeps its own lane across the spread.
    const float lane = n > 1.f ? (k / (n - 1.f) - 0.5f) * 2.f * spread : 0.f;
    nf::Transform& at = *specks[i];
    at.SetLocalPosition(nf::Vec3(lane, 0.f, 0.f) + travel * t);
    at.SetLocalScale(nf::Vec3(fromScale + (toScale - fromScale) * t) * std::sin(t * 3.14159265f));
  }
}
