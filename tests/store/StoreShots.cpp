// Renders the store street offscreen into <temp>/noodlefarm-street-*.png for a look by eye:
// every stall bought at a spread of price levels, customers queueing and eating, coins piling on
// the counters, and a fresh street with the first stall for sale. Not a test: it shows.
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/storage/KeyValueStore.h"
#include "game/core/UserData.h"
#include "game/flow/GameManager.h"
#include "game/store/StoreManager.h"
#include "game/store/TheStore.h"
#include "scene/kit/SceneKit.h"
#include "scene/kit/Sprites.h"
#include "scene/store/Stalls.h"
#include "tests/support/OffscreenView.h"

namespace {

void Shoot(nf::Scene& s, nf::test::OffscreenView& view, nf::Vec3 lookAt, float size,
           const std::string& name) {
  nf::GameObject* cam = s.Find("MainCamera");
  cam->transform().SetLocalPosition(lookAt + nf::Vec3(0.f, 0.766f, -0.643f) * 40.f);
  cam->GetComponent<nf::Camera>()->orthographicSize = size;
  view.Show(s, "street-" + name);
}

void Street(nf::test::OffscreenView& view, bool allBought) {
  UserData::Install(std::make_shared<nf::MemoryKeyValueStore>());
  if (allBought) {
    UserData::StoreUnlockedId = 13;
    UserData::GameLevel = 14;
    for (int i = 0; i < 13; ++i) UserData::SaveStore(i, StoreData{1, 1 + (i * 3) % 10, 0, 0, 0, 1});
    UserData::VatMiCuaHang = 100000;
  }
  nf::Scene s;
  s.MakeCurrent();
  RegisterGameSprites();
  auto& gm = s.CreateObject("GameManager").AddComponent<GameManager>();
  s.CreateObject("StoreManager").AddComponent<StoreManager>();
  nf::GameObject& root = s.CreateObject("Store");
  root.transform().SetLocalPosition(nf::Vec3(-45.25f, 0, -58.25f));
  Slab(s, "StoreGround", root.transform(), nf::Vec3(0), nf::Vec3(100, 1, 90), Hex(0xE6D3B3), true);
  Lighting(s, root.transform(), nf::Vec3(50, -40, 0), Hex(0xFFE8C8), 0.64f, Hex(0x857A8A));
  nf::GameObject& hud = s.CreateObject("Hud");
  BuildStalls(s, root.transform(), hud.transform());
  nf::GameObject& cam = s.CreateObject("MainCamera");
  cam.tag = "MainCamera";
  auto& camera = cam.AddComponent<nf::Camera>();
  camera.backgroundColor = Hex(0xF6D8B0);
  cam.transform().SetLocalRotation(nf::EulerDegrees(50, 0, 0));
  view.Run(s, 1);
  gm.FinishedInterStoreClick();

  if (!allBought) {
    view.Run(s, 30);
    Shoot(s, view, nf::Vec3(-62, 0, -57), 8.f, "fresh");
    return;
  }
  // Counters of every height, and half a minute of sales.
  for (int i = 0; i < 13; ++i) {
    auto* stall = s.Find("TheStore[" + std::to_string(i) + "]")->GetComponent<TheStore>();
    for (int b = 0; b < 8 + i * 4; ++b) stall->CheckBill();
  }
  view.Run(s, 60 * 14);
  Shoot(s, view, nf::Vec3(-60, 0, -56), 8.f, "front");
  Shoot(s, view, nf::Vec3(-36, 0, -49), 8.f, "back");
  Shoot(s, view, nf::Vec3(-45.25f, 0, -55), 24.f, "whole");
}

}  // namespace

int main() {
  nf::Log::SetQuiet(true);
  nf::test::OffscreenView view;
  if (!view.ok()) return 1;
  Street(view, true);
  Street(view, false);
  return 0;
}
