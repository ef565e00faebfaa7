#pragma once
// A saved game as JSON: every key with its type and value, records and time stamps also shown
// decoded (for reading only). Importing the JSON writes back exactly the entries exported.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/storage/KeyValueStore.h"

class SaveJson {
 public:
  static nlohmann::json Export(const nf::KeyValueStore& store);
  // Replaces the store's entries with the document's and flushes. On a malformed document the
  // store is left untouched and the reason is in `error`.
  static bool Import(const nlohmann::json& document, nf::KeyValueStore& store, std::string& error);

  // One stored string read as the game reads it: a record as {"record": "FieldData", ...}, a
  // time stamp as {"date": ..., "kind": ...}; null when it is neither (or cannot be decoded).
  static nlohmann::json Decode(const std::string& key, const std::string& text);
  // The stored string of what Decode gives for this key; nothing (and the reason in `error`)
  // when the JSON is not such a form.
  static std::optional<std::string> Encode(const std::string& key, const nlohmann::json& decoded,
                                           std::string& error);

  // An entry as `noodlefarm save get` shows it: a number, a text (invalid UTF-8 as \xHH) or the
  // decoded form of a record or date.
  static nlohmann::json Shown(const std::string& key, const nf::KeyValueStore::Value& value);
  // The value to store for what Shown would print. `current` (the entry or its default, if the
  // key has either) fixes the type; without it the JSON's own type decides.
  static std::optional<nf::KeyValueStore::Value> FromShown(const std::string& key,
                                                           const nlohmann::json& shown,
                                                           const nf::KeyValueStore::Value* current,
                                                           std::string& error);
};
