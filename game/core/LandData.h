#pragma once
// The saved record of one planting plot.
#include <cstdint>

#include "game/core/FieldType.h"
#include "game/core/LandStatus.h"

struct LandData {
  int32_t landId = 0;
  LandStatus landStatus = LandStatus::None;
  FieldType seedType = FieldType::LuaMi;
  bool operator==(const LandData&) const = default;
};
