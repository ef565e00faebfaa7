// The game's own views at full load (bench/game/LateGame.h), drawn as the window draws them:
// the frame's interface lists, then the scene, at 540 x 960 on the offscreen software context,
// finished and read back so that the rasteriser's whole work is in the figure. The first
// argument is the area on screen: 0 farm, 1 ranch, 2 seaside, 3 store street (the busiest); the
// second how edges are smoothed: 0 not at all, 1 by the renderer's filter (what a software
// rasteriser gets), 2 by 4x multisampling (what a GPU gets).
// Goals, on two cores (taskset -c 0,1 with LP_NUM_THREADS=2): 8 ms and 150 draw calls.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <ctime>
#include <string>
#include <vector>

#include "bench/game/LateGame.h"
#include "engine/render/Camera.h"
#include "engine/render/GlContext.h"
#include "engine/render/GlRenderer.h"
#include "engine/ui/UiSystem.h"

namespace {

constexpr const char* kEdges[] = {"plain", "filtered", "4x samples"};

void BM_GameView(benchmark::State& state) {
  const auto edges = static_cast<size_t>(state.range(1));
  auto context = nf::GlContext::Create(
      {.offscreen = true, .vsync = false, .samples = edges == 2 ? 4 : 0, .softwareSamples = true});
  if (!context) {
    state.SkipWithError("no GL context");
    return;
  }
  bench::TempDataDir data;
  std::string error;
  if (!data.ok() || !bench::MakeLateGame(data.path(), error)) {
    state.SkipWithError(("the late game could not be made: " + error).c_str());
    return;
  }
  constexpr int kWidth = 540, kHeight = 960;
  if (edges == 2 && context->samples() == 0) {
    state.SkipWithError("no multisampled framebuffer here");
    return;
  }
  nf::GlRenderer renderer(context->dialect(), kWidth, kHeight, context->samples());
  renderer.SetEdgeFilter(edges == 1 ? nf::GlRenderer::EdgeFilter::Smooth
                                    : nf::GlRenderer::EdgeFilter::None);
  {
    // The scene goes first: its textures belong to the renderer.
    bench::GameProcess game(data.path());
    error = game.Run(bench::ShowArea(static_cast<int>(state.range(0))));
    if (!error.empty()) {
      state.SkipWithError(error.c_str());
      return;
    }
    game.RunFrames(60 * 10);
    nf::Scene& scene = game.GetScene();
    auto& ui = scene.Service<nf::UiSystem>();
    nf::FrameDrawLists lists;
    std::vector<uint8_t> pixels(static_cast<size_t>(kWidth) * kHeight * 4);
    const auto draw = [&] {
      if (nf::Camera* camera = nf::Camera::Main(scene))
        ui.SetCamera(camera->transform().rotation(), camera->orthographicSize);
      ui.BuildDrawLists(lists, renderer, kWidth, kHeight);
      renderer.Render(scene, lists);
      glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    };
    draw();  // the first frame uploads models and paints textures
    const auto processCpu = [] {
      timespec t{};
      clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
      return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
    };
    const double cpuStart = processCpu();
    for (auto _ : state) draw();
    state.counters["cpuMs"] = (processCpu() - cpuStart) / static_cast<double>(state.iterations());
    const nf::RenderStats& stats = renderer.lastFrame();
    state.counters["draws"] = stats.drawCalls;
    state.counters["meshDraws"] = stats.meshDrawCalls;
    state.counters["worldUiDraws"] = static_cast<double>(lists.world.batches.size());
    state.counters["screenUiDraws"] = static_cast<double>(lists.screen.batches.size());
    state.counters["triangles"] = static_cast<double>(stats.triangles);
    state.counters["objects"] = stats.objectsDrawn;
    state.SetLabel(std::string(bench::kAreaNames[static_cast<size_t>(state.range(0))]) + ", " +
                   kEdges[edges]);
  }
}
BENCHMARK(BM_GameView)
    ->ArgsProduct({{0, 1, 2, 3}, {0, 1, 2}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
