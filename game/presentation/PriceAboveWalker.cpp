/*
 * Each LateUpdate moves raised_ between 0 (on the ground) and 1 (over the walker) and blends the
 * label's pose by it. The blend starts from the ground pose saved in Awake, not from the last
 * frame's result, so it does not drift.
 */
#include "game/presentation/PriceAboveWalker.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/core/AreaContext.h"

void PriceAboveWalker::Awake() {
  groundPosition_ = transform().localPosition();
  groundRotation_ = transform().localRotation();
  groundScale_ = transform().localScale();
}

AreaWalker* PriceAboveWalker::WalkerOnSpot() const {
  AreaContext* ctx = AreaContext::InstanceIfAny();
  AreaWalker* walker = ctx ? ctx->Walker(ctx->sceneType) : nullptr;
  const nf::Transform* spot = transform().parent();
  if (!walker || !spot || !walker->gameObject().activeInHierarchy()) return nullptr;
  const nf::Vec3 d = walker->transform().position() - spot->position();
  // Height is left out, so only the distance along the ground counts.
  return glm::length(nf::Vec2(d.x, d.z)) < kOnSpot ? walker : nullptr;
}

void PriceAboveWalker::LateUpdate() {
  const float step = kRate * nf::Time::deltaTime();
  AreaWalker* walker = WalkerOnSpot();
  // At 8 per second the full way takes 0.125 s, and a change of direction midway carries on from
  // the current height.
  raised_ = std::clamp(raised_ + (walker ? step : -step), 0.f, 1.f);
  if (walker) over_ = walker->transform().position() + nf::Vec3(0.f, kRaise, 0.f);
  nf::Transform& t = transform();
  // The ground pose goes in first because the blends below read it back in world space.
  t.SetLocalPosition(groundPosition_);
  t.SetLocalRotation(groundRotation_);
  // The factor is 1 on the ground, 1.4 halfway and 1.8 when raised.
  t.SetLocalScale(groundScale_ * (1.f + (kRaisedScale - 1.f) * raised_));
  if (raised_ <= 0.f) return;
  t.SetPosition(glm::mix(t.position(), over_, raised_));
  if (const nf::Camera* camera = nf::Camera::main())
    t.SetRotation(glm::slerp(t.rotation(), camera->transform().rotation(), raised_));
}
