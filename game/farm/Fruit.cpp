/*
 * Moves a produce object through its harvest throw or its pick-up in the bar. ThuHoach tosses it
 * out of the plot and starts ThrowSequence, which waits, shrinks it and destroys it. PickTo
 * instead keeps the object, grows it to full size and hands it to a new parent.
 */
#include "game/farm/Fruit.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody.h"
#include "engine/timing/Tween.h"
#include "game/core/AreaContext.h"
#include "game/core/Goods.h"
#include "game/core/PrefsUtility.h"
#include "game/core/Tag.h"
#include "game/core/UserData.h"
#include "game/presentation/AudioName.h"
#include "game/presentation/SEManager.h"

void Fruit::Awake() {
  body = gameObject().GetComponent<nf::Rigidbody>();
  // The bar only shows ingredients of kinds the player grows.
  if (IsFruitOfBar && PrefsUtility::Store().GetInt(UserData::FruitUnlockedKey(fruitType), 0) != 1)
    scene().Destroy(gameObject());
}

void Fruit::SetIskinamatic() {
  // A kinematic body is left alone by gravity and collisions, so the tweens alone decide where the
  // fruit goes.
  if (body) body->isKinematic = true;
}

void Fruit::ThuHoach(nf::Vec3 p, FieldType kind, bool isStaff) {
  SetIskinamatic();
  transform().SetPosition(p + nf::Vec3(0, 0.5f, 0));
  const int a = nf::Random::Cosmetic().Range(0, 13);
  const int b = nf::Random::Cosmetic().Range(0, 13);
  // Steps of half a unit around the plot: a = 4 lands at p.x + 2 - 3, one unit to the left.
  const nf::Vec3 landing(p.x + 0.5f * static_cast<float>(a) - 3.f, p.y + 0.5f,
                         p.z + 0.5f * static_cast<float>(b) - 3.f);
  nf::Tween::Jump(gameObject(), landing, 2.f, 2, 1.f);
  if (!isStaff && nf::Random::Cosmetic().Range(0, 100) > 50) PlaySE(AudioName::BUBLE02);
  // It flies to the farmer of its own area, the one who harvested it.
  StartRoutine(ThrowSequence(isStaff, Goods::Of(kind).area.value_or(SceneType::Farm)));
}

nf::Routine Fruit::ThrowSequence(bool isStaff, SceneType area) {
  co_await nf::Wait(kThrowWait);
  // The farmer's position is read once, after the wait, so the fruit flies to where he stood then.
  // A worker's fruit shrinks where it lies.
  if (!isStaff)
    if (AreaContext* ctx = AreaContext::Instance())
      if (AreaWalker* farmer = ctx->Walker(area))
        nf::Tween::Move(gameObject(), farmer->transform().position() + nf::Vec3(0, 1.5f, 0),
                        kShrink);
  // Runs alongside the move for the same 0.5 s, so the fruit vanishes as it arrives.
  nf::Tween::Scale(gameObject(), nf::Vec3(0.f), kShrink);
  co_await nf::Wait(kShrink);
  scene().Destroy(gameObject());
}

void Fruit::PickTo(nf::Vec3 target, nf::Transform* newParent) {
  PlaySE(AudioName::SE_SELECT_VEGE);
  isPickedUp = true;
  gameObject().tag = Tag::FruitPrepareCut;
  nf::TweenRef grow = nf::Tween::Scale(gameObject(), nf::Vec3(1.f), 0.7f);
  // An empty curve leaves the tween its own easing.
  if (!scaleCurve.empty()) grow->SetEase(scaleCurve);
  nf::Tween::Jump(gameObject(), target, 3.f, 1, 0.8f);
  transform().SetParent(newParent);
}
