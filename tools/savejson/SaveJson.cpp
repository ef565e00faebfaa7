/*
 * Turns stored game values into JSON and back. Export writes each entry raw with its type and adds
 * a decoded form for records and dates; Import reads only the raw part and replaces the whole
 * store. Shown and FromShown handle a single entry, and there the decoded form itself is edited,
 * so they go through Decode and Encode. The key decides whether a string is a date; any other
 * string is tried as Base64 around a serialized record. A null from Decode means neither, and its
 * callers then treat the string as plain text.
 */
#include "tools/savejson/SaveJson.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <set>

#include "engine/core/Utf8.h"
#include "engine/device/Clock.h"
#include "game/core/Base64.h"
#include "game/core/NrbfReader.h"
#include "game/core/PrefsUtility.h"
#include "game/core/RecordCodec.h"
#include "game/core/UserData.h"

namespace {

using nlohmann::json;

// Text the JSON library can carry as it is (valid UTF-8); other bytes travel as Base64.
bool IsUtf8(const std::string& s) {
  // dump() in its default strict mode throws type_error on a byte sequence that is not UTF-8. Only
  // the throw matters here; the text it makes is dropped.
  try {
    (void)json(s).dump();
    return true;
  } catch (const json::type_error&) {
    return false;
  }
}

// Indexed by the numeric value of DateTimeKind, both when printing and when parsing, so the order
// must follow that enum.
constexpr const char* kKinds[] = {"Unspecified", "Utc", "Local"};

// The fraction is the count of ticks within the second, padded to seven digits: 1234 ticks print
// as .0001234. DateFromJson reads the same layout back, so the two formats must change together.
json DateJson(const DateTime& d) {
  const nf::Clock::Civil c = nf::Clock::CivilFromTicks(d.Ticks());
  char text[40];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%07lld", c.year, c.month, c.day,
                c.hour, c.minute, c.second, static_cast<long long>(c.subSecondTicks));
  return {{"date", text}, {"kind", kKinds[static_cast<int>(d.Kind())]}};
}

bool IsBase2Date(const std::string& key) { return key == UserData::InteruptionTime.Key(); }

// The key alone marks a date; the text is not inspected. A new date key has to be added here, or
// its text is tried as a record instead.
bool IsDecimalDate(const std::string& key) {
  static const std::set<std::string> keys = {UserData::TimeOfPushedHouseAdButton.Key(),
                                             "KEY_BONUS_GAME", "Key_next_date_reward",
                                             "KEY_SO_PEC_SI_AL_OP_PHO"};
  return keys.count(key) != 0;
}

}  // namespace

// Date keys return before the Base64 step, so a date that fails to parse gives null and is never
// tried as a record.
json SaveJson::Decode(const std::string& key, const std::string& text) {
  if (IsBase2Date(key)) {
    const auto binary = PrefsUtility::DecodeBase2(text);
    const auto date = binary ? DateTime::FromBinary(*binary) : std::nullopt;
    return date ? DateJson(*date) : json();
  }
  if (IsDecimalDate(key)) {
    const auto date = PrefsUtility::DecodeDate(text);
    return date ? DateJson(*date) : json();
  }
  const auto bytes = Base64::Decode(text);
  std::string error;
  // Text that is not Base64, decodes to no bytes or holds no readable graph ends as null here. The
  // reason left in error is not passed on, since for plain text this is the normal outcome.
  const auto graph = bytes && !bytes->empty() ? NrbfReader::Read(*bytes, error) : std::nullopt;
  if (!graph) return json();
  FieldData field;
  LandData land;
  StoreData stall;
  Dictionary<std::string, int32_t> dict;
  std::vector<int32_t> ints;
  std::vector<std::string> texts;
  // The graph does not say up front which record it is, so each decoder is tried in turn and the
  // first to accept it wins. A refusal just moves on to the next.
  if (RecordCodec::Decode(*graph, field, error))
    return {{"record", "FieldData"},
            {"fieldStatus", field.fieldStatus},
            {"landAmount", field.landAmount},
            {"currentPrice", field.currentPrice}};
  if (RecordCodec::Decode(*graph, land, error))
    return {{"record", "LandData"},
            {"landId", land.landId},
            {"landStatus", static_cast<int32_t>(land.landStatus)},
            {"seedType", static_cast<int32_t>(land.seedType)},
            {"seedTypeName", FieldTypeName(land.seedType)}};
  if (RecordCodec::Decode(*graph, stall, error))
    return {{"record", "StoreData"},          {"storeStatus", stall.storeStatus},
            {"storeLevel", stall.storeLevel}, {"currentPrice", stall.currentPrice},
            {"coinGet", stall.coinGet},       {"coinCount", stall.coinCount},
            {"speedLevel", stall.speedLevel}};
  if (RecordCodec::Decode(*graph, dict, error)) {
    // In their order: the order they were added in, which the saved form keeps.
    json entries = json::array();
    for (const auto& [key, value] : dict)
      entries.push_back({{"key", nf::EscapeInvalidUtf8(key)}, {"value", value}});
    return {{"record", "Dictionary"}, {"entries", entries}};
  }
  if (RecordCodec::Decode(*graph, ints, error)) return {{"record", "List"}, {"items", ints}};
  if (RecordCodec::Decode(*graph, texts, error)) return {{"record", "List"}, {"items", texts}};
  // A readable graph of some other class is shown by name only. RecordFromJson has no branch for
  // "unknown", so this form cannot be given back to Encode.
  return {{"record", "unknown"},
          {"rootClass", graph->Root()->name},
          {"library", graph->Root()->library}};
}

