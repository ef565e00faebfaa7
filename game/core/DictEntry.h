#pragma once
// One entry of a cached dictionary setting, read and written like a value of its own
// (0 or the given default when absent). Like the dictionary, it reaches the store at Save().
#include <string>

#include "game/core/CachedSetting.h"
#include "game/core/DictionaryExtensions.h"

template <typename K, typename V>
class DictEntry {
 public:
  DictEntry(CachedSetting<Dictionary<K, V>>& dict, K entry, V def = V{})
      : dict_(dict), entry_(std::move(entry)), default_(def) {}
  DictEntry(const DictEntry&) = delete;

  operator V() const {
    return DictionaryExtensions::GetValueOrDefault(&dict_.Get(), entry_, default_);
  }
  DictEntry& operator=(V value) {
    Dictionary<K, V> next = dict_.Get();
    next.Set(entry_, value);
    dict_ = std::move(next);
    return *this;
  }

 private:
  CachedSetting<Dictionary<K, V>>& dict_;
  K entry_;
  V default_;
};
