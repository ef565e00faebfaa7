#pragma once
// A saved value read from the store on every access and written at once: the setter writes,
// then raises the change event (if it has one) with the value written, also when unchanged.
#include <concepts>
#include <cstdint>

#include "game/core/ChangeEvent.h"
#include "game/core/PrefsUtility.h"

template <typename T>
class SavedValue {
 public:
  constexpr SavedValue(const char* key, T def, ChangeEvent<T>* onChange = nullptr)
      : key_(key), default_(def), onChange_(onChange) {}

  operator T() const { return PrefsUtility::Load<T>(key_, default_); }

  SavedValue& operator=(T value) {
    PrefsUtility::Save<T>(key_, value);
    if (onChange_) onChange_->Raise(value);
    return *this;
  }
  // Assigning one saved value to another copies the value, not the key.
  SavedValue& operator=(const SavedValue& other) { return *this = static_cast<T>(other); }
  SavedValue(const SavedValue&) = delete;

  SavedValue& operator+=(T delta) requires std::integral<T> &&(!std::same_as<T, bool>) {
    return *this = static_cast<T>(*this) + delta;
  }
  SavedValue& operator-=(T delta) requires std::integral<T> &&(!std::same_as<T, bool>) {
    return *this = static_cast<T>(*this) - delta;
  }

  const char* Key() const { return key_; }

 private:
  const char* key_;
  T default_;
  ChangeEvent<T>* onChange_;
};
