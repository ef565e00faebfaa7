#include "game/core/PrefsUtility.h"

#include "engine/core/CharConv.h"
#include "engine/core/Log.h"
#include "game/core/Base64.h"
#include "game/core/NrbfReader.h"

namespace {

std::shared_ptr<nf::KeyValueStore>& Installed() {
  // Memory until start-up installs the device store, so nothing can write into nowhere.
  static std::shared_ptr<nf::KeyValueStore> store = std::make_shared<nf::MemoryKeyValueStore>();
  return store;
}

template <typename T>
std::optional<T> ParseWhole(std::string_view text, auto... base) {
  T value{};
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = nf::FromChars(text.data(), end, value, base...);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

}  // namespace

void PrefsUtility::SetStore(std::shared_ptr<nf::KeyValueStore> store) {
  Installed() = std::move(store);
}

nf::KeyValueStore& PrefsUtility::Store() { return *Installed(); }

std::string PrefsUtility::EncodeDecimal(double value) {
  char buf[400];
  const auto [ptr, ec] = nf::ToCharsFixed(buf, buf + sizeof buf, value);
  return ec == std::errc() ? std::string(buf, ptr) : std::string();
}

std::optional<double> PrefsUtility::DecodeDecimal(std::string_view text) {
  return ParseWhole<double>(text);
}

std::string PrefsUtility::EncodeDate(const DateTime& value) {
  return std::to_string(value.ToBinary());
}

std::optional<DateTime> PrefsUtility::DecodeDate(std::string_view text) {
  const std::optional<int64_t> binary = ParseWhole<int64_t>(text, 10);
  return binary ? DateTime::FromBinary(*binary) : std::nullopt;
}

std::string PrefsUtility::EncodeBase2(int64_t value) {
  auto bits = static_cast<uint64_t>(value);
  if (bits == 0) return "0";
  std::string digits;
  for (; bits; bits >>= 1) digits.insert(digits.begin(), (bits & 1) ? '1' : '0');
  return digits;
}

std::optional<int64_t> PrefsUtility::DecodeBase2(std::string_view text) {
  // Parsed unsigned so that 64 digits can carry a negative value's two's complement.
  const std::optional<uint64_t> bits = ParseWhole<uint64_t>(text, 2);
  return bits ? std::optional<int64_t>(static_cast<int64_t>(*bits)) : std::nullopt;
}

std::string PrefsUtility::Load(const std::string& key, const std::string& def) {
  return Store().HasKey(key) ? Store().GetString(key) : def;
}

size_t PrefsUtility::PaddedSize(size_t streamSize) {
  size_t capacity = 256;
  while (capacity < streamSize) capacity *= 2;
  return capacity;
}

std::string PrefsUtility::Base64Of(std::vector<uint8_t> stream) {
  // The whole buffer is encoded, not just the stream: readers stop at its end record.
  stream.resize(PaddedSize(stream.size()), 0);
  return Base64::Encode(stream);
}

std::optional<NrbfGraph> PrefsUtility::ParseStream(std::string_view text, std::string& error) {
  const std::optional<std::vector<uint8_t>> bytes = Base64::Decode(text);
  if (!bytes) {
    error = "not Base64";
    return std::nullopt;
  }
  return NrbfReader::Read(*bytes, error);
}

void PrefsUtility::ReportUnreadable(const std::string& key, const std::string& reason) {
  nf::Log::Write("PrefsUtility: the value under \"" + key + "\" cannot be read (" + reason +
                 "); the default is used");
}
