#pragma once
// The saved record of one stall.
#include <cstdint>

struct StoreData {
  int32_t storeStatus = 0;
  int32_t storeLevel = 0;
  int32_t currentPrice = 0;
  int32_t coinGet = 0;
  int32_t coinCount = 0;
  int32_t speedLevel = 0;
  bool operator==(const StoreData&) const = default;
};
