#pragma once
// A hired worker of the ranch: eggs, chicken or pork go to the barn; milk goes to the butter and
// the cheese factories in turn, whose products the worker fetches from their piles for the barn.
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/staff/StaffWorker.h"

class NhaMayBo;
class NhaMayPhoMai;

class RanchTheStaff : public StaffWorker {
 public:
  enum class StepType : int32_t {
    BackToField = 0,
    ToFactory_Butter = 1,
    ToButter = 2,
    ToFactory_PhoMai = 3,
    ToPhoMai = 4,
    ToBarn = 5
  };

  StepType stepType = StepType::BackToField;
  // The dairy factories' hoppers and their piles.
  nf::Handle<nf::GameObject> nhaMayBoTrigger, nhaMayPhoMaiTrigger, butterGroup, phoMaiGroup;
  nf::Handle<NhaMayBo> nhaMayButter;
  nf::Handle<NhaMayPhoMai> nhaMayPhoMai;
  // Milk deliveries so far: even ones go to the butter factory, odd ones to the cheese factory.
  int FactoryIndex = 0;

  static const StaffRules& RanchRules();

 protected:
  const StaffRules& Rules() const override { return RanchRules(); }
  std::vector<FieldType> CarriedKinds() const override;
  bool LeaveWait() override;
  bool Errand(nf::Vec3& v) override;
  bool AtField() const override { return stepType == StepType::BackToField; }
  void OnPad(nf::GameObject& pad) override;
  void WhenFull() override;

 private:
  bool IsMilk() const { return fieldType == FieldType::SuaBo; }
  // Walks to a hopper and feeds it milk; true ends the frame.
  bool Feed(nf::Vec3& v, const nf::Handle<nf::GameObject>& hopper, FieldType product,
            StepType next);
  // One batch from a pile while there is room, else on to `next`.
  void PickUp(FieldType product, const std::function<void()>& take, StepType next);
  void GoTo(StepType next);
};
