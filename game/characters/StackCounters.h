#pragma once
// The saved counters a carried piece of each kind moves between: what the farmer carries and
// what the area's barn holds.
#include <cstdint>

#include "game/core/FieldType.h"
#include "game/core/SavedValue.h"
#include "game/core/SceneType.h"

struct StackCounters {
  // The farmer's carried counter of kinds 0 to 16; nullptr for the others.
  static SavedValue<int32_t>* Carried(FieldType kind);
  // The barn counter of every kind the barn takes; nullptr for wheat and milk, which only the
  // factories take, and for kinds nobody carries.
  static SavedValue<int32_t>* Barn(FieldType kind);
  // 50 per level above a base of 50.
  static int32_t Capacity(int32_t level) { return level * 50 + 50; }
  static int32_t BarnCapacity(SceneType area);
};
