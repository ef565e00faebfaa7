#pragma once
// Puts the main camera on the framing of the area on screen, and its sky behind it. The
// farmers' follow camera takes over within an area once they walk.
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
  void OnDestroy() override;

 private:
  nf::Handle<GameManager> gameManager_;
};
