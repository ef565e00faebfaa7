// Frame cost of the GL renderer at the game's portrait size on the offscreen context.
// Run pinned to two cores, as the target budget is set: taskset -c 0,1 ./render_bench
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <array>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/GlContext.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"

namespace nf {
namespace {

// Objects laid out on a grid that fills the view; `spread` areas side by side, of which the
// camera sees one (the rest are culled).
void BuildScene(Scene& scene, int objects, int spread) {
  GameObject& cam = scene.CreateObject("Main Camera");
  cam.tag = "MainCamera";
  Camera& camera = cam.AddComponent<Camera>();
  camera.orthographicSize = 16.f;
  cam.transform().localRotation = EulerDegrees(40.f, 0.f, 0.f);
  cam.transform().localPosition = -cam.transform().forward() * 60.f;
  GameObject& sun = scene.CreateObject("Sun");
  sun.AddComponent<Light>();
  sun.transform().localRotation = EulerDegrees(50.f, -30.f, 0.f);

  const std::array<const char*, 5> models = {"farmer", "tree", "fence", "crate", "barn"};
  const int perArea = objects / spread;
  const int columns = 40;
  for (int i = 0; i < objects; ++i) {
    const int area = i / perArea, k = i % perArea;
    GameObject& o = scene.CreateObject("object");
    // Barns are big: one in twenty keeps the mix plausible.
    const char* model = k % 20 == 0 ? models[4] : models[static_cast<size_t>(k % 4)];
    o.AddComponent<MeshRenderer>(model);
    o.transform().localPosition = {(k % columns) * 0.45f - 9.f + area * 100.f, 0.f,
                                   (k / columns) * 0.6f - 12.f};
    o.transform().localRotation = EulerDegrees(0.f, static_cast<float>(k * 37 % 360), 0.f);
  }
}

void BM_Frame(benchmark::State& state) {
  Log::SetQuiet(true);
  auto context = GlContext::Create({.offscreen = true, .vsync = false});
  if (!context) {
    state.SkipWithError("no GL context");
    return;
  }
  GlRenderer renderer(context->dialect(), 540, 960);
  Scene scene;
  BuildScene(scene, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  const FrameDrawLists lists;
  renderer.Render(scene, lists);  // first frame uploads the models
  glFinish();
  for (auto _ : state) {
    renderer.Render(scene, lists);
    glFinish();
  }
  state.counters["drawn"] = renderer.lastFrame().objectsDrawn;
  state.counters["culled"] = renderer.lastFrame().objectsCulled;
  state.counters["draws"] = renderer.lastFrame().drawCalls;
}
// 2,000 objects all on screen (the worst case), and spread over five areas as in the game.
BENCHMARK(BM_Frame)->Args({2000, 1})->Args({2000, 5})->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace nf

BENCHMARK_MAIN();
