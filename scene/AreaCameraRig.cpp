#include "scene/AreaCameraRig.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/characters/CameraFollow.h"
#include "game/flow/GameManager.h"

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
  camera->orthographicSize = f.orthographicSize;
  camera->backgroundColor = f.sky;
}
