// One frame of the farm farmer walking and seeding among the farm's eighteen fields, with a
// full stack on his back and both drop zones to measure: his update against the whole frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/storage/KeyValueStore.h"
#include "game/characters/MainPlayer.h"
#include "game/characters/Player.h"
#include "game/core/AreaContext.h"
#include "game/core/Goods.h"
#include "game/core/Tag.h"
#include "game/core/UserData.h"
#include "game/farm/TheField.h"
#include "scene/characters/CarriedPieces.h"
#include "scene/characters/FarmPlayer.h"
#include "scene/farm/FarmFields.h"

namespace {

const nf::Vec3 kFarm(-113.5f, 0.f, -100.25f);

struct Farm {
  Farm() {
    nf::Log::SetSink([](std::string_view) {});
    UserData::ResetForTests();
    UserData::Install(std::make_shared<nf::MemoryKeyValueStore>());
    UserData::GameLevel = 9;  // every field open
    UserData::Coins = 1000000;
    UserData::TutorialIndex = 12;
    UserData::PlayerStackLv = 10;
    UserData::LuaMiThuHoach = 120;
    UserData::BapThuHoach = 60;
    scene.MakeCurrent();
    nf::GameObject& root = scene.CreateObject("Game");
    root.SetActive(false);
    auto& gm = scene.CreateObject("GameManager", &root.transform()).AddComponent<AreaContext>();
    for (const Good& good : Goods::All()) gm.FruitListNoBody.emplace_back(good.pieceTemplate);
    nf::GameObject& ground = scene.CreateObject("Ground", &root.transform());
    ground.tag = Tag::Ground;
    ground.transform().SetLocalPosition(kFarm - nf::Vec3(0, 1, 0));
    ground.AddComponent<nf::BoxCollider>(nf::Vec3(0, 0.5f, 0), nf::Vec3(90, 1, 90));
    nf::GameObject& camera = scene.CreateObject("MainCamera", &root.transform());
    camera.tag = "MainCamera";
    camera.transform().SetLocalPosition(kFarm + nf::Vec3(0, 30, -30));
    camera.transform().SetLocalRotation(nf::EulerDegrees(45, 0, 0));
    camera.AddComponent<nf::Camera>();
    nf::GameObject& farm = scene.CreateObject("Farm", &root.transform());
    farm.transform().SetLocalPosition(kFarm);
    BuildFarmFields(scene, farm.transform());
    player = &BuildFarmPlayer(scene, farm.transform());
    for (const char* zone : {"barnZone", "noodleZone"}) {
      nf::GameObject& o = scene.CreateObject(zone, &root.transform());
      o.transform().SetLocalPosition(kFarm + nf::Vec3(zone[0] == 'b' ? 20.f : 25.f, 0, 20));
      (zone[0] == 'b' ? player->centerOfZoneSendToBarn : player->centerOfZoneSendToNhaMayMi) = &o;
    }
    root.SetActive(true);
    Frame();
    // Buy the first wheat field, take its seed button and walk along it.
    TheField& wheat = *scene.Find("LuaMi_0")->GetComponent<TheField>();
    player->transform().SetPosition(wheat.transform().position());
    for (int i = 0; i < 300 && !wheat.isUnlocked; ++i) Frame();
    Frame();
    player->OnButtonControlClick();
    auto& input = scene.Service<nf::Input>();
    input.Queue({nf::TouchEvent::Type::Down, {270, 600}});
    Frame();
    input.Queue({nf::TouchEvent::Type::Move, {272, 600}});
    Frame();
  }
  ~Farm() {
    nf::Log::SetSink(nullptr);
    UserData::ResetForTests();
  }
  // Back and forth over the field, so he keeps working plots and never reaches the fence.
  void Step() {
    const float x = player->transform().position().x;
    if (x > -101.5f || x < -104.5f) player->direction = -player->direction;
    Frame();
  }
  void Frame() { scene.Frame(1.f / 60.f); }

  nf::Scene scene;
  Player* player = nullptr;
};

void BM_FarmFrame(benchmark::State& state) {
  Farm farm;
  // Without the farmer, the same frame shows what his update costs.
  farm.player->SetEnabled(state.range(0) != 0);
  for (auto _ : state) farm.Step();
  state.SetLabel(state.range(0) ? "18 fields, the farmer seeding" : "18 fields, no farmer");
}
BENCHMARK(BM_FarmFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
