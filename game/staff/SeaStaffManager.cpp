/*
 * Connects the shared crew logic to the seaside's saved worker count.
 */
#include "game/staff/SeaStaffManager.h"

#include "game/core/UserData.h"

SavedValue<int32_t>& SeaStaffManager::Hired() const { return UserData::SeaStaff; }

ChangeEvent<int32_t>& SeaStaffManager::OnHired() const { return UserData::OnUpdateSeaStaff; }
