// Renders the farm farmer offscreen into <temp>/noodlefarm-farmer-*.png for a look by eye:
// carrying a mixed stack among the fields, close up, working with a tool, and full with the sign
// over his head. Not a test: it checks nothing, it shows.
#include <memory>

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/storage/KeyValueStore.h"
#include "game/characters/CameraFollow.h"
#include "game/characters/Player.h"
#include "game/core/AreaContext.h"
#include "game/core/Goods.h"
#include "game/core/UserData.h"
#include "scene/characters/CarriedPieces.h"
#include "scene/characters/FarmPlayer.h"
#include "scene/farm/FarmFields.h"
#include "scene/kit/SceneKit.h"
#include "tests/support/OffscreenView.h"

int main() {
  UserData::Install(std::make_shared<nf::MemoryKeyValueStore>());
  UserData::GameLevel = 3;
  UserData::Coins = 5000;
  UserData::TutorialIndex = 12;
  UserData::PlayerStackLv = 10;
  UserData::LuaMiThuHoach = 60;
  UserData::BapThuHoach = 40;
  UserData::VatMiThuHoach = 14;
  UserData::GiaThuHoach = 30;
  nf::test::OffscreenView view;
  if (!view.ok()) return 1;
  nf::Scene s;
  s.MakeCurrent();

  nf::GameObject& root = s.CreateObject("Game");
  root.SetActive(false);
  auto& gm = s.CreateObject("GameManager", &root.transform()).AddComponent<AreaContext>();
  for (const Good& good : Goods::All()) gm.FruitListNoBody.emplace_back(good.pieceTemplate);
  nf::GameObject& farm = s.CreateObject("Farm", &root.transform());
  farm.transform().SetLocalPosition(nf::Vec3(-113.5f, 0, -100.25f));
  Slab(s, "FarmGround", farm.transform(), nf::Vec3(0), nf::Vec3(60, 1, 60), Hex(0x86C25E), true);
  Lighting(s, farm.transform(), nf::Vec3(52, -35, 0), Hex(0xFFF1D6), 0.66f, Hex(0x7D7A8C));
  BuildFarmFields(s, farm.transform());
  Player& player = BuildFarmPlayer(s, farm.transform());

  // The main camera on a rig that follows him, as the farm frames him.
  nf::GameObject& rig = s.CreateObject("CameraRig", &root.transform());
  nf::GameObject& cam = s.CreateObject("MainCamera", &rig.transform());
  cam.tag = "MainCamera";
  cam.transform().SetLocalPosition(nf::Vec3(0, 20, -20));
  cam.transform().SetLocalRotation(nf::EulerDegrees(45, 0, 0));
  auto& camera = cam.AddComponent<nf::Camera>();
  camera.orthographicSize = 7.f;
  camera.backgroundColor = Hex(0xA9DDF3);
  auto& follow = rig.AddComponent<CameraFollow>();
  follow.target = &player.gameObject();
  follow.mainCamera = &camera;
  root.SetActive(true);
  // The rig starts on him: a rig still flying in would drag the ground under a still finger.
  rig.transform().SetPosition(player.transform().position());
  view.Run(s, 2);

  // A swipe to the right and a few steps: he runs with his stack.
  auto& input = s.Service<nf::Input>();
  input.Queue({nf::TouchEvent::Type::Down, {270, 600}});
  view.Run(s, 1);
  input.Queue({nf::TouchEvent::Type::Move, {330, 560}});
  view.Run(s, 40);
  view.Show(s, "farmer-walking");

  camera.orthographicSize = 4.5f;
  view.Run(s, 10);
  view.Show(s, "farmer-closeup");

  input.Queue({nf::TouchEvent::Type::Up, {330, 560}});
  UserData::OtThuHoach = 200;
  view.Run(s, 2);
  player.maxText->SetActive(true);
  player.ToolList[4]->SetActive(true);
  view.Run(s, 1);
  view.Show(s, "farmer-full");
  return 0;
}
