#pragma once
// The seaside's staff manager: its workers need nothing beyond the barn.
#include "game/core/Singleton.h"
#include "game/staff/StaffCrew.h"

class SeaStaffManager : public Singleton<SeaStaffManager, StaffCrew> {
 protected:
  friend class Singleton<SeaStaffManager, StaffCrew>;
  SceneType Area() const override { return SceneType::Sea; }
  SavedValue<int32_t>& Hired() const override;
  ChangeEvent<int32_t>& OnHired() const override;
  void Wire(StaffWorker&) override {}
};
