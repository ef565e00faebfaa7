#include "game/bar/DecorManager.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "game/bar/BarTouch.h"
#include "game/bar/Brothery.h"
#include "game/bar/DecoreBottle.h"
#include "game/core/Tag.h"
#include "game/presentation/AudioName.h"
#include "game/presentation/CustomVibration.h"
#include "game/presentation/SEManager.h"

void DecorManager::ResetInit() {
  for (auto& bottle : bottles)
    if (bottle) bottle->ResetInit();
  selectedBottle = nullptr;
  for (auto& speck : specks_)
    if (speck) scene().Destroy(*speck);
  specks_.clear();
}

void DecorManager::Update() {
  Brothery* bar = Brothery::Instance();
  if (bar && bar->IsShowingQuitPopup) return;
  if (nf::Touch::Down()) TouchDown();
  if (nf::Touch::Held()) TouchHeld();
  if (nf::Touch::Up()) TouchUp();
}

void DecorManager::TouchDown() {
  const auto hits = BarTouch::Hits();
  if (auto p = BarTouch::OnSurface(hits)) lastTouch = *p;
  for (const nf::RaycastHit& hit : hits) {
    nf::GameObject& shape = hit.collider->gameObject();
    if (!shape.CompareTag(Tag::DecorBottle)) continue;
    DecoreBottle* bottle = shape.GetComponentInParent<DecoreBottle>();
    if (!bottle) continue;
    if (selectedBottle) selectedBottle->Reverse();
    selectedBottle = bottle;
    bottle->PickUp();
  }
  limitParticle = kSprinkleEvery;
}

void DecorManager::Sprinkle() {
  limitParticle -= nf::Time::deltaTime();
  if (limitParticle >= 0.f) return;
  limitParticle = kSprinkleEvery;
  if (!selectedBottle || !tomiParrent) return;
  if (nf::GameObject* speck = selectedBottle->StartDecor(*tomiParrent)) specks_.emplace_back(speck);
}

void DecorManager::TouchHeld() {
  const float dt = nf::Time::deltaTime();
  const nf::Vec3 p = BarTouch::OnSurface(BarTouch::Hits()).value_or(nf::Vec3(0.f));
  direction = BarTouch::FlatDirection(lastTouch, p);
  DecoreBottle* bottle = selectedBottle.Get();
  if (bottle && glm::length(direction) > 0.001f) {
    increaseSpeed += (9.f - increaseSpeed) * std::min(1.f, dt * 20.f);
    nf::Transform& t = bottle->transform();
    t.SetPosition(t.position() + direction * increaseSpeed * dt);
    t.SetLocalPosition(nf::WithX(t.localPosition(), std::clamp(t.localPosition().x, kMinX, kMaxX)));
    t.SetLocalPosition(nf::WithZ(t.localPosition(), std::clamp(t.localPosition().z, kMinZ, kMaxZ)));
    Sprinkle();
  }
  Sprinkle();
  if (bottle && bottle->transform().localPosition().y > kRattleAbove)
    CustomVibration::Do(EVibrationType::VibrateSuperLight_Peek);
  limitDecorSE -= dt;
  if (limitDecorSE < 0.f && bottle && bottle->isUsing) {
    limitDecorSE = kSoundEvery;
    PlaySE(AudioName::SE_DECOR);
  }
  lastTouch = p;
}

void DecorManager::TouchUp() {
  increaseSpeed = 0.f;
  limitDecorSE = 0.f;
  direction = nf::Vec3(0.f);
  if (selectedBottle) StopSE(AudioName::SE_DECOR);
}