namespace {

// The inverse of DateJson. Anything but an exact date and a known kind gives nothing.
std::optional<DateTime> DateFromJson(const json& v) {
  if (!v.is_object() || !v.contains("date") || !v["date"].is_string()) return std::nullopt;
  const std::string text = v["date"].get<std::string>();
  nf::Clock::Civil c;
  long long fraction = 0;
  int used = 0;
  // %n stores how many characters were read and is not counted in the result, hence 7 and not 8.
  // Comparing it with the length refuses trailing text, such as a "Z" after the fraction.
  if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d.%7lld%n", &c.year, &c.month, &c.day,
                  &c.hour, &c.minute, &c.second, &fraction, &used) != 7 ||
      static_cast<size_t>(used) != text.size() || c.month < 1 || c.month > 12 || c.day < 1 ||
      c.day > 31 || c.hour > 23 || c.minute > 59 || c.second > 59 || fraction < 0)
    return std::nullopt;
  c.subSecondTicks = fraction;
  const int64_t ticks = nf::Clock::TicksFromCivil(c);
  if (nf::Clock::CivilFromTicks(ticks) != c) return std::nullopt;  // 31 February and the like
  // A missing kind becomes the empty string, matches none of the three names and is refused rather
  // than taken as Unspecified.
  const std::string kind = v.value("kind", "");
  for (int k = 0; k < 3; ++k)
    if (kind == kKinds[k]) return DateTime(ticks, static_cast<DateTimeKind>(k));
  return std::nullopt;
}

// Takes whole numbers within 32 bits only: 2147483647 passes, while 2147483648 and 1.0 do not. On
// false, out keeps its value.
bool Int32Of(const json& v, int32_t& out) {
  if (!v.is_number_integer()) return false;
  // The library keeps unsigned and signed integers apart, so each is compared in its own type.
  // Read as int64_t, 18446744073709551615 would turn into -1 and pass.
  if (v.is_number_unsigned() ? v.get<uint64_t>() > std::numeric_limits<int32_t>::max()
                             : v.get<int64_t>() < std::numeric_limits<int32_t>::min() ||
                                   v.get<int64_t>() > std::numeric_limits<int32_t>::max())
    return false;
  out = v.get<int32_t>();
  return true;
}

bool Int32Member(const json& v, const char* name, int32_t& out) {
  return v.contains(name) && Int32Of(v[name], out);
}

