/*
 * Decides where a ranch worker goes next and what it loads or unloads there. Milk workers feed a
 * factory, collect its product and carry it on; the others take their one kind to the barn.
 * stepType links the methods: LeaveWait and WhenFull choose a step, Errand steers and unloads for
 * it, and OnPad collects when the worker is on the matching pad.
 */
#include "game/staff/RanchTheStaff.h"

#include "game/characters/StackCounters.h"
#include "game/core/Goods.h"
#include "game/core/Tag.h"
#include "game/core/UserData.h"
#include "game/storage/NhaMayBo.h"
#include "game/storage/NhaMayPhoMai.h"

namespace {

// The product must have a factory, as the pointer is not checked; callers here pass only Bo and
// PhoMai.
const Factory& FactoryOf(FieldType product) { return *Goods::Of(product).factory; }

int32_t HopperCapacity(FieldType product) {
  return StackCounters::Capacity(*FactoryOf(product).hopperLevel);
}

bool HopperHasRoom(FieldType product) {
  return *FactoryOf(product).hopper < HopperCapacity(product);
}

}  // namespace

const StaffRules& RanchTheStaff::RanchRules() {
  static const StaffRules rules{SceneType::Ranch,
                                UserData::RanchStaffSpeed,
                                UserData::OnUpdateRanchStaffSpeed,
                                UserData::RanchStaffStackLv,
                                0.2f,
                                false};
  return rules;
}

std::vector<FieldType> RanchTheStaff::CarriedKinds() const {
  if (IsMilk()) return {FieldType::SuaBo, FieldType::Bo, FieldType::PhoMai};
  return {fieldType};
}

void RanchTheStaff::GoTo(StepType next) {
  stepType = next;
  Rewind();
}

bool RanchTheStaff::LeaveWait() {
  if (!IsMilk()) {
    const SavedValue<int32_t>* barn = Goods::Of(fieldType).barn;
    // A barn exactly at capacity counts as full, and a kind without a barn keeps waiting.
    if (!barn || *barn >= BarnCapacity()) return false;
    stepType = StepType::ToBarn;
    return true;
  }
  if (!HopperHasRoom(FieldType::Bo) && !HopperHasRoom(FieldType::PhoMai)) return false;
  // The smaller count wins: 3 against 5 goes to butter, while a tie goes to PhoMai.
  stepType = UserData::SuaBoNhaMay_Bo < UserData::SuaBoNhaMay_PhoMai ? StepType::ToFactory_Butter
                                                                     : StepType::ToFactory_PhoMai;
  return true;
}

// Until the worker is within kArrive, v leads it to the hopper and the result is false. Once
// there, each call unloads, and the step advances only when Unload reports true.
bool RanchTheStaff::Feed(nf::Vec3& v, const nf::Handle<nf::GameObject>& hopper, FieldType product,
                         StepType next) {
  v = ToTarget(hopper);
  myState = PlayerState::Normal;
  if (glm::length(v) >= kArrive) return false;
  if (Unload(FieldType::SuaBo, &FactoryOf(product), HopperCapacity(product))) stepType = next;
  Anim("idle");
  return true;
}

bool RanchTheStaff::Errand(nf::Vec3& v) {
  switch (stepType) {
    case StepType::ToFactory_Butter:
      return Feed(v, nhaMayBoTrigger, FieldType::Bo, StepType::ToButter);
    case StepType::ToFactory_PhoMai:
      return Feed(v, nhaMayPhoMaiTrigger, FieldType::PhoMai, StepType::ToPhoMai);
    case StepType::ToButter:
    case StepType::ToPhoMai:
      v = ToTarget(stepType == StepType::ToButter ? butterGroup : phoMaiGroup);
      myState = PlayerState::Normal;
      if (glm::length(v) < kArrive) Anim("idle");
      // False even on arrival, since nothing is unloaded here: OnPad does the collecting.
      return false;
    case StepType::ToBarn:
      v = ToTarget(storeOfFarmTrigger);
      myState = PlayerState::Normal;
      if (glm::length(v) >= kArrive) return false;
      if (Unload(FieldType::DefaultAll, nullptr, BarnCapacity())) stepType = StepType::BackToField;
      Anim("idle");
      return true;
    case StepType::BackToField:
      return false;
  }
  return false;
}

void RanchTheStaff::PickUp(FieldType product, const std::function<void()>& take, StepType next) {
  // The three kinds share one capacity. The sum is 64-bit so that large saved counts cannot
  // overflow it.
  const int64_t carried = int64_t{UserData::SuaBoThuHoachStaff} +
                          int64_t{UserData::BoThuHoachStaff} +
                          int64_t{UserData::PhoMaiThuHoachStaff};
  if (carried < Capacity()) {
    take();
    UpdateStack(product, true);
    ShowMax(false);
  } else {
    ShowMax(true);
    GoTo(next);
  }
  // Checked even when there was room, so a worker with space left does not linger at an empty
  // pile.
  if (*FactoryOf(product).pile < 1) GoTo(next);
}

void RanchTheStaff::OnPad(nf::GameObject& pad) {
  const nf::Vec3 at = transform().position();
  // The step must match as well as the tag, so crossing a pad on another errand collects nothing.
  // After butter the worker visits the PhoMai factory, and only from there the barn.
  if (pad.CompareTag(Tag::TriggerNhaMayBo) && stepType == StepType::ToButter)
    PickUp(
        FieldType::Bo,
        [this, at] {
          if (NhaMayBo* factory = nhaMayButter.Get()) factory->StaffhuHoachBo(at);
        },
        StepType::ToFactory_PhoMai);
  else if (pad.CompareTag(Tag::TriggerNhaMayPhoMai) && stepType == StepType::ToPhoMai)
    PickUp(
        FieldType::PhoMai,
        [this, at] {
          if (NhaMayPhoMai* factory = nhaMayPhoMai.Get()) factory->StaffThuHoachPhoMai(at);
        },
        StepType::ToBarn);
}

void RanchTheStaff::WhenFull() {
  if (IsMilk()) {
    // Successive full loads alternate between the factories: an even index goes to butter, an odd
    // one to PhoMai.
    GoTo(FactoryIndex % 2 == 0 ? StepType::ToFactory_Butter : StepType::ToFactory_PhoMai);
    ++FactoryIndex;
    return;
  }
  const SavedValue<int32_t>* barn = Goods::Of(fieldType).barn;
  if (barn && *barn < BarnCapacity()) {
    GoTo(StepType::ToBarn);
  } else {
    Rewind();
    WaitingStore();
    // Set last, so it holds whatever the two calls above do to the step; LeaveWait replaces it
    // once the barn has room.
    stepType = StepType::BackToField;
  }
}
