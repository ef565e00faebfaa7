// Renders the farm's fields offscreen into /tmp/farm_*.png for a look by eye: a bought field
// bare, seeded, young and ripe, next to fields for sale, locked and hidden. Not a test: it
// checks nothing, it shows.
#include <cstdio>
#include <memory>
#include <string>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/GlContext.h"
#include "engine/render/GlRenderer.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/UiSystem.h"
#include "game/core/UserData.h"
#include "game/farm/TheField.h"
#include "game/farm/TheLand.h"
#include "game/flow/GameManager.h"
#include "scene/SceneKit.h"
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
    const std::string path = "/tmp/farm_" + name + ".png";
    std::printf("%s %s\n", path.c_str(), renderer->Screenshot(path) ? "written" : "FAILED");
  }
  TheField& Field(const std::string& key) { return *scene.Find(key)->GetComponent<TheField>(); }
};

}  // namespace

int main() {
  UserData::Install(std::make_shared<nf::MemoryKeyValueStore>());
  UserData::GameLevel = 2;
  UserData::Coins = 5000;
  Shots shot;
  shot.context = nf::GlContext::Create({.offscreen = true, .vsync = false});
  if (!shot.context) return 1;
  shot.renderer = std::make_unique<nf::GlRenderer>(shot.context->dialect(), kWidth, kHeight);
  nf::Scene& s = shot.scene;

  s.CreateObject("GameManager").AddComponent<GameManager>();
  nf::GameObject& farm = s.CreateObject("Farm");
  farm.transform().localPosition = nf::Vec3(-113.5f, 0, -100.25f);
  Slab(s, "FarmGround", farm.transform(), nf::Vec3(0), nf::Vec3(60, 1, 60), Hex(0x86C25E), true);
  Lighting(s, farm.transform(), nf::Vec3(52, -35, 0), Hex(0xFFF1D6), 0.66f, Hex(0x7D7A8C));
  BuildFarmFields(s, farm.transform());

  nf::GameObject& cam = s.CreateObject("MainCamera");
  cam.tag = "MainCamera";
  shot.camera = &cam.AddComponent<nf::Camera>();
  shot.camera->orthographicSize = 9.f;
  shot.camera->backgroundColor = Hex(0xA9DDF3);
  shot.Frames(2);

  // The wheat's first two fields bought, the second left bare; the third shows its lock.
  for (const char* key : {"LuaMi_0", "LuaMi_1"}) {
    TheField& field = shot.Field(key);
    while (!field.isUnlocked) field.SetIsNearlyPlayer(true);
  }
  TheField& wheat = shot.Field("LuaMi_0");
  auto look = [&](const char* name, nf::Vec3 at) {
    cam.transform().localPosition = at + nf::Vec3(0, 20, -20);
    cam.transform().localRotation = nf::EulerDegrees(45, 0, 0);
    shot.Shoot(name);
  };
  const nf::Vec3 wheatAt = wheat.transform().position();
  shot.Frames(40);
  // For sale, a third paid.
  TheField& gia = shot.Field("Gia_0");
  for (int i = 0; i < 80; ++i) gia.SetIsNearlyPlayer(true);
  look("forsale", gia.transform().position());
  look("bare", wheatAt);
  // Seeded, caught with the seeds in the ground.
  for (const auto& land : wheat.LandList) land->Seeding(false);
  shot.Frames(50);
  look("seeded", wheatAt);
  shot.Frames(80);
  look("young", wheatAt);
  for (const auto& land : wheat.LandList) land->ReceiveWater(false);
  shot.Frames(60);
  look("ripe", wheatAt);
  look("row", shot.Field("LuaMi_1").transform().position());

  // Every crop ripe, seen from the middle of the farm.
  UserData::GameLevel = 9;
  UserData::Coins = 1000000;
  for (nf::GameObject* obj : s.FindWithTag("FieldTag")) {
    TheField& field = *obj->GetComponent<TheField>();
    while (!field.isUnlocked && field.IsActive) field.SetIsNearlyPlayer(true);
    for (const auto& land : field.LandList) {
      land->Seeding(true);
      land->ReceiveWater(true);
    }
  }
  shot.Frames(90);
  shot.camera->orthographicSize = 14.5f;
  look("farm", nf::Vec3(-113.5f, 0, -98.f));
  return 0;
}
