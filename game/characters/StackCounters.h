#pragma once
// The capacities a carried piece is unloaded against: the barn's of each area and the factory
// hoppers'. The counters themselves are the goods table's.
#include <cstdint>

#include "game/core/SceneType.h"

struct StackCounters {
  // 50 per level above a base of 50.
  static int32_t Capacity(int32_t level) { return level * 50 + 50; }
  static int32_t BarnCapacity(SceneType area);
};
