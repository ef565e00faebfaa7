#pragma once
// Counts and coins are 32-bit and a saved game may already hold a value near the top: a sum
// that would pass 2^31-1 (or fall below the lowest value) stops there instead of wrapping.
#include <algorithm>
#include <cstdint>
#include <limits>

constexpr int32_t SaturatingAdd(int32_t a, int32_t b) {
  const int64_t sum = static_cast<int64_t>(a) + b;
  return static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}
constexpr int32_t SaturatingSub(int32_t a, int32_t b) {
  return static_cast<int32_t>(std::clamp<int64_t>(static_cast<int64_t>(a) - b,
                                                  std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}
