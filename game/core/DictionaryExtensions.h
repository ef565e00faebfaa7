#pragma once
// Lookups that fall back to a default instead of failing.
#include "game/core/Dictionary.h"

struct DictionaryExtensions {
  // The entry for the key; the default when there is no dictionary or no such entry.
  template <typename K, typename V>
  static V GetValueOrDefault(const Dictionary<K, V>* dict, const K& key, const V& def) {
    const V* value = dict ? dict->Find(key) : nullptr;
    return value ? *value : def;
  }
};
