// Renders the farm's fields offscreen into <temp>/noodlefarm-farm-*.png for a look by eye: a
// bought field bare, seeded, young and ripe, next to fields for sale, locked and hidden. Not a
// test: it checks nothing, it shows.
#include <memory>
#include <string>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/storage/KeyValueStore.h"
#include "game/core/AreaContext.h"
#include "game/core/UserData.h"
#include "game/farm/TheField.h"
#include "game/farm/TheLand.h"
#include "scene/farm/FarmFields.h"
#include "scene/kit/SceneKit.h"
#include "tests/support/OffscreenView.h"

int main() {
  UserData::Install(std::make_shared<nf::MemoryKeyValueStore>());
  UserData::GameLevel = 2;
  UserData::Coins = 5000;
  nf::test::OffscreenView view;
  if (!view.ok()) return 1;
  nf::Scene s;
  const auto field = [&s](const std::string& key) -> TheField& {
    return *s.Find(key)->GetComponent<TheField>();
  };

  s.CreateObject("GameManager").AddComponent<AreaContext>();
  nf::GameObject& farm = s.CreateObject("Farm");
  farm.transform().SetLocalPosition(nf::Vec3(-113.5f, 0, -100.25f));
  Slab(s, "FarmGround", farm.transform(), nf::Vec3(0), nf::Vec3(60, 1, 60), Hex(0x86C25E), true);
  Lighting(s, farm.transform(), nf::Vec3(52, -35, 0), Hex(0xFFF1D6), 0.66f, Hex(0x7D7A8C));
  BuildFarmFields(s, farm.transform());

  nf::GameObject& cam = s.CreateObject("MainCamera");
  cam.tag = "MainCamera";
  auto& camera = cam.AddComponent<nf::Camera>();
  camera.orthographicSize = 9.f;
  camera.backgroundColor = Hex(0xA9DDF3);
  view.Run(s, 2);

  // The wheat's first two fields bought, the second left bare; the third shows its lock.
  for (const char* key : {"LuaMi_0", "LuaMi_1"}) {
    TheField& bought = field(key);
    while (!bought.isUnlocked) bought.SetIsNearlyPlayer(true);
  }
  TheField& wheat = field("LuaMi_0");
  auto look = [&](const std::string& name, nf::Vec3 at) {
    cam.transform().SetLocalPosition(at + nf::Vec3(0, 20, -20));
    cam.transform().SetLocalRotation(nf::EulerDegrees(45, 0, 0));
    view.Show(s, "farm-" + name);
  };
  const nf::Vec3 wheatAt = wheat.transform().position();
  view.Run(s, 40);
  // For sale, a third paid.
  TheField& gia = field("Gia_0");
  for (int i = 0; i < 80; ++i) gia.SetIsNearlyPlayer(true);
  look("forsale", gia.transform().position());
  look("bare", wheatAt);
  // Seeded, caught with the seeds in the ground.
  for (const auto& land : wheat.LandList) land->Seeding(false);
  view.Run(s, 50);
  look("seeded", wheatAt);
  view.Run(s, 80);
  look("young", wheatAt);
  for (const auto& land : wheat.LandList) land->ReceiveWater(false);
  view.Run(s, 60);
  look("ripe", wheatAt);
  look("row", field("LuaMi_1").transform().position());

  // Every crop ripe, seen from the middle of the farm.
  UserData::GameLevel = 9;
  UserData::Coins = 1000000;
  for (nf::GameObject* obj : s.FindWithTag("FieldTag")) {
    TheField& each = *obj->GetComponent<TheField>();
    while (!each.isUnlocked && each.IsActive) each.SetIsNearlyPlayer(true);
    for (const auto& land : each.LandList) {
      land->Seeding(true);
      land->ReceiveWater(true);
    }
  }
  view.Run(s, 90);
  camera.orthographicSize = 14.5f;
  look("whole", nf::Vec3(-113.5f, 0, -98.f));
  return 0;
}
