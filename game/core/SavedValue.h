#pragma once
// A saved value read from the store on every access and written at once: the setter writes,
// then raises the change event (if it has one) with the value written, also when unchanged.
//
// Integers are read through the guarded path: a stored value outside the property's range, of
// another type or not a number is replaced by the nearest value in range (or the default), with
// one log line, so a hand-edited or damaged save can never hand the game a level of 2^31-1 or a
// negative count. Adding saturates at the ends of the 32-bit range instead of wrapping.
#include <concepts>
#include <cstdint>
#include <limits>

#include "game/core/ChangeEvent.h"
#include "game/core/PrefsUtility.h"
#include "game/core/Saturating.h"
#include "game/core/SavedCatalogue.h"

// The values a saved integer may take; counts by default (never negative).
struct SavedRange {
  int32_t min = 0;
  int32_t max = std::numeric_limits<int32_t>::max();
};

template <typename T>
class SavedValue {
 public:
  SavedValue(const char* key, T def, ChangeEvent<T>* onChange = nullptr, SavedRange range = {})
      : key_(key), default_(def), onChange_(onChange), range_(range) {
    // Each form captures only what it reads: clang warns of an unused capture.
    if constexpr (std::is_same_v<T, bool>) {
      SavedCatalogue::Add(key, [key, def]() -> SavedCatalogue::Value {
        return PrefsUtility::EncodeBool(key, def);
      });
    } else if constexpr (std::is_same_v<T, int32_t>) {
      SavedCatalogue::Add(
          key, [def]() -> SavedCatalogue::Value { return def; }, range.max);
    } else {
      SavedCatalogue::Add(key, [def]() -> SavedCatalogue::Value { return def; });
    }
  }

  operator T() const {
    if constexpr (std::is_same_v<T, int32_t>) {
      return PrefsUtility::LoadInt(key_, default_, range_.min, range_.max);
    } else {
      return PrefsUtility::Load<T>(key_, default_);
    }
  }

  SavedValue& operator=(T value) {
    PrefsUtility::Save<T>(key_, value);
    if (onChange_) onChange_->Raise(value);
    return *this;
  }
  // Assigning one saved value to another copies the value, not the key.
  SavedValue& operator=(const SavedValue& other) { return *this = static_cast<T>(other); }
  SavedValue(const SavedValue&) = delete;

  SavedValue& operator+=(T delta) requires std::integral<T> &&(!std::same_as<T, bool>) {
    return *this = SaturatingAdd(*this, delta);
  }
  SavedValue& operator-=(T delta) requires std::integral<T> &&(!std::same_as<T, bool>) {
    return *this = SaturatingSub(*this, delta);
  }

  const char* Key() const { return key_; }
  T Default() const { return default_; }
  const SavedRange& Range() const { return range_; }
  // The change event its setter raises; nullptr for a value nobody announces.
  ChangeEvent<T>* OnChange() const { return onChange_; }

 private:
  const char* key_;
  T default_;
  ChangeEvent<T>* onChange_;
  SavedRange range_;
};

// A saved value that reaches the device at every write, for a setting the player expects to
// survive the app being killed right after the change.
template <typename T>
class FlushedSavedValue : public SavedValue<T> {
 public:
  using SavedValue<T>::SavedValue;
  using SavedValue<T>::operator T;
  FlushedSavedValue& operator=(T value) {
    SavedValue<T>::operator=(value);
    PrefsUtility::Store().Flush();
    return *this;
  }
};
