#pragma once
// The saved record of one field.
#include <cstdint>

struct FieldData {
  int32_t fieldStatus = 0;
  int32_t landAmount = 0;
  int32_t currentPrice = 0;
  bool operator==(const FieldData&) const = default;
};
