// Flush cost of the SQLite key-value store on a real file (the flush happens at every app
// pause and quit, and at every ad time-stamp write), and the in-memory read the game makes
// every frame. The store lives in a temporary folder: NF_BENCH_DIR, else the system temp
// folder, which must be a real disk (a tmpfs makes fsync free and the numbers meaningless).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/SqliteKeyValueStore.h"

namespace nf {
namespace {

class BenchDir {
 public:
  BenchDir() {
    const char* base = getenv("NF_BENCH_DIR");
    std::string pattern =
        (base ? std::filesystem::path(base) : std::filesystem::temp_directory_path()) /
        "nf-bench-storage-XXXXXX";
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~BenchDir() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

// A save of realistic shape: goods counters and levels as integers, field / land / stall
// records as the 344-character Base64 text of a 256-byte MS-NRBF buffer.
std::string Key(int i) { return "KEY_" + std::to_string(i); }
std::string Record(int i, int64_t round) {
  std::string s(344, 'A');
  std::string tag = std::to_string(i) + "/" + std::to_string(round);
  std::copy(tag.begin(), tag.end(), s.begin() + 20);
  s[342] = s[343] = '=';
  return s;
}

void Fill(KeyValueStore& store, int keys, int strings, int64_t round) {
  for (int i = 0; i < keys; ++i) {
    if (i < strings)
      store.SetString(Key(i), Record(i, round));
    else
      store.SetInt(Key(i), static_cast<int32_t>(round * 1000 + i));
  }
}

void ReportPercentiles(benchmark::State& state, std::vector<double>& us) {
  if (us.empty()) return;
  std::sort(us.begin(), us.end());
  auto at = [&](double q) {
    return us[static_cast<size_t>(q * static_cast<double>(us.size() - 1))];
  };
  state.counters["median_us"] = at(0.5);
  state.counters["p90_us"] = at(0.9);
  state.counters["p99_us"] = at(0.99);
  state.counters["max_us"] = us.back();
}

// Changes `changed` keys (the first `strings` of them record strings) of a store that holds
// 600 entries, then times the Flush alone.
void FlushChangedKeys(benchmark::State& state, int changed, int strings) {
  Log::SetQuiet(true);
  BenchDir dir;
  auto store = SqliteKeyValueStore::Open(dir.Path());
  if (!store) {
    state.SkipWithError("cannot open the store");
    return;
  }
  Fill(*store, 600, strings, 0);
  store->Flush();
  std::vector<double> us;
  int64_t round = 1;
  for (auto _ : state) {
    Fill(*store, changed, strings, round++);
    auto start = std::chrono::steady_clock::now();
    bool ok = store->Flush();
    auto end = std::chrono::steady_clock::now();
    if (!ok) {
      state.SkipWithError("flush failed");
      break;
    }
    double seconds = std::chrono::duration<double>(end - start).count();
    state.SetIterationTime(seconds);
    us.push_back(seconds * 1e6);
  }
  state.SetItemsProcessed(state.iterations() * changed);
  ReportPercentiles(state, us);
}

void BM_SqliteFlush200ChangedInts(benchmark::State& state) { FlushChangedKeys(state, 200, 0); }
void BM_SqliteFlush200ChangedMixed(benchmark::State& state) { FlushChangedKeys(state, 200, 50); }

void BM_SqliteFlushNothingChanged(benchmark::State& state) {
  Log::SetQuiet(true);
  BenchDir dir;
  auto store = SqliteKeyValueStore::Open(dir.Path());
  Fill(*store, 600, 50, 0);
  store->Flush();
  for (auto _ : state) benchmark::DoNotOptimize(store->Flush());
}

// The read the game makes every frame (goods counts): a lookup in memory.
void BM_GetInt(benchmark::State& state) {
  MemoryKeyValueStore store;
  Fill(store, 600, 50, 0);
  const std::string key = Key(300);
  for (auto _ : state) benchmark::DoNotOptimize(store.GetInt(key, 0));
}

BENCHMARK(BM_SqliteFlush200ChangedInts)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(2000);
BENCHMARK(BM_SqliteFlush200ChangedMixed)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(2000);
BENCHMARK(BM_SqliteFlushNothingChanged);
BENCHMARK(BM_GetInt);

}  // namespace
}  // namespace nf

BENCHMARK_MAIN();
