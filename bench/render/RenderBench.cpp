// Frame cost of the GL renderer at the game's portrait size on the offscreen context.
// The budget is set for two cores: taskset -c 0,1 ./render_bench
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/GlContext.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"

namespace nf {
namespace {

// Small props outnumber characters and buildings, as on a busy farm.
const std::vector<std::string> kFarmMix = {
    "coin",  "coin",  "coin",  "coin",  "coin", "coin", "crate", "crate",  "crate",  "crate",
    "fence", "fence", "fence", "fence", "tree", "tree", "tree",  "farmer", "farmer", "barn"};
const std::vector<std::string> kBoxes = {"box"};

// `objects` on a grid filling the view of one area; with `areas` > 1 they are shared among
// areas side by side, of which the camera sees one (the others are culled).
void BuildScene(Scene& scene, const std::vector<std::string>& mix, int objects, int areas) {
  GameObject& cam = scene.CreateObject("Main Camera");
  cam.tag = "MainCamera";
  cam.AddComponent<Camera>().orthographicSize = 16.f;
  cam.transform().SetLocalRotation(EulerDegrees(40.f, 0.f, 0.f));
  cam.transform().SetLocalPosition(-cam.transform().forward() * 60.f);
  GameObject& sun = scene.CreateObject("Sun");
  sun.AddComponent<Light>();
  sun.transform().SetLocalRotation(EulerDegrees(50.f, -30.f, 0.f));

  const int perArea = objects / areas, columns = 40;
  for (int i = 0; i < objects; ++i) {
    const int area = i / perArea, k = i % perArea;
    GameObject& o = scene.CreateObject("object");
    o.AddComponent<MeshRenderer>(mix[static_cast<size_t>(k) % mix.size()]);
    o.transform().SetLocalPosition(
        {(k % columns) * 0.45f - 9.f + area * 100.f, 0.f, (k / columns) * 0.6f - 12.f});
    o.transform().SetLocalRotation(EulerDegrees(0.f, static_cast<float>(k * 37 % 360), 0.f));
  }
}

void RunFrames(benchmark::State& state, const std::vector<std::string>& mix) {
  Log::SetQuiet(true);
  auto context = GlContext::Create({.offscreen = true, .vsync = false});
  if (!context) {
    state.SkipWithError("no GL context");
    return;
  }
  GlRenderer renderer(context->dialect(), 540, 960, context->samples());
  renderer.models().Register("box", Primitives::Box(Vec3(0.4f), {0.85f, 0.6f, 0.35f, 1.f}));
  Scene scene;
  BuildScene(scene, mix, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  const FrameDrawLists lists;
  renderer.Render(scene, lists);  // the first frame loads and uploads the models
  glFinish();
  long triangles = 0;
  for (MeshRenderer* r : scene.FindObjectsOfType<MeshRenderer>())
    triangles += static_cast<long>(renderer.models().Get(r->model).mesh.TriangleCount());
  for (auto _ : state) {
    renderer.Render(scene, lists);
    glFinish();
  }
  state.counters["drawn"] = renderer.lastFrame().objectsDrawn;
  state.counters["draws"] = renderer.lastFrame().drawCalls;
  state.counters["sceneTris"] = static_cast<double>(triangles);
}

void BM_FarmMix(benchmark::State& state) { RunFrames(state, kFarmMix); }
void BM_Boxes(benchmark::State& state) { RunFrames(state, kBoxes); }

// 2,000 objects all on screen (the worst case), and spread over the five areas.
BENCHMARK(BM_FarmMix)
    ->Args({2000, 1})
    ->Args({2000, 5})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_Boxes)->Args({2000, 1})->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace nf

BENCHMARK_MAIN();
