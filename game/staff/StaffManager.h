#pragma once
// The farm's staff manager: hires the farm's workers and hands them the noodle factory.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/core/Singleton.h"
#include "game/staff/StaffCrew.h"

class NhaMayMi;

class StaffManager : public Singleton<StaffManager, StaffCrew> {
 public:
  nf::Handle<nf::GameObject> nhaMayTrigger, vatMiGroup;
  nf::Handle<NhaMayMi> nhaMayMi;

 protected:
  friend class Singleton<StaffManager, StaffCrew>;
  SceneType Area() const override { return SceneType::Farm; }
  SavedValue<int32_t>& Hired() const override;
  ChangeEvent<int32_t>& OnHired() const override;
  void Wire(StaffWorker& worker) override;
};
