#pragma once
// Every fixed key of the saved game with the stored form of its default (what the store would
// hold had the value been written unchanged), so that a tool or the console can answer for a
// key that was never written: "KEY_COIN_AMOUNT" -> 500, "IS_VIBRATE_KEY" -> "IS_VIBRATE_KEY".
// Saved values enrol themselves when they are made; records and key families are not listed.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/KeyValueStore.h"

class SavedCatalogue {
 public:
  using Value = nf::KeyValueStore::Value;

  // The default is computed on demand: a date's stored form depends on the time zone. `limit`
  // is the largest value an integer is read as.
  static void Add(const char* key, std::function<Value()> storedDefault,
                  std::optional<int32_t> limit = std::nullopt) {
    Entries().insert_or_assign(key, Entry{std::move(storedDefault), limit});
  }
  static std::optional<Value> DefaultOf(const std::string& key) {
    const auto it = Entries().find(key);
    if (it == Entries().end()) return std::nullopt;
    return it->second.storedDefault();
  }
  static std::optional<int32_t> LimitOf(const std::string& key) {
    const auto it = Entries().find(key);
    return it == Entries().end() ? std::nullopt : it->second.limit;
  }
  static std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    for (const auto& [key, entry] : Entries()) keys.push_back(key);
    return keys;
  }

 private:
  struct Entry {
    std::function<Value()> storedDefault;
    std::optional<int32_t> limit;
  };
  static std::map<std::string, Entry>& Entries() {
    static std::map<std::string, Entry> entries;
    return entries;
  }
};
