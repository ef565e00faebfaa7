/*
 * Connects the shared crew logic to the ranch's saved staff count and its change event, and passes
 * the factory handles to each worker it wires.
 */
#include "game/staff/RanchStaffManager.h"

#include "game/core/UserData.h"
#include "game/staff/RanchTheStaff.h"

SavedValue<int32_t>& RanchStaffManager::Hired() const { return UserData::RanchStaff; }

ChangeEvent<int32_t>& RanchStaffManager::OnHired() const { return UserData::OnUpdateRanchStaff; }

void RanchStaffManager::Wire(StaffWorker& worker) {
  // Workers of another type have no factory fields and are left as they are.
  auto* staff = dynamic_cast<RanchTheStaff*>(&worker);
  if (!staff) return;
  staff->nhaMayBoTrigger = nhaMayBoTrigger;
  staff->nhaMayPhoMaiTrigger = nhaMayPhoMaiTrigger;
  staff->butterGroup = butterGroup;
  staff->phoMaiGroup = phoMaiGroup;
  staff->nhaMayButter = nhaMayButter;
  staff->nhaMayPhoMai = nhaMayPhoMai;
}
