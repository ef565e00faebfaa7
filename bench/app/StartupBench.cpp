// Start of the executable to its first drawn frame: the game is run with one frame in a window
// of SDL's offscreen driver (software GL, no display), and timed until it exits, so the figure
// also holds the teardown: an upper bound of the time to the first frame. Arg 0 starts a new
// game, 1 the late game of bench/game/LateGame.h. Goal: 250 ms.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>

#include "bench/game/LateGame.h"

namespace {

void StartToFirstFrame(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const bench::TempDataDir data;
  if (!data.ok()) {
    state.SkipWithError("cannot make a data folder");
    return;
  }
  if (state.range(0) == 1 && !bench::RunGameScript(data.path(), bench::LateGameSetup())) {
    state.SkipWithError("the late game could not be made");
    return;
  }
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    if (!bench::RunGame({"--frames", "1", "--data-dir", data.path()})) {
      state.SkipWithError("the game did not exit cleanly");
      return;
    }
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  state.SetLabel(state.range(0) == 1 ? "late game" : "new game");
}
BENCHMARK(StartToFirstFrame)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
