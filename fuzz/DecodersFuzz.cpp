// Arbitrary text into every decoder of saved values: each must return a value or an error,
// never crash, hang or read out of bounds. Decoded records must encode and decode back alike.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "game/core/Base64.h"
#include "game/core/NrbfReader.h"
#include "game/core/PrefsUtility.h"

namespace {

template <typename T>
void RoundTrip(std::string_view text) {
  const auto object = PrefsUtility::Deserialize<T>(text);
  if (object && PrefsUtility::Deserialize<T>(PrefsUtility::Serialize(*object)) != object) abort();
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
  return 0;
}
