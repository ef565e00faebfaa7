#pragma once
// Every fixed key of the saved game with the stored form of its default (what the store would
// hold had the value been written unchanged), so that a tool or the console can answer for a
// key that was never written: "KEY_COIN_AMOUNT" -> 500, "IS_VIBRATE_KEY" -> "IS_VIBRATE_KEY".
// Saved values enrol themselves when they are made; records and key families are not listed.
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/storage/KeyValueStore.h"

class SavedCatalogue {
 public:
  using Value = nf::KeyValueStore::Value;

  // The default is computed on demand: a date's stored form depends on the time zone.
  static void Add(const char* key, std::function<Value()> storedDefault) {
    Entries().insert_or_assign(key, std::move(storedDefault));
  }
  static std::optional<Value> DefaultOf(const std::string& key) {
    const auto it = Entries().find(key);
    if (it == Entries().end()) return std::nullopt;
    return it->second();
  }

 private:
  static std::map<std::string, std::function<Value()>>& Entries() {
    static std::map<std::string, std::function<Value()>> entries;
    return entries;
  }
};