// Builds the record named by "record" and serializes it. Every member is required, so a partial
// record is refused instead of being filled with defaults; members not asked for are ignored.
std::optional<std::string> RecordFromJson(const json& v) {
  const std::string kind = v.value("record", "");
  if (kind == "FieldData") {
    FieldData r;
    if (Int32Member(v, "fieldStatus", r.fieldStatus) &&
        Int32Member(v, "landAmount", r.landAmount) &&
        Int32Member(v, "currentPrice", r.currentPrice))
      return PrefsUtility::Serialize(r);
  } else if (kind == "LandData") {
    LandData r;
    int32_t status = 0, seed = 0;
    if (Int32Member(v, "landId", r.landId) && Int32Member(v, "landStatus", status) &&
        Int32Member(v, "seedType", seed)) {
      // Both enums travel as their numbers. The seedTypeName that Decode adds is for the reader
      // and is not looked at here, so changing the name alone has no effect.
      r.landStatus = static_cast<LandStatus>(status);
      r.seedType = static_cast<FieldType>(seed);
      return PrefsUtility::Serialize(r);
    }
  } else if (kind == "StoreData") {
    StoreData r;
    if (Int32Member(v, "storeStatus", r.storeStatus) &&
        Int32Member(v, "storeLevel", r.storeLevel) &&
        Int32Member(v, "currentPrice", r.currentPrice) && Int32Member(v, "coinGet", r.coinGet) &&
        Int32Member(v, "coinCount", r.coinCount) && Int32Member(v, "speedLevel", r.speedLevel))
      return PrefsUtility::Serialize(r);
  } else if (kind == "Dictionary" && v.contains("entries") && v["entries"].is_array()) {
    Dictionary<std::string, int32_t> dict;
    // Entries are set in array order, which keeps the saved order. A key that Find already knows
    // refuses the whole dictionary, because a second Set would leave it unclear which value was
    // meant.
    for (const json& entry : v["entries"]) {
      int32_t value = 0;
      if (!entry.is_object() || !entry.contains("key") || !entry["key"].is_string() ||
          !Int32Member(entry, "value", value) || dict.Find(entry["key"].get<std::string>()))
        return std::nullopt;
      dict.Set(entry["key"].get<std::string>(), value);
    }
    return PrefsUtility::Serialize(dict);
  } else if (kind == "List" && v.contains("items") && v["items"].is_array()) {
    const json& items = v["items"];
    // A list holds either strings or 32-bit integers. [1, "a"] fails this test, then stops at "a"
    // in the loop below and is refused.
    if (std::all_of(items.begin(), items.end(), [](const json& i) { return i.is_string(); }))
      return PrefsUtility::Serialize(items.get<std::vector<std::string>>());
    std::vector<int32_t> ints;
    for (const json& item : items)
      if (!Int32Of(item, ints.emplace_back())) return std::nullopt;
    return PrefsUtility::Serialize(ints);
  }
  return std::nullopt;
}

// JSON has no literal for NaN or the infinities, and the library would write them as null. They
// travel as words that FloatFromJson knows.
json FloatJson(float v) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
  return v;
}

// Any JSON number will do, so 3 is read as 3.0. Of the strings, just the three words FloatJson
// writes are accepted, in that exact spelling.
bool FloatFromJson(const json& v, float& out) {
  if (v.is_number()) {
    out = v.get<float>();
    return true;
  }
  if (!v.is_string()) return false;
  const std::string s = v.get<std::string>();
  if (s == "NaN")
    out = std::numeric_limits<float>::quiet_NaN();
  else if (s == "Infinity")
    out = std::numeric_limits<float>::infinity();
  else if (s == "-Infinity")
    out = -std::numeric_limits<float>::infinity();
  else
    return false;
  return true;
}

}  // namespace

std::optional<std::string> SaveJson::Encode(const std::string& key, const json& decoded,
                                            std::string& error) {
  // The date test comes first, so a record given for a date key is refused with the date example
  // rather than stored under it.
  if (IsBase2Date(key) || IsDecimalDate(key)) {
    const auto date = DateFromJson(decoded);
    if (date)
      return IsBase2Date(key) ? PrefsUtility::EncodeBase2(date->ToBinary())
                              : PrefsUtility::EncodeDate(*date);
    error = "\"" + key +
            "\" takes a date such as {\"date\": \"2026-06-01T10:00:00.0000000\", "
            "\"kind\": \"Local\"}";
    return std::nullopt;
  }
  if (decoded.is_object() && decoded.contains("record")) {
    if (auto text = RecordFromJson(decoded)) return text;
    error =
        "not a record as get prints one (FieldData, LandData, StoreData, Dictionary or List "
        "with every member a 32-bit integer)";
    return std::nullopt;
  }
  error = "not a record or a date";
  return std::nullopt;
}

json SaveJson::Shown(const std::string& key, const nf::KeyValueStore::Value& value) {
  if (const auto* i = std::get_if<int32_t>(&value)) return *i;
  if (const auto* f = std::get_if<float>(&value)) return FloatJson(*f);
  const std::string& text = std::get<std::string>(value);
  // Null is the sign that the string is neither a record nor a date; it is then shown as text with
  // its invalid bytes escaped.
  if (json decoded = Decode(key, text); !decoded.is_null()) return decoded;
  return nf::EscapeInvalidUtf8(text);
}

