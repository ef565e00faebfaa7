#pragma once
// One planting plot of a field: its step in the seed / water / harvest cycle, its saved record
// and the plant growing on it.
#include <memory>
#include <string>

#include "engine/core/Handle.h"
#include "engine/timing/Behaviour.h"
#include "game/core/FieldType.h"
#include "game/core/LandData.h"
#include "game/core/LandStatus.h"

class TheSeed;

class TheLand : public nf::Behaviour {
 public:
  // Animal and sea plots ripen by themselves this long after seeding.
  static constexpr float kSelfRipening = 3.5f;

  LandStatus landStatus = LandStatus::Clear;
  int landIndex = 0;
  FieldType seedType = FieldType::LuaMi;
  std::string landKey;
  std::shared_ptr<LandData> landData;
  // Created on first need, then reused for every later cycle.
  nf::Handle<TheSeed> seed;

  void ShowLand(const std::string& fieldKey, int idx, FieldType kind);
  // The look of a loaded plot, without animation.
  void NoAnim();
  void Seeding(bool isStaff);
  void ReceiveWater(bool isStaff);
  void Clearing(bool isStaff);
  void SaveLand();

 private:
  void CreateSeed();
};
