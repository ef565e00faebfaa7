/*
 * Moves and turns a camera rig after its target, and puts the camera itself into two fixed shots
 * on request. Awake sets the opening zoom and snaps the rotation, so LateUpdate only has to ease
 * from there. In the bar scene LateUpdate leaves the rig alone.
 */
#include "game/characters/CameraFollow.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/core/Define.h"

void CameraFollow::Awake() {
  // Other screens keep the orthographic size already set on the camera.
  if (nf::Camera* camera = mainCamera.Get(); camera && Define::IsIphoneX()) {
    if (!isBarScene)
      camera->orthographicSize = 18.f;
    else
      camera->orthographicSize = isOhterCamera ? targetCameraIpXAtBarScene : 7.3f;
  }
  if (target) transform().SetRotation(LookAlongTarget());
}

void CameraFollow::LateUpdate() {
  nf::GameObject* followed = target.Get();
  if (isBarScene || !followed) return;
  const float dt = nf::Time::deltaTime();
  const nf::Vec3 at = transform().position();
  // The factor is the share of the gap closed this frame: 0.02 s gives 0.2. The clamp makes a
  // frame longer than 0.1 s land on the target instead of passing it.
  transform().SetPosition(at + (followed->transform().position() - at) *
                                   std::clamp(dt * kFollow, 0.f, 1.f));
  transform().SetRotation(
      glm::slerp(transform().rotation(), LookAlongTarget(), std::clamp(dt * kFollow, 0.f, 1.f)));
}

// Needs a live target; both callers test it first.
nf::Quat CameraFollow::LookAlongTarget() const {
  const nf::Vec3 f = target->transform().forward();
  return glm::quatLookAtLH(glm::normalize(f), nf::Vec3(0, 1, 0));
}

void CameraFollow::UpdateLastView() {
  if (nf::Camera* camera = mainCamera.Get()) {
    camera->transform().SetLocalPosition(nf::Vec3(0, 7, 0));
    camera->transform().SetLocalEulerAngles(nf::Vec3(35, 0, 0));
    camera->orthographicSize = 4.f;
  }
  if (nf::GameObject* last = lastCameraObject.Get()) {
    last->transform().SetLocalScale(nf::Vec3(5, 10, 3));
    last->transform().SetLocalPosition(nf::Vec3(0, 1.38f, 5.42f));
  }
}

void CameraFollow::ResetDecorCamera() {
  if (nf::Camera* camera = mainCamera.Get()) {
    camera->transform().SetLocalPosition(nf::Vec3(0, 7.18f, 2.37f));
    camera->transform().SetLocalEulerAngles(nf::Vec3(55, 0, 0));
    // The tall-screen size is the field Awake also uses, so changing it moves both.
    camera->orthographicSize = Define::IsIphoneX() ? targetCameraIpXAtBarScene : 2.7f;
  }
  if (nf::GameObject* last = lastCameraObject.Get()) {
    last->transform().SetLocalScale(nf::Vec3(5, 10, 3.9f));
    last->transform().SetLocalPosition(nf::Vec3(0, 1.38f, 6.23f));
  }
}
