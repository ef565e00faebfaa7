// The costs of the save store: one record through the serialiser, Save(), and writing every
// record of a late game (60 fields, 250 lands, 13 stalls) then flushing.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/storage/SqliteKeyValueStore.h"
#include "game/core/PrefsUtility.h"
#include "game/core/UserData.h"

namespace {

// Mono's BinaryFormatter takes 7.96 us for the same round trip of an equivalent StoreData
// (serialise, Base64, deserialise; measured once on this machine): xMono is how many times
// faster ours is. Goal: 20.
constexpr double kMonoSeconds = 7.96e-6;

void BM_StoreDataEncodeDecode(benchmark::State& state) {
  const StoreData stall{1, 7, 12000, 340, 17, 6};
  for (auto _ : state) {
    auto back = PrefsUtility::Deserialize<StoreData>(PrefsUtility::Serialize(stall));
    benchmark::DoNotOptimize(back);
  }
  state.counters["xMono"] = benchmark::Counter(
      kMonoSeconds * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_StoreDataEncodeDecode);

void BM_Save(benchmark::State& state) {
  nf::Log::SetQuiet(true);
  UserData::ResetForTests();
  UserData::Install(std::make_shared<nf::MemoryKeyValueStore>());
  UserData::HighScore = 100;
  for (auto _ : state) UserData::Save();
  UserData::ResetForTests();
}
BENCHMARK(BM_Save);

void SaveLateGame() {
  for (int f = 0; f < 60; ++f) {
    const std::string fieldKey =
        std::string(FieldTypeName(static_cast<FieldType>(f % 14))) + "_" + std::to_string(f / 14);
    UserData::SaveField(fieldKey, FieldData{1, 9, 1000 * f});
    for (int l = 0; l < 4 + (f < 10 ? 1 : 0); ++l)
      UserData::SaveLand(fieldKey + "_" + std::to_string(l),
                         LandData{l, LandStatus::GrowUp, static_cast<FieldType>(f % 14)});
  }
  for (int s = 0; s < 13; ++s) UserData::SaveStore(s, StoreData{1, 5, 3000, 120, 8, 4});
}

void BM_LateGameFlushMemory(benchmark::State& state) {
  UserData::Install(std::make_shared<nf::MemoryKeyValueStore>());
  for (auto _ : state) {
    SaveLateGame();
    PrefsUtility::Store().Flush();
  }
}
BENCHMARK(BM_LateGameFlushMemory)->Unit(benchmark::kMicrosecond);

void BM_LateGameFlushSqlite(benchmark::State& state) {
  nf::Log::SetQuiet(true);
  const auto dir = std::filesystem::temp_directory_path() / "noodlefarm-core-bench";
  std::filesystem::remove_all(dir);
  std::shared_ptr<nf::KeyValueStore> store = nf::SqliteKeyValueStore::Open(dir.string());
  if (!store) {
    state.SkipWithError("cannot open an SQLite store in the temp folder");
    return;
  }
  UserData::Install(store);
  for (auto _ : state) {
    SaveLateGame();
    if (!store->Flush()) state.SkipWithError("flush failed");
  }
  UserData::Install(std::make_shared<nf::MemoryKeyValueStore>());
  store.reset();
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_LateGameFlushSqlite)->Unit(benchmark::kMillisecond);

}  // namespace
