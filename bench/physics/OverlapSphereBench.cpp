// Proximity queries as every farmer, worker and stall runs them each frame: 500 volumes, mixed
// boxes and spheres, over a 200 x 200 ground; 10,000 spheres of radius 6 per iteration. The
// scene has run for a while first, so only volumes that keep moving are checked per query.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"

namespace nf {
namespace {

constexpr int kVolumes = 500;
constexpr int kQueries = 10000;
constexpr float kRadius = 6.f;

struct Field {
  Field() {
    // The fixed seed gives every benchmark here the same volumes and the same query centres, so
    // their figures can be compared.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> across(-100.f, 100.f);
    std::uniform_real_distribution<float> extent(0.5f, 3.f);
    std::uniform_real_distribution<float> turn(0.f, 360.f);
    for (int i = 0; i < kVolumes; ++i) {
      GameObject& obj = scene.CreateObject("v");
      // Multiples of 3 from 0 to 498 make 167 "LandTag" volumes. Shape goes by parity instead, so
      // both tags cover boxes and spheres.
      obj.tag = i % 3 == 0 ? "LandTag" : "FieldTag";
      obj.transform().SetLocalPosition(Vec3(across(rng), 0.f, across(rng)));
      obj.transform().SetLocalRotation(EulerDegrees(0.f, turn(rng), 0.f));
      if (i % 2 == 0)
        obj.AddComponent<BoxCollider>(Vec3(0.f), Vec3(extent(rng), 1.f, extent(rng)));
      else
        obj.AddComponent<SphereCollider>(Vec3(0.f), extent(rng) * 0.5f);
    }
    for (int i = 0; i < kQueries; ++i) centres.emplace_back(across(rng), 0.f, across(rng));
    // `<=` runs one frame more than kHotFrames, so the placements made above no longer count as
    // recent movement when the queries start.
    for (long f = 0; f <= PhysicsWorld::kHotFrames; ++f) scene.Frame(1 / 60.f);
  }
  Scene scene;
  // Must stay declared after scene, because members are initialised in declaration order and this
  // one calls into it.
  PhysicsWorld& world = scene.Service<PhysicsWorld>();
  std::vector<Vec3> centres;
};

void BM_OverlapSphere(benchmark::State& state) {
  Field field;
  size_t found = 0;
  for (auto _ : state) {
    for (const Vec3& c : field.centres) found += field.world.OverlapSphere(c, kRadius).size();
    benchmark::DoNotOptimize(found);
  }
  // The rate divides the query count by the measured time and the inversion turns that into
  // seconds per query: 10 iterations are 100,000 queries, and over 0.05 s they give 0.5
  // microseconds each.
  state.counters["per_query"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kQueries,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["hits_per_query"] =
      static_cast<double>(found) / (static_cast<double>(state.iterations()) * kQueries);
}
BENCHMARK(BM_OverlapSphere)->Unit(benchmark::kMillisecond);

// Runs the same queries as BM_OverlapSphere but keeps only "LandTag" volumes, so the gap between
// the two shows what the tag filter costs or saves.
void BM_OverlapSphereTagged(benchmark::State& state) {
  Field field;
  size_t found = 0;
  for (auto _ : state) {
    for (const Vec3& c : field.centres)
      found += field.world.OverlapSphere(c, kRadius, "LandTag").size();
    benchmark::DoNotOptimize(found);
  }
  state.counters["per_query"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kQueries,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_OverlapSphereTagged)->Unit(benchmark::kMillisecond);

// A busy street: every tenth volume walks, so every query checks where the 50 walkers are.
void BM_OverlapSphereAmongWalkers(benchmark::State& state) {
  Field field;
  std::vector<Transform*> walkers;
  for (size_t i = 0; i < field.scene.objects().size(); i += 10)
    walkers.push_back(&field.scene.objects()[i]->transform());
  // A few frames of small steps get the walkers treated as moving volumes before timing starts.
  for (int f = 0; f < 3; ++f) {
    for (Transform* w : walkers)
      w->SetLocalPosition(WithZ(w->localPosition(), w->localPosition().z + 0.01f));
    field.scene.Frame(1 / 60.f);
  }
  size_t found = 0;
  for (auto _ : state) {
    for (size_t q = 0; q < field.centres.size(); ++q) {
      // One walker moves before each query, in turn, so no query can rely on positions worked out
      // for the one before. With 50 walkers each takes 10,000 / 50 = 200 steps of 0.01, drifting 2
      // units along x per iteration without being put back. No scene frame runs in the loop, so
      // the time covers only the moves and the queries.
      Transform& w = *walkers[q % walkers.size()];
      w.SetLocalPosition(WithX(w.localPosition(), w.localPosition().x + 0.01f));
      found += field.world.OverlapSphere(field.centres[q], kRadius).size();
    }
    benchmark::DoNotOptimize(found);
  }
  state.counters["per_query"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kQueries,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_OverlapSphereAmongWalkers)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace nf
