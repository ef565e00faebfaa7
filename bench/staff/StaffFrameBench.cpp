// One frame of the whole game with every field of the farm, the ranch and the seaside bought,
// once with every group staffed (6 + 4 + 4 = 14 workers walking, working their plots and running
// their errands to the barns and factories) and once with no one hired. The difference over 14
// is what a worker costs a frame, the work it sets going in plots, factories and cars included.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "game/core/FieldType.h"
#include "game/core/UserData.h"
#include "game/staff/RanchStaffManager.h"
#include "game/staff/SeaStaffManager.h"
#include "game/staff/StaffManager.h"
#include "scene/GameScene.h"

namespace {

// The farm's six crops come first, then the ranch's four animals and the seaside's four kinds.
constexpr int kFarmKinds = 6, kAreaKinds = 14;

struct Game {
  explicit Game(bool staffed) {
    nf::Log::SetQuiet(true);
    UserData::Install(std::make_shared<nf::MemoryKeyValueStore>());
    UserData::GameLevel = 14;
    UserData::TutorialIndex = 12;
    for (int kind = 0; kind < kAreaKinds; ++kind)
      for (int i = 0; i < 3; ++i)
        UserData::SaveField(
            std::string(FieldTypeName(static_cast<FieldType>(kind))) + "_" + std::to_string(i),
            {1, kind < kFarmKinds ? 9 : 1, 0});
    UserData::FarmStaff = staffed ? 6 : 0;
    UserData::RanchStaff = staffed ? 4 : 0;
    UserData::SeaStaff = staffed ? 4 : 0;
    BuildGameScene(scene);
    // A minute in: the crews are hired and every worker is into its rounds.
    for (int i = 0; i < 60 * 60; ++i) scene.Frame(1 / 60.f);
  }

  nf::Scene scene;
};

void BM_GameFrame(benchmark::State& state) {
  Game game(state.range(0) != 0);
  for (auto _ : state) game.scene.Frame(1 / 60.f);
  state.counters["workers"] = static_cast<double>(StaffManager::Instance()->StaffList.size() +
                                                  RanchStaffManager::Instance()->StaffList.size() +
                                                  SeaStaffManager::Instance()->StaffList.size());
}
BENCHMARK(BM_GameFrame)->ArgName("staffed")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
