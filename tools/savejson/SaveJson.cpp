#include "tools/savejson/SaveJson.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <set>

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
  try {
    (void)json(s).dump();
    return true;
  } catch (const json::type_error&) {
    return false;
  }
}

json DateJson(const DateTime& d) {
  const nf::Clock::Civil c = nf::Clock::CivilFromTicks(d.Ticks());
  char text[40];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%07lld", c.year, c.month, c.day,
                c.hour, c.minute, c.second, static_cast<long long>(c.subSecondTicks));
  static const char* kinds[] = {"Unspecified", "Utc", "Local"};
  return {{"date", text}, {"kind", kinds[static_cast<int>(d.Kind())]}};
}

json Decoded(const std::string& key, const std::string& text) {
  if (key == UserData::InteruptionTime.Key()) {
    const auto binary = PrefsUtility::DecodeBase2(text);
    const auto date = binary ? DateTime::FromBinary(*binary) : std::nullopt;
    return date ? DateJson(*date) : json();
  }
  static const std::set<std::string> decimalDates = {UserData::TimeOfPushedHouseAdButton.Key(),
                                                     "KEY_BONUS_GAME", "Key_next_date_reward",
                                                     "KEY_SO_PEC_SI_AL_OP_PHO"};
  if (decimalDates.count(key)) {
    const auto date = PrefsUtility::DecodeDate(text);
    return date ? DateJson(*date) : json();
  }
  const auto bytes = Base64::Decode(text);
  std::string error;
  const auto graph = bytes && !bytes->empty() ? NrbfReader::Read(*bytes, error) : std::nullopt;
  if (!graph) return json();
  FieldData field;
  LandData land;
  StoreData stall;
  std::map<std::string, int32_t> dict;
  std::vector<int32_t> ints;
  std::vector<std::string> texts;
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
  if (RecordCodec::Decode(*graph, dict, error))
    return {{"record", "Dictionary"}, {"entries", dict}};
  if (RecordCodec::Decode(*graph, ints, error)) return {{"record", "List"}, {"items", ints}};
  if (RecordCodec::Decode(*graph, texts, error)) return {{"record", "List"}, {"items", texts}};
  return {{"record", "unknown"},
          {"rootClass", graph->Root()->name},
          {"library", graph->Root()->library}};
}

json FloatJson(float v) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
  return v;
}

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
      entry = IsUtf8(s) ? json{{"type", "string"}, {"value", s}}
                        : json{{"type", "string"}, {"base64", Base64::Encode(bytes)}};
      if (json decoded = Decoded(key, s); !decoded.is_null()) entry["decoded"] = decoded;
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
  std::map<std::string, nf::KeyValueStore::Value> parsed;
  for (const auto& [key, entry] : document["entries"].items()) {
    const std::string type = entry.is_object() ? entry.value("type", "") : "";
    const json value = entry.is_object() ? entry.value("value", json()) : json();
    float f = 0;
    if (type == "int" && value.is_number_integer() &&
        value.get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
        value.get<int64_t>() <= std::numeric_limits<int32_t>::max()) {
      parsed[key] = value.get<int32_t>();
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
  store.DeleteAll();
  for (const auto& [key, value] : parsed) {
    if (const auto* i = std::get_if<int32_t>(&value))
      store.SetInt(key, *i);
    else if (const auto* f = std::get_if<float>(&value))
      store.SetFloat(key, *f);
    else
      store.SetString(key, std::get<std::string>(value));
  }
  if (!store.Flush()) {
    error = "the store could not be flushed";
    return false;
  }
  return true;
}
