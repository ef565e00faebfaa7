#include "scene/AreaCameraRig.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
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
  const AreaFraming& f = framing.at(static_cast<size_t>(area));
  transform().localPosition = f.position;
  transform().localRotation =
      nf::EulerDegrees(f.eulerDegrees.x, f.eulerDegrees.y, f.eulerDegrees.z);
  if (auto* camera = gameObject().GetComponent<nf::Camera>()) {
    camera->orthographicSize = f.orthographicSize;
    camera->backgroundColor = f.sky;
  }
}
