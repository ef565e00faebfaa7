// One frame of the farm with all eighteen fields bought and all 162 plots at work: each frame
// the farmer and the six workers ask their group for its step, three plots take their next
// step (seeding, watering, harvest: plants grow, produce flies), and the groups check whether
// to finish the rest. Target: well under 1 ms a frame. The same frame with the ranch's and the
// seaside's 24 fields bought too (one plot each, ripening by themselves) shows what a field
// of theirs adds: (three areas - farm) / 24.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "game/core/AreaContext.h"
#include "game/core/UserData.h"
#include "game/farm/TheField.h"
#include "game/farm/TheFieldGroupStatus.h"
#include "game/farm/TheLand.h"
#include "scene/farm/FarmFields.h"

namespace {

struct Farm {
  explicit Farm(bool allAreas) {
    nf::Log::SetQuiet(true);
    UserData::Install(std::make_shared<nf::MemoryKeyValueStore>());
    UserData::GameLevel = allAreas ? 14 : 9;
    UserData::Coins = 100000000;
    scene.CreateObject("GameManager").AddComponent<AreaContext>();
    const auto area = [&](const char* name, nf::Vec3 centre) -> nf::Transform& {
      nf::GameObject& root = scene.CreateObject(name);
      root.transform().SetLocalPosition(centre);
      return root.transform();
    };
    BuildFarmFields(scene, area("Farm", nf::Vec3(-113.5f, 0, -100.25f)));
    if (allAreas) {
      BuildRanchFields(scene, area("Ranch", nf::Vec3(-313.5f, 0, -101.75f)));
      BuildSeaFields(scene, area("Sea", nf::Vec3(-513.5f, 0, -101.75f)));
    }
    scene.Frame(1 / 60.f);
    for (nf::GameObject* obj : scene.FindWithTag("FieldTag")) {
      TheField& field = *obj->GetComponent<TheField>();
      while (!field.isUnlocked) field.SetIsNearlyPlayer(true);
      fields.push_back(&field);
      for (const auto& land : field.LandList) lands.push_back(land.Get());
    }
    for (int i = 0; i < 90; ++i) scene.Frame(1 / 60.f);
  }

  void Step() {
    for (int i = 0; i < 3; ++i) {
      TheLand& land = *lands[next++ % lands.size()];
      switch (land.landStatus) {
        case LandStatus::Clear:
          land.Seeding(true);
          break;
        case LandStatus::HaveSeed:
          land.ReceiveWater(true);
          break;
        default:
          land.Clearing(false);
          break;
      }
    }
    for (size_t g = 0; g < 7; ++g) {
      TheField& field = *fields[(next + g * 3) % fields.size()];
      benchmark::DoNotOptimize(field.GetLandStatus());
      field.CheckSeedingALL();
      field.CheckGrowUpALL();
    }
    scene.Frame(1 / 60.f);
  }

  nf::Scene scene;
  std::vector<TheField*> fields;
  std::vector<TheLand*> lands;
  size_t next = 0;
};

void BM_FarmFrame(benchmark::State& state) {
  Farm farm(state.range(0) != 0);
  for (auto _ : state) farm.Step();
  state.counters["fields"] = static_cast<double>(farm.fields.size());
  state.counters["lands"] = static_cast<double>(farm.lands.size());
}
// 0: the farm alone; 1: the farm, the ranch and the seaside.
BENCHMARK(BM_FarmFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
