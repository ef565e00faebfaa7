#include "game/bar/Splash.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"
#include "engine/timing/Tween.h"

void Splash::Burst(int amount) {
  lastBurst_ = amount;
  nf::Transform& at = transform();
  const float scale = at.lossyScale().x;
  for (int i = 0; i < amount; ++i) {
    nf::GameObject& drop = scene().CreateObject("drop", &at);
    drop.AddComponent<nf::MeshRenderer>(dropModel, tint);
    drop.transform().SetLocalScale(nf::Vec3(nf::Random::Cosmetic().Range(0.6f, 1.2f)));
    const nf::Vec3 out(nf::Random::Cosmetic().Range(-spread, spread), -height * 0.5f,
                       nf::Random::Cosmetic().Range(-spread, spread) * 0.5f);
    nf::GameObject* self = &drop;
    nf::Tween::Jump(drop, at.TransformPoint(out), height * scale, 1,
                    seconds * nf::Random::Cosmetic().Range(0.7f, 1.2f))
        ->SetEase(nf::Ease::Linear)
        ->OnComplete([self] { self->scene().Destroy(*self); });
  }
}
