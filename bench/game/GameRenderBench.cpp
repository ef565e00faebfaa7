// The game's own views at full load (bench/game/LateGame.h), drawn as the window draws them:
// the frame's interface lists, then the scene, at 540 x 960 on the offscreen software context,
// finished and read back so that the rasteriser's whole work is in the figure. N is the area
// on screen: 0 farm, 1 ranch, 2 seaside, 3 store street (the busiest).
// Goals, on two cores (taskset -c 0,1 with LP_NUM_THREADS=2): 8 ms and 150 draw calls.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <vector>

#include "bench/game/LateGame.h"
#include "engine/render/Camera.h"
#include "engine/render/GlContext.h"
#include "engine/render/GlRenderer.h"
#include "engine/ui/UiSystem.h"

namespace {

void BM_GameView(benchmark::State& state) {
  auto context = nf::GlContext::Create({.offscreen = true, .vsync = false});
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
  nf::GlRenderer renderer(context->dialect(), kWidth, kHeight);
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
        ui.SetCamera(camera->transform().rotation());
      ui.BuildDrawLists(lists, renderer, kWidth, kHeight);
      renderer.Render(scene, lists);
      glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    };
    draw();  // the first frame uploads models and paints textures
    for (auto _ : state) draw();
    const nf::RenderStats& stats = renderer.lastFrame();
    state.counters["draws"] = stats.drawCalls;
    state.counters["meshDraws"] = stats.meshDrawCalls;
    state.counters["worldUiDraws"] = static_cast<double>(lists.world.batches.size());
    state.counters["screenUiDraws"] = static_cast<double>(lists.screen.batches.size());
    state.counters["triangles"] = static_cast<double>(stats.triangles);
    state.counters["objects"] = stats.objectsDrawn;
    state.SetLabel(bench::kAreaNames[static_cast<size_t>(state.range(0))]);
  }
}
BENCHMARK(BM_GameView)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
