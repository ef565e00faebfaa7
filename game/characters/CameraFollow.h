#pragma once
// Keeps a camera rig on the farmer: the rig eases toward its target and turns to look along
// the target's forward. Tall screens get a wider view.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/timing/Behaviour.h"

namespace nf {
class Camera;
}

class CameraFollow : public nf::Behaviour {
 public:
  static constexpr float kFollow = 10.f;

  nf::Handle<nf::GameObject> target;
  nf::Handle<nf::Camera> mainCamera;
  bool isBarScene = false;
  bool isOhterCamera = false;
  float targetCameraIpXAtBarScene = 1.f;
  nf::Handle<nf::GameObject> lastCameraObject;

  // Views of the bar's serving and decorating shots.
  void UpdateLastView();
  void ResetDecorCamera();

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  nf::Quat LookAlongTarget() const;
};
