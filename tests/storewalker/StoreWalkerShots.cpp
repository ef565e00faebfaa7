// Renders the stall upgrade popup, the out-of-stock notice, the alarm banner and the stock
// panel offscreen into PNGs under the temp folder, for a look when changing them.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/GlContext.h"
#include "engine/render/GlRenderer.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"
#include "game/core/UserData.h"
#include "game/flow/GameManager.h"
#include "game/store/StoreManager.h"
#include "scene/SceneKit.h"
#include "scene/Sprites.h"
#include "scene/storage/StorageSprites.h"
#include "scene/store/StoreManagerScene.h"

namespace {

constexpr int kWidth = 540, kHeight = 960;

struct Shots {
  std::unique_ptr<nf::GlContext> context;
  std::unique_ptr<nf::GlRenderer> renderer;
  std::unique_ptr<nf::Scene> scene = std::make_unique<nf::Scene>();
  nf::Camera* camera = nullptr;

  void Frames(int n) {
    for (int i = 0; i < n; ++i) scene->Frame(1.f / 60.f);
  }
  void Shoot(const std::string& name) {
    auto& ui = scene->Service<nf::UiSystem>();
    ui.SetCamera(camera->transform().rotation());
    nf::FrameDrawLists lists;
    ui.BuildDrawLists(lists, *renderer, kWidth, kHeight);
    renderer->Render(*scene, lists);
    const auto path =
        std::filesystem::temp_directory_path() / ("noodlefarm-store-" + name + ".png");
    renderer->Screenshot(path.string());
  }
};

}  // namespace

int main() {
  UserData::Install(std::make_shared<nf::MemoryKeyValueStore>());
  UserData::TutorialIndex = 12;
  UserData::IsBarTutorial = 0;
  Shots shot;
  shot.context = nf::GlContext::Create({.offscreen = true, .vsync = false});
  if (!shot.context) return 1;
  shot.renderer = std::make_unique<nf::GlRenderer>(shot.context->dialect(), kWidth, kHeight);
  nf::Scene& s = *shot.scene;
  s.MakeCurrent();
  RegisterGameSprites();
  RegisterStorageSprites();

  nf::GameObject& root = s.CreateObject("Game");
  root.SetActive(false);
  auto& gm = s.CreateObject("GameManager", &root.transform()).AddComponent<GameManager>();
  nf::GameObject& street = s.CreateObject("Store", &root.transform());
  street.transform().localPosition = nf::Vec3(-45.25f, 0, -58.25f);
  Slab(s, "StoreGround", street.transform(), nf::Vec3(0), nf::Vec3(100, 1, 90), Hex(0xE6D3B3),
       true);
  Lighting(s, street.transform(), nf::Vec3(50, -40, 0), Hex(0xFFE8C8), 0.64f, Hex(0x857A8A));
  nf::GameObject& hud = s.CreateObject("Hud", &root.transform());
  hud.AddComponent<nf::Canvas>();
  BuildStoreManager(s, street.transform(), hud.transform());
  nf::GameObject& cam = s.CreateObject("MainCamera", &root.transform());
  cam.tag = "MainCamera";
  cam.transform().localPosition = nf::Vec3(-45.25f, 0, -50.25f) + nf::Vec3(0, 30.6f, -25.7f);
  cam.transform().localRotation = nf::EulerDegrees(50, 0, 0);
  shot.camera = &cam.AddComponent<nf::Camera>();
  shot.camera->orthographicSize = 14.5f;
  shot.camera->backgroundColor = Hex(0xF6D8B0);
  root.SetActive(true);
  gm.sceneType = SceneType::Store;
  shot.Frames(2);

  // The stock panel with a few goods, one low, one plentiful.
  UserData::VatMiCuaHang = 820;
  UserData::GiaCuaHang = 240;
  UserData::BapCaiCuaHang = 60;
  UserData::TrungGaCuaHang = 130;
  UserData::TomCuaHang = 12;
  shot.Frames(2);
  shot.Shoot("stock");

  StoreManager& manager = *StoreManager::Instance();
  UserData::Coins = 2500;
  manager.ShowStoreInfo(3, 4, 3);
  shot.Frames(2);
  shot.Shoot("upgrade");
  manager.ShowStoreInfo(10, 4, 3);
  shot.Frames(2);
  shot.Shoot("upgrade-max");
  manager.OnButtonClosePopupClicked();
  manager.isShowingUIStatus = 0;

  manager.ShowPopupOutOfVegetable();
  shot.Frames(2);
  shot.Shoot("out-of-stock");
  manager.OnButtonClosePopupOutOfVegetable();

  manager.ShowCaution();
  shot.Frames(30);
  shot.Shoot("alarm");
  return 0;
}
