/*
 * Grows a list of workers to match a saved count and pairs them with field groups. Start only
 * subscribes and registers the task count; LoadStaff runs after kLoadDelay and sets loaded_,
 * without which OnUpdateStaff ignores events. AddStaff and CountNewTask both rely on CanTake, so
 * the number reported agrees with what the next hires could be given.
 */
#include "game/staff/StaffCrew.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/core/AreaContext.h"
#include "game/core/DelayMethod.h"
#include "game/farm/TheFieldGroupStatus.h"
#include "game/staff/StaffWorker.h"

namespace {
const nf::Vec3 kStartAt(-13.5f, 0.f, 4.5f);
}  // namespace

void StaffCrew::Start() {
  OnHired().Subscribe(this, &StaffCrew::OnUpdateStaff);
  listening_ = true;
  if (AreaContext* ctx = AreaContext::Instance())
    ctx->SetCountNewTask(Area(), *this, [this] { return CountNewTask(); });
  DelayMethod(this, kLoadDelay, [this] { LoadStaff(); });
}

void StaffCrew::OnDestroy() {
  // A crew destroyed before Start has no subscription to remove.
  if (listening_) OnHired().Unsubscribe(this, &StaffCrew::OnUpdateStaff);
}

void StaffCrew::OnUpdateStaff(int32_t count) {
  // Before the load the saved count is hired there; a hire adds the one it paid for.
  if (!loaded_) return;
  while (StaffList.size() < static_cast<size_t>(std::max(count, 0))) AddStaff();
}

void StaffCrew::LoadStaff() {
  loaded_ = true;
  OnUpdateStaff(Hired());
}

bool StaffCrew::CanTake(size_t group) const {
  TheFieldGroupStatus* status = TheFieldGroupsList[group].Get();
  return status && status->CanBuyStaff() &&
         std::find(WasAssignTaskIdx.begin(), WasAssignTaskIdx.end(), static_cast<int>(group)) ==
             WasAssignTaskIdx.end();
}

void StaffCrew::AddStaff() {
  nf::GameObject* copy = scene().Instantiate(staffBase, &transform());
  StaffWorker* worker = copy ? copy->GetComponent<StaffWorker>() : nullptr;
  if (!worker) {
    nf::Log::Write("StaffCrew: no worker template at " + staffBase);
    return;
  }
  copy->name = "StaffList[" + std::to_string(StaffList.size()) + "]";
  copy->transform().SetLocalPosition(kStartAt);
  copy->SetActive(true);
  worker->storeOfFarmTrigger = storeOfFarmTrigger;
  worker->myCamera = myCamera;
  worker->route = route;
  Wire(*worker);
  for (size_t i = 0; i < TheFieldGroupsList.size(); ++i) {
    if (!CanTake(i)) continue;
    // Marks the group as taken for later CanTake calls. If group 0 is taken and group 1 fails
    // CanBuyStaff, this worker gets group 2, and group 1 stays open for a later hire.
    WasAssignTaskIdx.push_back(static_cast<int>(i));
    const TheFieldGroupStatus& group = *TheFieldGroupsList[i];
    worker->DoingTask(group.fieldType, group.FieldList);
    break;
  }
  StaffList.emplace_back(worker);
}

int32_t StaffCrew::CountNewTask() const {
  int32_t count = 0;
  for (size_t i = 0; i < TheFieldGroupsList.size(); ++i)
    if (CanTake(i)) ++count;
  return count;
}
