#pragma once
// A setting kept in memory: the first read loads it from its key (an absent key keeps the
// starting value), later reads return the copy in memory. Writes change only the copy; Save()
// writes it back. A write also counts as the first read, so a setting written before it was
// ever read is not replaced by the stored value (nor lost at the next save).
#include <utility>

#include "game/core/ChangeEvent.h"
#include "game/core/Dictionary.h"
#include "game/core/PrefsUtility.h"
#include "game/core/SavedCatalogue.h"

template <typename T>
constexpr bool IsDictionary = false;
template <typename K, typename V>
constexpr bool IsDictionary<Dictionary<K, V>> = true;

template <typename T>
class CachedSetting {
 public:
  CachedSetting(const char* key, T initial, ChangeEvent<T>* onChange = nullptr)
      : key_(key), initial_(initial), value_(std::move(initial)), onChange_(onChange) {
    SavedCatalogue::Add(key, [this]() -> SavedCatalogue::Value { return StoredForm(initial_); });
  }
  CachedSetting(const CachedSetting&) = delete;

  const T& Get() {
    if (!initialised_) {
      value_ = Read();
      initialised_ = true;
    }
    return value_;
  }
  operator const T&() { return Get(); }

  CachedSetting& operator=(T value) {
    value_ = std::move(value);
    initialised_ = true;
    if (onChange_) onChange_->Raise(value_);
    return *this;
  }

  // Writes the value (loading it first if it was never read).
  void Save() {
    const T& value = Get();
    if constexpr (IsDict) {
      PrefsUtility::SaveDict(key_, value);
    } else {
      PrefsUtility::Save<T>(key_, value);
    }
  }

  // Back to the starting value, not yet loaded (tests only).
  void Reset() {
    value_ = initial_;
    initialised_ = false;
  }

  const char* Key() const { return key_; }

 private:
  static constexpr bool IsDict = IsDictionary<T>;

  // What Save() writes for a value.
  SavedCatalogue::Value StoredForm(const T& value) const {
    if constexpr (IsDict) {
      return PrefsUtility::Serialize(value);
    } else if constexpr (std::is_same_v<T, bool>) {
      return PrefsUtility::EncodeBool(key_, value);
    } else if constexpr (std::is_same_v<T, DateTime>) {
      return PrefsUtility::EncodeDate(value);
    } else {
      return value;
    }
  }

  T Read() const {
    if constexpr (IsDict) {
      return PrefsUtility::LoadObject<T>(key_).value_or(value_);
    } else {
      return PrefsUtility::Load<T>(key_, value_);
    }
  }

  const char* key_;
  T initial_;
  T value_;
  bool initialised_ = false;
  ChangeEvent<T>* onChange_;
};
