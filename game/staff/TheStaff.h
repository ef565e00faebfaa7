#pragma once
// A hired worker of the farm: one crop kind, delivered to the barn; a wheat worker instead feeds
// the noodle factory's hopper, fetches packs from its pile and takes the noodles to the barn.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/staff/StaffWorker.h"

class NhaMayMi;

class TheStaff : public StaffWorker {
 public:
  enum class StepType : int32_t { BackToField = 0, ToFactory = 1, ToRamen = 2, ToBarn = 3 };

  StepType stepType = StepType::BackToField;
  // The noodle factory's hopper and its pile of packs.
  nf::Handle<nf::GameObject> nhaMayTrigger, vatMiGroup;
  nf::Handle<NhaMayMi> nhaMayMi;

  static const StaffRules& FarmRules();

 protected:
  const StaffRules& Rules() const override { return FarmRules(); }
  std::vector<FieldType> CarriedKinds() const override;
  bool LeaveWait() override;
  bool Errand(nf::Vec3& v) override;
  bool AtField() const override { return stepType == StepType::BackToField; }
  void OnPad(nf::GameObject& pad) override;
  bool Full() const override;
  void WhenFull() override;

 private:
  bool IsWheat() const { return fieldType == FieldType::LuaMi; }
  // The wheat hopper's stock, or the barn's of the worker's kind, and its capacity.
  int32_t DestinationStock() const;
  int32_t DestinationCapacity() const;
  void GoTo(StepType next);
};
