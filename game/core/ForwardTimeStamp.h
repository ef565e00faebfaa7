#pragma once
// A time stamp in the binary date form, stored as base-2 text, that never moves backwards and
// reaches the device at once. Reads as None when nothing (or nothing readable) is stored.
#include <cstdint>
#include <limits>

class ForwardTimeStamp {
 public:
  static constexpr int64_t None = std::numeric_limits<int64_t>::max();

  constexpr explicit ForwardTimeStamp(const char* key) : key_(key) {}
  ForwardTimeStamp(const ForwardTimeStamp&) = delete;

  operator int64_t() const;
  // Ignored when a stamp is stored and the new date-time lies before it, unless the stored one
  // lies in the future (the device clock was ahead when it was written).
  ForwardTimeStamp& operator=(int64_t binaryDate);
  ForwardTimeStamp& operator=(const ForwardTimeStamp&) = delete;

  const char* Key() const { return key_; }

 private:
  const char* key_;
};