std::optional<nf::KeyValueStore::Value> SaveJson::FromShown(const std::string& key,
                                                            const json& shown,
                                                            const nf::KeyValueStore::Value* current,
                                                            std::string& error) {
  int32_t i = 0;
  float f = 0;
  // With a current value its type wins: 3 given for a float entry is stored as 3.0. Without one, 3
  // becomes an int and 3.5 a float. is_number is also true for integers, so isInt must be tested
  // before isFloat.
  const bool isInt =
      current ? std::holds_alternative<int32_t>(*current) : shown.is_number_integer();
  const bool isFloat = current ? std::holds_alternative<float>(*current) : shown.is_number();
  if (isInt) {
    if (Int32Of(shown, i)) return i;
    error = "\"" + key + "\" holds a 32-bit integer (-2147483648 to 2147483647)";
    return std::nullopt;
  }
  if (isFloat) {
    if (FloatFromJson(shown, f)) return f;
    error = "\"" + key + "\" holds a number";
    return std::nullopt;
  }
  const auto* text = current ? std::get_if<std::string>(current) : nullptr;
  // Once the key is a date key, the current text decodes or the JSON calls itself a record, only
  // the decoded form is accepted. This keeps a plain string from replacing a record by mistake.
  const bool encoded = IsBase2Date(key) || IsDecimalDate(key) ||
                       (text && !Decode(key, *text).is_null()) ||
                       (shown.is_object() && shown.contains("record"));
  if (encoded) {
    auto stored = Encode(key, shown, error);
    if (!stored) return std::nullopt;
    return *stored;
  }
  if (shown.is_string()) return shown.get<std::string>();
  error = "\"" + key + "\" holds text: give it as it is or as a JSON string";
  return std::nullopt;
}

json SaveJson::Export(const nf::KeyValueStore& store) {
  json entries = json::object();
  for (const auto& [key, value] : store.Entries()) {
    json entry;
    if (const auto* i = std::get_if<int32_t>(&value)) {
      entry = {{"type", "int"}, {"value", *i}};
    } else if (const auto* f = std::get_if<float>(&value)) {
      entry = {{"type", "float"}, {"value", FloatJson(*f)}};
    } else {
      const std::string& s = std::get<std::string>(value);
      const auto bytes = std::span(reinterpret_cast<const uint8_t*>(s.data()), s.size());
      // The raw string is what Import restores, so it must survive byte for byte. Bytes that are
      // not UTF-8 go under "base64" instead of "value", and Import tells the two apart by which
      // one is there.
      entry = IsUtf8(s) ? json{{"type", "string"}, {"value", s}}
                        : json{{"type", "string"}, {"base64", Base64::Encode(bytes)}};
      // An extra for the reader: Import never looks at "decoded", so editing it there changes
      // nothing in the store.
      if (json decoded = Decode(key, s); !decoded.is_null()) entry["decoded"] = decoded;
    }
    entries[key] = entry;
  }
  return {{"entries", entries}};
}

bool SaveJson::Import(const json& document, nf::KeyValueStore& store, std::string& error) {
  if (!document.is_object() || !document.contains("entries") || !document["entries"].is_object()) {
    error = "the document has no \"entries\" object";
    return false;
  }
  // Every entry is parsed into this map before the store is touched, so a bad last entry costs
  // nothing.
  std::map<std::string, nf::KeyValueStore::Value> parsed;
  for (const auto& [key, entry] : document["entries"].items()) {
    const std::string type = entry.is_object() ? entry.value("type", "") : "";
    // A missing value becomes null, which fits no int, float or string branch and leaves only
    // "base64" to be tried.
    const json value = entry.is_object() ? entry.value("value", json()) : json();
    float f = 0;
    int32_t i = 0;
    if (type == "int" && Int32Of(value, i)) {
      parsed[key] = i;
    } else if (type == "float" && FloatFromJson(value, f)) {
      parsed[key] = f;
    } else if (type == "string" && value.is_string()) {
      parsed[key] = value.get<std::string>();
    } else if (type == "string" && entry.contains("base64") && entry["base64"].is_string()) {
      const auto bytes = Base64::Decode(entry["base64"].get<std::string>());
      if (!bytes) {
        error = "\"" + key + "\": bad base64";
        return false;
      }
      parsed[key] = std::string(bytes->begin(), bytes->end());
    } else {
      error = "\"" + key + "\": expected an int32, a float or a string entry";
      return false;
    }
  }
  // From here on the old entries are gone. Any new check on the document belongs above this line.
  store.DeleteAll();
  for (const auto& [key, value] : parsed) {
    if (const auto* i = std::get_if<int32_t>(&value))
      store.SetInt(key, *i);
    else if (const auto* f = std::get_if<float>(&value))
      store.SetFloat(key, *f);
    else
      store.SetString(key, std::get<std::string>(value));
  }
  // The entries have already been replaced in the store object by now; false here reports the
  // flush alone and does not bring the old ones back.
  if (!store.Flush()) {
    error = "the store could not be flushed";
    return false;
  }
  return true;
}
