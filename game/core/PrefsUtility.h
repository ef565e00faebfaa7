#pragma once
// How a value of each type is written into the device store, and the record serialiser.
// Save/Load cover 32-bit integers, floats, text, decimal numbers (as double), date-times and
// booleans; Load returns the default exactly when the key is absent.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/storage/KeyValueStore.h"
#include "game/core/Base64.h"
#include "game/core/DateTime.h"
#include "game/core/NrbfGraph.h"
#include "game/core/RecordCodec.h"

class PrefsUtility {
 public:
  // The store every saved value lives in; set once at start-up (tests install their own).
  static void SetStore(std::shared_ptr<nf::KeyValueStore> store);
  static nf::KeyValueStore& Store();

  // --- Encodings of single values ---
  // A boolean is the key's own text when true and the empty string when false.
  static std::string EncodeBool(const std::string& key, bool value) { return value ? key : ""; }
  // Decimal numbers: the shortest text that reads back as the same double, "." as separator.
  static std::string EncodeDecimal(double value);
  static std::optional<double> DecodeDecimal(std::string_view text);
  // Date-times: the binary date form as a signed decimal integer.
  static std::string EncodeDate(const DateTime& value);
  static std::optional<DateTime> DecodeDate(std::string_view text);
  // The binary date form as base-2 digits: no leading zeros, all 64 for a negative value.
  static std::string EncodeBase2(int64_t value);
  static std::optional<int64_t> DecodeBase2(std::string_view text);

  // The guarded read of a saved integer: absent -> the default; an integer outside [min, max]
  // -> the nearest end; text holding a whole number or a finite float -> that number, brought
  // into range; anything else -> the default. Every replacement writes one log line naming the
  // key, what is stored and what is used (once while the stored value stays the same).
  static int32_t LoadInt(const std::string& key, int32_t def, int32_t min, int32_t max);
  // The log line of a replaced saved value (deduplicated as above); `member` names the field
  // of a record, empty for a plain value.
  static void ReportReplaced(const std::string& key, const std::string& member,
                             const std::string& stored, const std::string& used);

  template <typename T>
  static void Save(const std::string& key, const T& value);
  template <typename T>
  requires(!std::is_array_v<T>) static T Load(const std::string& key, const T& def);
  static std::string Load(const std::string& key, const std::string& def);

  // --- Records and containers: an MS-NRBF stream, zero-padded to its buffer, in Base64 ---
  template <typename T>
  static std::string Serialize(const T& object) {
    if constexpr (requires { RecordCodec::EncodeText(object); })
      return RecordCodec::EncodeText(object);
    else
      return Base64Of(RecordCodec::Encode(object));
  }
  // Empty, with the reason in `error` when given, unless the text holds a T.
  template <typename T>
  static std::optional<T> Deserialize(std::string_view text, std::string* error = nullptr) {
    std::string reason = "not Base64";
    T out{};
    if constexpr (requires { RecordCodec::DecodeText(text, out); })
      if (RecordCodec::DecodeText(text, out)) return out;
    if (const std::optional<std::vector<uint8_t>> bytes = Base64::Decode(text)) {
      if constexpr (requires { RecordCodec::DecodeFrame(*bytes, out); })
        if (RecordCodec::DecodeFrame(*bytes, out)) return out;
      const std::optional<NrbfGraph> graph = ParseStream(*bytes, reason);
      if (graph && RecordCodec::Decode(*graph, out, reason)) return out;
    }
    if (error) *error = reason;
    return std::nullopt;
  }
  // The stored object, or empty when the key is absent or empty. A value that cannot be read
  // (only an outside edit makes one) counts as absent, with one log line; its text is kept
  // under UnreadableKey(key) so that the default written over it later loses nothing.
  // `unreadable`, when given, tells the caller which of the two it was.
  template <typename T>
  static std::optional<T> LoadObject(const std::string& key, bool* unreadable = nullptr) {
    if (unreadable) *unreadable = false;
    const auto* text = StoredString(key);
    if (!text || text->empty()) return std::nullopt;
    std::string error;
    std::optional<T> object = Deserialize<T>(*text, &error);
    if (!object) {
      KeepUnreadable(key, *text, error);
      if (unreadable) *unreadable = true;
    }
    return object;
  }
  // "KEY#unreadable": where a value that could not be read is kept.
  static std::string UnreadableKey(const std::string& key) { return key + "#unreadable"; }
  template <typename T>
  static void SaveObject(const std::string& key, const T& object) {
    Store().SetString(key, Serialize(object));
  }

  template <typename T>
  static void SaveList(const std::string& key, const std::vector<T>& list) {
    SaveObject(key, list);
  }
  template <typename K, typename V>
  static void SaveDict(const std::string& key, const Dictionary<K, V>& dict) {
    SaveObject(key, dict);
  }
  template <typename T>
  static std::vector<T> LoadList(const std::string& key) {
    return LoadObject<std::vector<T>>(key).value_or(std::vector<T>{});
  }
  template <typename K, typename V>
  static Dictionary<K, V> LoadDict(const std::string& key) {
    return LoadObject<Dictionary<K, V>>(key).value_or(Dictionary<K, V>{});
  }

 private:
  static std::string Base64Of(std::vector<uint8_t> stream);
  static std::optional<NrbfGraph> ParseStream(std::span<const uint8_t> bytes, std::string& error);
  static void ReportUnreadable(const std::string& key, const std::string& reason);
  static void KeepUnreadable(const std::string& key, const std::string& text,
                             const std::string& reason);
  // The string entry under the key; nullptr when absent or of another type.
  static const std::string* StoredString(const std::string& key);
  template <typename T>
  static T DecodedOr(const std::string& key, const std::optional<T>& value, const T& def) {
    if (!value) ReportUnreadable(key, "not in its encoding");
    return value.value_or(def);
  }
};

template <typename T>
void PrefsUtility::Save(const std::string& key, const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    Store().SetString(key, EncodeBool(key, value));
  } else if constexpr (std::is_same_v<T, int32_t>) {
    Store().SetInt(key, value);
  } else if constexpr (std::is_same_v<T, float>) {
    Store().SetFloat(key, value);
  } else if constexpr (std::is_same_v<T, double>) {
    Store().SetString(key, EncodeDecimal(value));
  } else if constexpr (std::is_same_v<T, DateTime>) {
    Store().SetString(key, EncodeDate(value));
  } else {
    static_assert(std::is_convertible_v<const T&, std::string_view>, "no encoding for this type");
    Store().SetString(key, std::string(std::string_view(value)));
  }
}

template <typename T>
requires(!std::is_array_v<T>) T PrefsUtility::Load(const std::string& key, const T& def) {
  if (!Store().HasKey(key)) return def;
  if constexpr (std::is_same_v<T, bool>) {
    return !Store().GetString(key).empty();
  } else if constexpr (std::is_same_v<T, int32_t>) {
    return Store().GetInt(key, def);
  } else if constexpr (std::is_same_v<T, float>) {
    return Store().GetFloat(key, def);
  } else if constexpr (std::is_same_v<T, double>) {
    return DecodedOr(key, DecodeDecimal(Store().GetString(key)), def);
  } else {
    static_assert(std::is_same_v<T, DateTime>, "no encoding for this type");
    return DecodedOr(key, DecodeDate(Store().GetString(key)), def);
  }
}
