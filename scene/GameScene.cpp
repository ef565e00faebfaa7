#include "scene/GameScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "game/flow/GameManager.h"
#include "game/flow/MainManager.h"
#include "scene/AreaCameraRig.h"
#include "scene/SceneContext.h"
#include "scene/Sprites.h"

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

  SceneContext ctx{scene, gameManager, world.transform(), hud.transform(), {}, {}, {}};
  BuildFarmArea(ctx);
  BuildRanchArea(ctx);
  BuildSeaArea(ctx);
  BuildStoreArea(ctx);
  BuildBarArea(ctx);
  BuildHud(ctx);

  nf::GameObject& camera = scene.CreateObject("MainCamera", &root.transform());
  camera.tag = "MainCamera";
  camera.AddComponent<nf::Camera>().farClipPlane = 200.f;
  auto& rig = camera.AddComponent<AreaCameraRig>();
  rig.framing = ctx.framing;
  rig.Frame(SceneType::Farm);

  root.SetActive(true);
}
