// Start of the executable to its first drawn frame: the game is run with one frame in a window
// of SDL's offscreen driver (software GL, no display) and timed until it says the frame is
// finished ("first frame drawn", with --stats); `exitMs` is the time until it has exited, the
// teardown included. Arg 0 starts a new game, 1 the late game of bench/game/LateGame.h.
// Goal: 250 ms to the first frame.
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
  double exitSeconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    double firstFrame = -1;
    if (!bench::RunGameUntilLine({"--frames", "1", "--stats", "--data-dir", data.path()},
                                 "first frame drawn", firstFrame) ||
        firstFrame < 0) {
      state.SkipWithError("the game did not draw its first frame and exit cleanly");
      return;
    }
    state.SetIterationTime(firstFrame);
    exitSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  state.counters["exitMs"] =
      benchmark::Counter(exitSeconds * 1e3 / static_cast<double>(state.iterations()));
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
