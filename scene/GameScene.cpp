#include "scene/GameScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/characters/CameraFollow.h"
#include "game/characters/OccluderFade.h"
#include "game/flow/GameManager.h"
#include "game/flow/MainManager.h"
#include "scene/AreaCameraRig.h"
#include "scene/SceneContext.h"
#include "scene/kit/Sprites.h"

void BuildGameScene(nf::Scene& scene) {
  scene.MakeCurrent();
  MainManager::Launch(scene);
  RegisterGameSprites();

  // Built inactive and woken at the end, so every component's Awake sees the finished scene.
  nf::GameObject& root = scene.CreateObject("Game");
  root.SetActive(false);
  auto& gameManager =
      scene.CreateObject("GameManager", &root.transform()).AddComponent<GameManager>();
  nf::GameObject& world = scene.CreateObject("World", &root.transform());
  nf::GameObject& hud = scene.CreateObject("Hud", &root.transform());
  // The canvas first: every area anchors widgets to its corners.
  hud.AddComponent<nf::Canvas>();
  nf::RectTransform::Of(hud);

  SceneContext ctx{scene, gameManager, world.transform(), hud.transform(), {}, {}, {}};
  BuildFarmArea(ctx);
  BuildRanchArea(ctx);
  BuildSeaArea(ctx);
  BuildStoreArea(ctx);
  BuildBarArea(ctx);
  BuildHud(ctx);
  BuildVendors(ctx);
  HangBarnBoards(ctx);
  WireFarmArea(ctx);
  WireRanchArea(ctx);
  WireSeaArea(ctx);
  WireStoreArea(ctx);

  // The camera hangs under a rig that follows the walker of the area on screen.
  nf::GameObject& rigObject = scene.CreateObject("CameraRig", &root.transform());
  nf::GameObject& camera = scene.CreateObject("MainCamera", &rigObject.transform());
  camera.tag = "MainCamera";
  auto& lens = camera.AddComponent<nf::Camera>();
  lens.farClipPlane = 200.f;
  auto& follow = rigObject.AddComponent<CameraFollow>();
  follow.mainCamera = &lens;
  rigObject.AddComponent<OccluderFade>();
  auto& rig = rigObject.AddComponent<AreaCameraRig>();
  rig.framing = ctx.framing;
  rig.Frame(SceneType::Farm);

  root.SetActive(true);
}
