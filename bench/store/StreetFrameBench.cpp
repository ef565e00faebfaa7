// One frame of the store street with all 13 stalls bought and serving: 52 customers walking,
// eating and queueing, every counter holding its 60 coins, bills landing and coins jumping.
// Target: well under 1 ms a frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "game/core/UserData.h"
#include "game/flow/GameManager.h"
#include "game/store/StoreManager.h"
#include "game/store/TheStore.h"
#include "scene/store/Stalls.h"

namespace {

struct Street {
  Street() {
    nf::Log::SetQuiet(true);
    UserData::Install(std::make_shared<nf::MemoryKeyValueStore>());
    UserData::StoreUnlockedId = 13;
    UserData::GameLevel = 14;
    for (int i = 0; i < 13; ++i) UserData::SaveStore(i, StoreData{1, 10, 0, 0, 0, 10});
    UserData::VatMiCuaHang = 1000000000;
    UserData::GiaCuaHang = 1000000000;
    UserData::TrungGaCuaHang = 1000000000;
    UserData::RongCuaHang = 1000000000;
    auto& gm = scene.CreateObject("GameManager").AddComponent<GameManager>();
    scene.CreateObject("StoreManager").AddComponent<StoreManager>();
    nf::GameObject& root = scene.CreateObject("Store");
    root.transform().SetLocalPosition(nf::Vec3(-45.25f, 0, -58.25f));
    nf::GameObject& hud = scene.CreateObject("Hud");
    BuildStalls(scene, root.transform(), hud.transform());
    scene.Frame(1 / 60.f);
    gm.FinishedInterStoreClick();
    gm.SetSpeedUp(true);
    for (TheStore* stall : scene.FindObjectsOfType<TheStore>()) {
      for (int i = 0; i < TheStore::limitCoinAmount; ++i) stall->CheckBill();
      stalls.push_back(stall);
    }
    // Past the first waits: every stall in its cycle.
    for (int i = 0; i < 60 * 5; ++i) scene.Frame(1 / 60.f);
  }

  nf::Scene scene;
  std::vector<TheStore*> stalls;
};

void BM_StreetFrame(benchmark::State& state) {
  Street street;
  for (auto _ : state) street.scene.Frame(1 / 60.f);
  size_t customers = 0, coins = 0;
  for (TheStore* stall : street.stalls) {
    customers += stall->CustomerList.size();
    coins += stall->CoinList.size();
  }
  state.counters["stalls"] = static_cast<double>(street.stalls.size());
  state.counters["customers"] = static_cast<double>(customers);
  state.counters["coins"] = static_cast<double>(coins);
}
BENCHMARK(BM_StreetFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
