/*
 * Supplies the ranch's answers to the hooks of StaffCrew, with one set of factory handles for the
 * whole crew.
 */
#pragma once
// The ranch's staff manager: hires the ranch's workers and hands them the dairy factories.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/core/Singleton.h"
#include "game/staff/StaffCrew.h"

class NhaMayBo;
class NhaMayPhoMai;

class RanchStaffManager : public Singleton<RanchStaffManager, StaffCrew> {
 public:
  // Wire copies these into a worker, so they must be set before it runs; later changes do not
  // reach workers already wired.
  nf::Handle<nf::GameObject> nhaMayBoTrigger, nhaMayPhoMaiTrigger, butterGroup, phoMaiGroup;
  nf::Handle<NhaMayBo> nhaMayButter;
  nf::Handle<NhaMayPhoMai> nhaMayPhoMai;

 protected:
  friend class Singleton<RanchStaffManager, StaffCrew>;
  SceneType Area() const override { return SceneType::Ranch; }
  SavedValue<int32_t>& Hired() const override;
  ChangeEvent<int32_t>& OnHired() const override;
  void Wire(StaffWorker& worker) override;
};
