#pragma once
// A saved game as JSON: every key with its type and value, records and time stamps also shown
// decoded (for reading only). Importing the JSON writes back exactly the entries exported.
#include <nlohmann/json.hpp>
#include <string>

#include "engine/storage/KeyValueStore.h"

class SaveJson {
 public:
  static nlohmann::json Export(const nf::KeyValueStore& store);
  // Replaces the store's entries with the document's and flushes. On a malformed document the
  // store is left untouched and the reason is in `error`.
  static bool Import(const nlohmann::json& document, nf::KeyValueStore& store, std::string& error);
};
