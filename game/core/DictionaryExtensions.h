#pragma once
// Lookups that fall back to a default instead of failing.
#include <map>

struct DictionaryExtensions {
  // The entry for the key; the default when there is no dictionary or no such entry.
  template <typename K, typename V>
  static V GetValueOrDefault(const std::map<K, V>* dict, const K& key, const V& def) {
    if (!dict) return def;
    const auto it = dict->find(key);
    return it == dict->end() ? def : it->second;
  }
};
