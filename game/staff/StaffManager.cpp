/*
 * Supplies the farm's saved worker count and hire event, and passes the factory handles on to new
 * workers.
 */
#include "game/staff/StaffManager.h"

#include "game/core/UserData.h"
#include "game/staff/TheStaff.h"

SavedValue<int32_t>& StaffManager::Hired() const { return UserData::FarmStaff; }

ChangeEvent<int32_t>& StaffManager::OnHired() const { return UserData::OnUpdateFarmStaff; }

void StaffManager::Wire(StaffWorker& worker) {
  auto* staff = dynamic_cast<TheStaff*>(&worker);
  // Other worker types keep just the common targets.
  if (!staff) return;
  staff->nhaMayTrigger = nhaMayTrigger;
  staff->vatMiGroup = vatMiGroup;
  staff->nhaMayMi = nhaMayMi;
}
