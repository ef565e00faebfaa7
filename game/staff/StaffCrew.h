#pragma once
// What the three staff managers share: they hire an area's workers (the saved number at start,
// one more on each hire), give each the first field group that has a bought field and no worker
// yet, and tell the barn window how many groups could still take one. Workers are never removed;
// one hired while no group qualifies stands idle under its sign until the next start.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/timing/Behaviour.h"
#include "game/core/ChangeEvent.h"
#include "game/core/SavedValue.h"
#include "game/core/SceneType.h"
#include "game/core/WalkRoute.h"

namespace nf {
class Camera;
}
class StaffWorker;
class TheFieldGroupStatus;

class StaffCrew : public nf::Behaviour {
 public:
  // A quarter second after the field groups have collected their plots.
  static constexpr float kLoadDelay = 1.25f;

  // The area's field groups, in the order workers are given them.
  std::vector<nf::Handle<TheFieldGroupStatus>> TheFieldGroupsList;
  // Template path of one worker.
  std::string staffBase;
  std::vector<nf::Handle<StaffWorker>> StaffList;
  std::vector<int> WasAssignTaskIdx;
  // Given to every worker: the barn's drop point, the camera its signs turn to and the way round
  // the area's buildings.
  nf::Handle<nf::GameObject> storeOfFarmTrigger;
  nf::Handle<nf::Camera> myCamera;
  std::shared_ptr<const WalkRoute> route;

  void AddStaff();
  void LoadStaff();
  int32_t CountNewTask() const;

 protected:
  virtual SceneType Area() const = 0;
  virtual SavedValue<int32_t>& Hired() const = 0;
  virtual ChangeEvent<int32_t>& OnHired() const = 0;
  // Hands a new worker the area's own targets.
  virtual void Wire(StaffWorker& worker) = 0;

  void Start() override;
  void OnDestroy() override;

 private:
  void OnUpdateStaff(int32_t count);
  bool CanTake(size_t group) const;

  bool loaded_ = false;
  bool listening_ = false;
};
