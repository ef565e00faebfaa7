/*
 * Fades a whole board of signs through one CanvasGroup's alpha when an active sign covers the
 * feet, waist or head of the followed walker. Awake creates the group and Start finds the
 * CameraFollow; LateUpdate uses the group unchecked, so Awake must have run first. Without a
 * camera or walker the board returns to opaque.
 */
#include "game/characters/SeeThroughSigns.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "game/characters/CameraFollow.h"
#include "game/characters/OccluderFade.h"

void SeeThroughSigns::Awake() { group_ = &gameObject().AddComponent<nf::CanvasGroup>(); }

void SeeThroughSigns::Start() { follow_ = scene().FindObjectOfType<CameraFollow>(true); }

bool SeeThroughSigns::HidesTheWalker() const {
  CameraFollow* follow = follow_.Get();
  nf::Camera* camera = follow ? follow->mainCamera.Get() : nullptr;
  nf::GameObject* walker = follow ? follow->target.Get() : nullptr;
  if (!camera || !walker) return false;
  // Compared in the camera's view space: the screen is an ortho view's straight scaling of it,
  // and one matrix serves every point.
  const nf::Mat4 view = camera->ViewMatrix();
  const auto seen = [&view](const nf::Vec3& world) {
    return nf::Vec3(view * nf::Vec4(world, 1.f));
  };
  // His feet, waist and head.
  nf::Vec3 body[3];
  // Heights of 0.2, 1.2 and 2.2 over his root.
  for (int i = 0; i < 3; ++i)
    body[i] = seen(walker->transform().position() +
                   nf::Vec3(0.f, 0.2f + 1.f * static_cast<float>(i), 0.f));
  for (nf::Transform* sign : transform().children()) {
    if (!sign->gameObject().activeInHierarchy()) continue;
    const nf::Vec3 at = sign->position();
    // The corners are offset along world x and y, so a sign's own rotation and scale do not count.
    const nf::Vec3 a = seen(at - nf::Vec3(signHalfSize.x, signHalfSize.y, 0));
    const nf::Vec3 b = seen(at + nf::Vec3(signHalfSize.x, signHalfSize.y, 0));
    const nf::Vec2 lo = glm::min(nf::Vec2(a), nf::Vec2(b)), hi = glm::max(nf::Vec2(a), nf::Vec2(b));
    // One covered point is enough, and its view z must exceed that of corner a.
    for (const nf::Vec3& p : body)
      if (p.z > a.z && p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y) return true;
  }
  return false;
}

void SeeThroughSigns::LateUpdate() {
  // OccluderFade's constants keep the board and the buildings fading at the same pace.
  const float step = OccluderFade::kRate * (1.f - OccluderFade::kFaded) * nf::Time::deltaTime();
  group_->alpha = HidesTheWalker() ? std::max(OccluderFade::kFaded, group_->alpha - step)
                                   : std::min(1.f, group_->alpha + step);
}
