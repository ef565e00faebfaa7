// Start of the executable to its first drawn frame: the game is run with one frame in a window
// of SDL's offscreen driver (software GL, no display), and timed until it exits, so the figure
// also holds the teardown: an upper bound of the time to the first frame.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

// A data folder of this run's own, so parallel runs never share a save store; removed after.
struct TempDataDir {
  std::string path =
      (std::filesystem::temp_directory_path() / "noodlefarm-startup-bench-XXXXXX").string();
  bool made = mkdtemp(path.data()) != nullptr;
  ~TempDataDir() {
    std::error_code ignored;
    if (made) std::filesystem::remove_all(path, ignored);
  }
};

void StartToFirstFrame(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const TempDataDir data;
  if (!data.made) {
    state.SkipWithError("cannot make a data folder");
    return;
  }
  const std::string& dataDir = data.path;
  std::vector<std::string> args = {NF_GAME_EXECUTABLE, "--frames", "1", "--data-dir", dataDir};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
      state.SkipWithError("cannot start the game");
      return;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("the game did not exit cleanly");
      return;
    }
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
}
BENCHMARK(StartToFirstFrame)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
