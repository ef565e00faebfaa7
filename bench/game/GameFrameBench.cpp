// The whole game at full load (bench/game/LateGame.h), one area on screen at a time:
//   BM_GameFrame/N      the logic of one frame (every component, routine, tween, physics and
//                       the interface's layout), and what that makes of headless speed;
//   BM_GameBreakdown/N  the same frames timed by subsystem, in microseconds a frame;
//   BM_HeadlessSeconds/N  `seconds 600` through the real binary's console, timed from outside:
//                       game seconds per wall second;
//   BM_SaveAndFlush     the game's Save() with the late game's records, to the SQLite file.
// N is the area on screen: 0 farm, 1 ranch, 2 seaside, 3 store street.
// Goals: a frame's logic within 50 us; headless at 300 x real time or faster.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "bench/game/LateGame.h"
#include "engine/core/Component.h"
#include "engine/core/FrameProfile.h"
#include "game/core/UserData.h"

namespace {

// The subsystems of the frame, by the component and service types that do their work; a type
// not listed counts as "other".
struct Subsystem {
  const char* name;
  std::vector<std::string> types;
};
const std::vector<Subsystem>& Subsystems() {
  static const std::vector<Subsystem> table = {
      {"farmers",
       {"Player", "RanchPlayer", "SeaPlayer", "PlayerStore", "MainPlayer", "CarryStack",
        "CameraFollow"}},
      {"workers",
       {"TheStaff", "RanchTheStaff", "SeaTheStaff", "StaffManager", "RanchStaffManager",
        "SeaStaffManager", "StaffBase"}},
      {"fields", {"TheField", "TheLand", "TheFieldGroupStatus", "TheSeed", "TheProduce"}},
      {"stalls", {"TheStore", "StoreManager", "ThiefManager", "TheThief", "TheSecurity"}},
      {"customers", {"TheCustomer", "CustomerAnimator", "TheCustomerBowl", "CustomerSpawner"}},
      {"factories", {"NhaMayMi", "NhaMayBo", "NhaMayPhoMai", "TheFactory", "UIFactoryManager"}},
      {"cars", {"CarManager", "RanchCarManager", "SeaCarManager", "DeliveryCar", "VendorManager"}},
      {"ui", {"UiSystem", "Input", "Label", "Button", "Sprite", "TextMesh", "Grid", "Canvas"}},
      {"physics", {"PhysicsWorld"}},
      {"tweens", {"TweenService"}},
      {"routines", {"RoutineScheduler"}},
  };
  return table;
}

std::string SubsystemOf(const std::string& type) {
  for (const Subsystem& s : Subsystems())
    if (std::find(s.types.begin(), s.types.end(), type) != s.types.end()) return s.name;
  return "other";
}

// A process of the game on the late game, with area `area` on screen.
struct LateGame {
  explicit LateGame(int area) {
    if (!data.ok() || !bench::MakeLateGame(data.path(), error)) return;
    game = std::make_unique<bench::GameProcess>(data.path());
    error = game->Run(bench::ShowArea(static_cast<int>(area)));
    // Every stall past its first wait, customers walking, workers on their rounds.
    if (error.empty()) game->RunFrames(60 * 10);
  }
  bench::TempDataDir data;
  std::unique_ptr<bench::GameProcess> game;
  std::string error;
};

void Label(benchmark::State& state) {
  state.SetLabel(bench::kAreaNames[static_cast<size_t>(state.range(0))]);
}

void BM_GameFrame(benchmark::State& state) {
  LateGame late(static_cast<int>(state.range(0)));
  if (!late.error.empty() || !late.game) {
    state.SkipWithError(("the late game could not be made: " + late.error).c_str());
    return;
  }
  for (auto _ : state) late.game->Frame();
  Label(state);
  // Game seconds a wall second, were the frames nothing but logic.
  state.counters["xRealTime"] = benchmark::Counter(
      1.f / 60.f * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GameFrame)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

void BM_GameBreakdown(benchmark::State& state) {
  LateGame late(static_cast<int>(state.range(0)));
  if (!late.error.empty() || !late.game) {
    state.SkipWithError(("the late game could not be made: " + late.error).c_str());
    return;
  }
  nf::FrameProfile profile;
  late.game->GetScene().profile = &profile;
  for (auto _ : state) late.game->Frame();
  late.game->GetScene().profile = nullptr;
  std::map<std::string, double> us;
  for (const Subsystem& s : Subsystems()) us[s.name] = 0;
  us["other"] = 0;
  for (const auto& [type, ns] : profile.nanoseconds())
    us[SubsystemOf(nf::ReadableTypeName(type))] += static_cast<double>(ns) / 1e3;
  const auto frames = static_cast<double>(state.iterations());
  for (const auto& [name, total] : us) state.counters[name] = total / frames;
  if (std::getenv("NF_BENCH_TYPES")) {
    // The types behind the figures, for keeping the table above current.
    std::vector<std::pair<int64_t, std::string>> byTime;
    for (const auto& [type, ns] : profile.nanoseconds())
      byTime.emplace_back(ns, nf::ReadableTypeName(type));
    std::sort(byTime.rbegin(), byTime.rend());
    for (const auto& [ns, name] : byTime)
      std::fprintf(stderr, "%10.2f us  %s (%s)\n", static_cast<double>(ns) / 1e3 / frames,
                   name.c_str(), SubsystemOf(name).c_str());
  }
  Label(state);
}
BENCHMARK(BM_GameBreakdown)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

void BM_HeadlessSeconds(benchmark::State& state) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  bench::TempDataDir data;
  constexpr double kGameSeconds = 600;
  if (!data.ok() || !bench::RunGameScript(data.path(), bench::LateGameSetup())) {
    state.SkipWithError("the late game could not be made");
    return;
  }
  const std::string show = bench::ShowArea(static_cast<int>(state.range(0)));
  // What the run costs besides its 600 s: start-up, the set-up frames and quitting.
  const auto timed = [&](const std::string& script) {
    const auto start = std::chrono::steady_clock::now();
    const bool ok = bench::RunGameScript(data.path(), script);
    return ok ? std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count()
              : -1.0;
  };
  for (auto _ : state) {
    const double base = timed(show + "quit\n");
    const double run = timed(show + "seconds 600\nquit\n");
    if (base < 0 || run < 0) {
      state.SkipWithError("the game did not exit cleanly");
      return;
    }
    state.SetIterationTime(run - base);
    state.counters["xRealTime"] = kGameSeconds / (run - base);
  }
  Label(state);
}
BENCHMARK(BM_HeadlessSeconds)
    ->DenseRange(0, 3)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

void BM_SaveAndFlush(benchmark::State& state) {
  state.SetLabel("store");
  LateGame late(3);
  if (!late.error.empty() || !late.game) {
    state.SkipWithError(("the late game could not be made: " + late.error).c_str());
    return;
  }
  for (auto _ : state) {
    // The records as the game writes them at a save, then the flush.
    UserData::SaveProgress();
  }
}
BENCHMARK(BM_SaveAndFlush)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
