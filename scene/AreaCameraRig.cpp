#include "scene/AreaCameraRig.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "game/characters/CameraFollow.h"
#include "game/flow/GameManager.h"

namespace {

// The framings are made for a 9:16 screen: a taller one widens the view with its height, so
// every area shows as much across as on a 9:16 phone (a wider one shows more at the sides).
float FittedSize(float size) {
  const float aspect = static_cast<float>(nf::Screen::Height()) / nf::Screen::Width();
  return size * std::max(1.f, aspect * 9.f / 16.f);
}

}  // namespace

void AreaCameraRig::Start() {
  gameManager_ = GameManager::Instance();
  if (!gameManager_) return;
  gameManager_->OnSwitchScene.Subscribe(this, &AreaCameraRig::Frame);
  Frame(gameManager_->sceneType);
}

void AreaCameraRig::OnDestroy() {
  if (gameManager_) gameManager_->OnSwitchScene.Unsubscribe(this, &AreaCameraRig::Frame);
}

void AreaCameraRig::Frame(SceneType area) {
  if (!offsetsTaken_) {
    offsetsTaken_ = true;
    for (size_t i = 0; i < framing.size(); ++i)
      if (framing[i].follow)
        offset_[i] = framing[i].position - framing[i].follow->transform().position();
  }
  const size_t i = static_cast<size_t>(area);
  const AreaFraming& f = framing.at(i);
  auto* follow = gameObject().GetComponent<CameraFollow>();
  nf::Camera* camera = follow ? follow->mainCamera.Get() : nullptr;
  if (!camera) return;
  nf::GameObject* walker = f.follow.Get();
  if (follow) follow->target = walker;
  // The rig stands on the walker (or the world origin); the camera keeps the framing's view.
  transform().SetPosition(walker ? walker->transform().position() : nf::Vec3(0.f));
  transform().SetRotation(nf::Quat(1, 0, 0, 0));
  camera->transform().SetPosition(walker ? transform().position() + offset_[i] : f.position);
  camera->transform().SetRotation(
      nf::EulerDegrees(f.eulerDegrees.x, f.eulerDegrees.y, f.eulerDegrees.z));
  camera->orthographicSize = FittedSize(f.orthographicSize);
  camera->backgroundColor = f.sky;
  area_ = area;
  screen_ = {nf::Screen::Width(), nf::Screen::Height()};
}

void AreaCameraRig::LateUpdate() {
  if (screen_ == glm::ivec2(nf::Screen::Width(), nf::Screen::Height())) return;
  screen_ = {nf::Screen::Width(), nf::Screen::Height()};
  auto* follow = gameObject().GetComponent<CameraFollow>();
  if (nf::Camera* camera = follow ? follow->mainCamera.Get() : nullptr)
    camera->orthographicSize = FittedSize(framing.at(static_cast<size_t>(area_)).orthographicSize);
}
