// Renders the farm farmer offscreen into /tmp/farmer_*.png for a look by eye: carrying a mixed
// stack among the fields, close up, working with a tool, and full with the sign over his head.
// Not a test: it checks nothing, it shows.
#include <cstdio>
#include <memory>
#include <string>

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/GlContext.h"
#include "engine/render/GlRenderer.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/UiSystem.h"
#include "game/characters/CameraFollow.h"
#include "game/characters/Player.h"
#include "game/core/UserData.h"
#include "game/flow/GameManager.h"
#include "scene/SceneKit.h"
#include "scene/characters/CarriedPieces.h"
#include "scene/characters/FarmPlayer.h"
#include "scene/farm/FarmFields.h"

namespace {

constexpr int kWidth = 540, kHeight = 960;

struct Shots {
  std::unique_ptr<nf::GlContext> context;
  std::unique_ptr<nf::GlRenderer> renderer;
  nf::Scene scene;
  nf::Camera* camera = nullptr;

  void Frames(int n) {
    for (int i = 0; i < n; ++i) scene.Frame(1.f / 60.f);
  }
  void Shoot(const std::string& name) {
    nf::UiSystem& ui = scene.Service<nf::UiSystem>();
    ui.SetCamera(camera->transform().rotation());
    nf::FrameDrawLists lists;
    ui.BuildDrawLists(lists, *renderer, kWidth, kHeight);
    renderer->Render(scene, lists);
    const std::string path = "/tmp/farmer_" + name + ".png";
    std::printf("%s %s\n", path.c_str(), renderer->Screenshot(path) ? "written" : "FAILED");
  }
};

}  // namespace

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
  Shots shot;
  shot.context = nf::GlContext::Create({.offscreen = true, .vsync = false});
  if (!shot.context) return 1;
  shot.renderer = std::make_unique<nf::GlRenderer>(shot.context->dialect(), kWidth, kHeight);
  nf::Scene& s = shot.scene;
  s.MakeCurrent();

  nf::GameObject& root = s.CreateObject("Game");
  root.SetActive(false);
  auto& gm = s.CreateObject("GameManager", &root.transform()).AddComponent<GameManager>();
  for (int k = 0; k <= static_cast<int>(FieldType::DefaultAll); ++k)
    gm.FruitListNoBody.push_back(CarriedPieceTemplate(static_cast<FieldType>(k)));
  nf::GameObject& farm = s.CreateObject("Farm", &root.transform());
  farm.transform().localPosition = nf::Vec3(-113.5f, 0, -100.25f);
  Slab(s, "FarmGround", farm.transform(), nf::Vec3(0), nf::Vec3(60, 1, 60), Hex(0x86C25E), true);
  Lighting(s, farm.transform(), nf::Vec3(52, -35, 0), Hex(0xFFF1D6), 0.66f, Hex(0x7D7A8C));
  BuildFarmFields(s, farm.transform());
  Player& player = BuildFarmPlayer(s, farm.transform());

  // The main camera on a rig that follows him, as the farm frames him.
  nf::GameObject& rig = s.CreateObject("CameraRig", &root.transform());
  nf::GameObject& cam = s.CreateObject("MainCamera", &rig.transform());
  cam.tag = "MainCamera";
  cam.transform().localPosition = nf::Vec3(0, 20, -20);
  cam.transform().localRotation = nf::EulerDegrees(45, 0, 0);
  shot.camera = &cam.AddComponent<nf::Camera>();
  shot.camera->orthographicSize = 7.f;
  shot.camera->backgroundColor = Hex(0xA9DDF3);
  auto& follow = rig.AddComponent<CameraFollow>();
  follow.target = &player.gameObject();
  follow.mainCamera = shot.camera;
  root.SetActive(true);
  // The rig starts on him: a rig still flying in would drag the ground under a still finger.
  rig.transform().SetPosition(player.transform().position());
  shot.Frames(2);

  // A swipe to the right and a few steps: he runs with his stack.
  auto& input = s.Service<nf::Input>();
  input.Queue({nf::TouchEvent::Type::Down, {270, 600}});
  shot.Frames(1);
  input.Queue({nf::TouchEvent::Type::Move, {330, 560}});
  shot.Frames(40);
  shot.Shoot("walking");

  shot.camera->orthographicSize = 4.5f;
  shot.Frames(10);
  shot.Shoot("closeup");

  input.Queue({nf::TouchEvent::Type::Up, {330, 560}});
  UserData::OtThuHoach = 200;
  shot.Frames(2);
  player.maxText->SetActive(true);
  player.ToolList[4]->SetActive(true);
  shot.Frames(1);
  shot.Shoot("full");
  return 0;
}
