/*
 * Moves single values and serialised records between the game and one installed key-value store.
 * Single values go through the Encode and Decode pairs, and a guarded integer read turns whatever
 * is stored into a number, brings it into range and reports the replacement. Records come in
 * through the header's LoadObject, which uses StoredString to fetch the text, ParseStream to parse
 * it and KeepUnreadable to copy it aside when that fails. The installed store and the memory of
 * reported values are shared state, reset together by SetStore.
 */
#include "game/core/PrefsUtility.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/CharConv.h"
#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "game/core/Base64.h"
#include "game/core/NrbfReader.h"

namespace {

std::shared_ptr<nf::KeyValueStore>& Installed() {
  // Memory until start-up installs the device store, so nothing can write into nowhere.
  static std::shared_ptr<nf::KeyValueStore> store = std::make_shared<nf::MemoryKeyValueStore>();
  return store;
}

// The whole text must be consumed: "12x" stops at the x, so `ptr != end` and the result is empty.
// Integers pass their base, doubles pass none.
template <typename T>
std::optional<T> ParseWhole(std::string_view text, auto... base) {
  T value{};
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = nf::FromChars(text.data(), end, value, base...);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

// What was last reported for each key (and record member), so that a value read every frame
// is reported once, and again only when it changes.
std::map<std::string, std::string>& Reported() {
  static std::map<std::string, std::string> reported;
  return reported;
}

// ReportReplaced also compares this text to detect a change, so the integer 5 and the text "5"
// must look different here.
std::string Describe(const nf::KeyValueStore::Value& value) {
  if (const auto* i = std::get_if<int32_t>(&value)) return std::to_string(*i);
  if (const auto* f = std::get_if<float>(&value)) {
    char buf[32];
    const auto [end, ec] = nf::ToChars(buf, buf + sizeof buf, *f);
    return "the float " + std::string(buf, ec == std::errc() ? end : buf);
  }
  return "the text \"" + nf::QuoteForLog(std::get<std::string>(value)) + "\"";
}

// The number a stored entry of any type stands for, if it stands for one.
std::optional<int64_t> NumberOf(const nf::KeyValueStore::Value& value) {
  if (const auto* i = std::get_if<int32_t>(&value)) return *i;
  if (const auto* f = std::get_if<float>(&value)) {
    if (!std::isfinite(*f)) return std::nullopt;
    // The bounds lie just inside the int64_t range (about 9.22e18), because casting a larger float
    // would be undefined.
    const double clamped = std::clamp<double>(*f, -9.2e18, 9.2e18);
    return static_cast<int64_t>(std::nearbyint(clamped));
  }
  const auto& text = std::get<std::string>(value);
  return ParseWhole<int64_t>(text, 10);
}

}  // namespace

void PrefsUtility::SetStore(std::shared_ptr<nf::KeyValueStore> store) {
  Installed() = std::move(store);
  // Without this, a new store holding the same bad value under the same key would go unreported.
  Reported().clear();
}

int32_t PrefsUtility::LoadInt(const std::string& key, int32_t def, int32_t min, int32_t max) {
  const auto& entries = Store().Entries();
  const auto it = entries.find(key);
  if (it == entries.end()) return def;
  const auto* stored = std::get_if<int32_t>(&it->second);
  // Only an integer already in range returns silently. The text "7" yields 7 as well, but is
  // reported because its type differs.
  if (stored && *stored >= min && *stored <= max) return *stored;
  const std::optional<int64_t> number = NumberOf(it->second);
  // The clamp runs in 64 bits before narrowing: 5000000000 with a range of 0 to 10 gives 10
  // instead of a wrapped number. `min` must not exceed `max`, and `def` is returned unclamped.
  const int32_t used = number ? static_cast<int32_t>(std::clamp<int64_t>(*number, min, max)) : def;
  ReportReplaced(key, "", Describe(it->second), std::to_string(used));
  return used;
}

void PrefsUtility::ReportReplaced(const std::string& key, const std::string& member,
                                  const std::string& stored, const std::string& used) {
  // A new entry starts as empty text, so `stored` must not be empty or it would count as already
  // reported.
  std::string& last = Reported()[member.empty() ? key : key + "." + member];
  if (last == stored) return;
  last = stored;
  nf::Log::Write("UserData: \"" + nf::QuoteForLog(key) + "\" holds " +
                 (member.empty() ? "" : member + " ") + stored + "; " + used + " is used");
}

// The pointer leads into the store, so don't hold it across a write.
const std::string* PrefsUtility::StoredString(const std::string& key) {
  const auto& entries = Store().Entries();
  const auto it = entries.find(key);
  return it == entries.end() ? nullptr : std::get_if<std::string>(&it->second);
}

void PrefsUtility::KeepUnreadable(const std::string& key, const std::string& text,
                                  const std::string& reason) {
  const std::string aside = UnreadableKey(key);
  const std::string* kept = StoredString(aside);
  // A different unreadable text replaces the one kept before.
  if (kept && *kept == text) return;  // kept (and reported) already
  Store().SetString(aside, text);
  nf::Log::Write("PrefsUtility: the value under \"" + nf::QuoteForLog(key) + "\" cannot be read (" +
                 reason + "); it is kept under \"" + nf::QuoteForLog(aside) +
                 "\" and the default is used");
}

nf::KeyValueStore& PrefsUtility::Store() { return *Installed(); }

std::string PrefsUtility::EncodeDecimal(double value) {
  // Fixed notation needs the room: the largest doubles have 309 digits before the point.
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

// Empty both for text that is no whole number and for a number FromBinary turns down.
std::optional<DateTime> PrefsUtility::DecodeDate(std::string_view text) {
  const std::optional<int64_t> binary = ParseWhole<int64_t>(text, 10);
  return binary ? DateTime::FromBinary(*binary) : std::nullopt;
}

std::string PrefsUtility::EncodeBase2(int64_t value) {
  // Unsigned, so the shift brings in zeros and the loop ends; 6 gives "0", "10", then "110".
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

// A string literal as default lands here, since the template refuses arrays. Stored empty text is
// returned as it is, not replaced by `def`.
std::string PrefsUtility::Load(const std::string& key, const std::string& def) {
  return Store().HasKey(key) ? Store().GetString(key) : def;
}

// IntRecord builds its ready-made text with the same padding and encoding, so the two must change
// together.
std::string PrefsUtility::Base64Of(std::vector<uint8_t> stream) {
  // The whole buffer is encoded, not just the stream: readers stop at its end record.
  stream.resize(RecordCodec::PaddedSize(stream.size()), 0);
  return Base64::Encode(stream);
}

std::optional<NrbfGraph> PrefsUtility::ParseStream(std::span<const uint8_t> bytes,
                                                   std::string& error) {
  return NrbfReader::Read(bytes, error);
}

void PrefsUtility::ReportUnreadable(const std::string& key, const std::string& reason) {
  nf::Log::Write("PrefsUtility: the value under \"" + nf::QuoteForLog(key) + "\" cannot be read (" +
                 reason + "); the default is used");
}
