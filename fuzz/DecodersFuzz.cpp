// Arbitrary text into every decoder of saved values: each must return a value or an error,
// never crash, hang or read out of bounds. Decoded records must encode and decode back alike.
// The same text, stored under the game's keys, goes through the guarded read path the game
// reads its save with: clamped integers, record guards, time stamps.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "game/core/Base64.h"
#include "game/core/NrbfReader.h"
#include "game/core/PrefsUtility.h"
#include "game/core/UserData.h"

namespace {

template <typename T>
void RoundTrip(std::string_view text) {
  const auto object = PrefsUtility::Deserialize<T>(text);
  if (object && PrefsUtility::Deserialize<T>(PrefsUtility::Serialize(*object)) != object) abort();
}

// The input stored as a hand-edited save would hold it, read as the game reads it.
void GuardedReads(std::string_view text, const uint8_t* data, size_t size) {
  static const auto store = std::make_shared<nf::MemoryKeyValueStore>();
  store->DeleteAll();
  UserData::Install(store);  // also forgets what was reported
  const std::string value(text);
  for (const char* key :
       {"KEY_GameLevel", "KEY_COIN_AMOUNT", "KEY_OF_FIELD_LuaMi_0", "KEY_OF_STORE_1", "LuaMi_0_0",
        "INTERUPTION_TIME", "KEY_BONUS_GAME", "HIGH_SCORE_KEY", "IS_MUTE_BGM_KEY"})
    store->SetString(key, value);
  if (size >= 4) {
    int32_t n = 0;
    std::memcpy(&n, data, sizeof n);
    store->SetInt("KEY_FarmBarnLv", n);
  }
  const int32_t level = UserData::GameLevel;
  if (level < 1 || level > 14 || UserData::Coins < 0) abort();
  if (UserData::FarmBarnLv < 1 || UserData::FarmBarnLv > 10) abort();
  (void)UserData::LoadField("LuaMi_0");
  (void)UserData::LoadStore(1, true);
  (void)UserData::LoadLand("LuaMi_0_0", 0, FieldType::LuaMi);
  (void)UserData::LoadTimeOfKey("KEY_BONUS_GAME");
  (void)static_cast<int64_t>(UserData::InteruptionTime);
  UserData::HighScoreDict.Reset();
  (void)static_cast<int32_t>(UserData::HighScore);
  (void)static_cast<bool>(UserData::IsMuteBGM);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (nf::Log::SetQuiet(true), true);
  (void)quiet;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // Text as stored: Base64 of a stream.
  RoundTrip<FieldData>(text);
  RoundTrip<LandData>(text);
  RoundTrip<StoreData>(text);
  RoundTrip<Dictionary<std::string, int32_t>>(text);
  RoundTrip<std::vector<int32_t>>(text);
  RoundTrip<std::vector<std::string>>(text);
  // The raw bytes as a stream, so the fuzzer need not learn Base64 to reach the reader.
  std::string error;
  (void)NrbfReader::Read({data, size}, error);
  RoundTrip<FieldData>(Base64::Encode({data, size}));
  RoundTrip<Dictionary<std::string, int32_t>>(Base64::Encode({data, size}));
  // Time stamps and numbers.
  if (const auto date = PrefsUtility::DecodeDate(text)) (void)date->ToBinary();
  (void)PrefsUtility::DecodeBase2(text);
  (void)PrefsUtility::DecodeDecimal(text);
  GuardedReads(text, data, size);
  return 0;
}
