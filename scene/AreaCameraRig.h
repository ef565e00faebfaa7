#pragma once
// Puts the camera rig on the area on screen: the rig follows that area's walker (its
// CameraFollow) with the camera at the framing's offset from him, or stands on the framing where
// no one walks; the sky follows the area. The view widens on screens taller than 9:16, also when
// the window changes shape.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/core/SceneType.h"
#include "scene/SceneContext.h"

class AreaCameraRig : public nf::Component {
 public:
  std::array<AreaFraming, 5> framing{};

  void Frame(SceneType area);

 protected:
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  nf::Handle<GameManager> gameManager_;
  // The camera's offset from each walker, taken from the framing at his start.
  std::array<nf::Vec3, 5> offset_{};
  bool offsetsTaken_ = false;
  SceneType area_ = SceneType::Farm;
  glm::ivec2 screen_{0, 0};  // the window the camera was last fitted to
};
