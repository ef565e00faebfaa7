/*
 * Picks the barn level for an area: level 3 holds 200, and unlisted areas use the farm's.
 */
#include "game/characters/StackCounters.h"

#include "game/core/UserData.h"

int32_t StackCounters::BarnCapacity(SceneType area) {
  switch (area) {
    case SceneType::Ranch:
      return Capacity(UserData::RanchBarnLv);
    case SceneType::Sea:
      return Capacity(UserData::SeaBarnLv);
    default:
      return Capacity(UserData::FarmBarnLv);
  }
}
