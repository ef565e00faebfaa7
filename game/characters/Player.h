#pragma once
// The farm's farmer: the shared farmer's walk and work, plus the farm's own: watering, the
// noodle factory's drop zone and pickup pad, and the opening tutorial's guidance.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/characters/Farmer.h"
#include "game/core/Singleton.h"

class NhaMayMi;

class Player : public Singleton<Player, Farmer> {
 public:
  static constexpr float kReach = 1.25f;
  static constexpr float kWorkAhead = 1.4f;
  static constexpr float kWorkReach = 1.5f;
  static constexpr float kMinX = -132.f, kMaxX = -95.f, kMinZ = -117.5f, kMaxZ = -83.f;

  nf::Handle<NhaMayMi> nhaMayMi;
  nf::Handle<nf::GameObject> centerOfZoneSendToNhaMayMi;
  nf::Handle<nf::GameObject> storeButton, storeOfFactoryTrigger, ArrowTut, luaMiArrow, nhaMayArrow,
      nhaMayArrowVatMi, barnArrow, handAtControlButton, handAtStore, handAtBarnUpgrade;
  std::vector<nf::Handle<nf::GameObject>> TargetTutorial;
  std::vector<nf::Handle<nf::GameObject>> FieldNeedHideWhenStart;

 protected:
  friend class Singleton<Player, Farmer>;
  const FarmerRules& Rules() const override;
  void StartArea() override;
  void Guidance() override;
  void DropZones(MainPlayer& stack) override;
  bool BarnPadOffered() const override;
  bool FieldWorkHeld() override;
  void OnPad(nf::GameObject& pad, nf::Vec3 at) override;
  void AfterHarvest() override;

 private:
  void PointArrow(size_t target);
};
