// Renders the farm's barn, noodle factory and car, the barn window and the factory popup
// offscreen into <temp>/noodlefarm-storage-*.png for a look by eye. Not a test: it checks
// nothing, it shows.
#include <memory>
#include <string>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Canvas.h"
#include "game/characters/Player.h"
#include "game/core/AreaContext.h"
#include "game/core/UserData.h"
#include "game/storage/UIBarnManager.h"
#include "game/storage/UIFactoryManager.h"
#include "scene/kit/SceneKit.h"
#include "scene/kit/Sprites.h"
#include "scene/storage/StorageScene.h"
#include "tests/support/OffscreenView.h"

int main() {
  UserData::Install(std::make_shared<nf::MemoryKeyValueStore>());
  UserData::Coins = 1800;
  UserData::GiaKho = 64;
  UserData::VatMiKho = 100;
  UserData::LuaMiNhaMay = 120;
  UserData::VatMiNhaMay = 11;
  UserData::FarmStaff = 2;
  UserData::PlayerSpeedLv = 10;
  nf::test::OffscreenView view;
  if (!view.ok()) return 1;
  nf::Scene s;
  s.MakeCurrent();
  RegisterGameSprites();
  s.CreateObject("GameManager").AddComponent<AreaContext>();
  s.CreateObject("Player").AddComponent<Player>();
  nf::GameObject& hud = s.CreateObject("Hud");
  hud.AddComponent<nf::Canvas>();
  nf::GameObject& farm = s.CreateObject("Farm");
  farm.transform().SetLocalPosition(nf::Vec3(-113.5f, 0, -100.25f));
  Slab(s, "FarmGround", farm.transform(), nf::Vec3(0), nf::Vec3(90, 1, 90), Hex(0x86C25E), true);
  Lighting(s, farm.transform(), nf::Vec3(52, -35, 0), Hex(0xFFF1D6), 0.66f, Hex(0x7D7A8C));
  BuildFarmStorage(s, farm.transform(), hud.transform());

  nf::GameObject& cam = s.CreateObject("MainCamera");
  cam.tag = "MainCamera";
  auto& camera = cam.AddComponent<nf::Camera>();
  camera.orthographicSize = 14.5f;
  camera.backgroundColor = Hex(0xA9DDF3);
  cam.transform().SetLocalPosition(nf::Vec3(-103, 30, -120));
  cam.transform().SetLocalRotation(nf::EulerDegrees(45, 0, 0));

  const auto shoot = [&](const std::string& name) {
    view.Run(s, 30);
    view.Show(s, "storage-" + name);
  };
  shoot("world");
  auto* barn = s.FindObjectOfType<UIBarnManager>(true);
  barn->gameObject().SetActive(true);
  shoot("barn");
  barn->gameObject().SetActive(false);
  auto* factory = s.FindObjectOfType<UIFactoryManager>(true);
  factory->gameObject().SetActive(true);
  shoot("factory");
  return 0;
}
