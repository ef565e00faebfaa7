/*
 * Moves a farm worker through its delivery states, all held in stepType. A wheat worker normally
 * goes field, factory hopper, noodle pile, barn and back; other workers only alternate between
 * field and barn. WhenFull and LeaveWait choose the first destination, Errand steers towards it
 * and unloads there, and OnPad loads packs and ends the stop at the pile. Stock and capacity
 * always refer to that first destination: the hopper for wheat, the barn otherwise.
 */
#include "game/staff/TheStaff.h"

#include "game/characters/StackCounters.h"
#include "game/core/Goods.h"
#include "game/core/Tag.h"
#include "game/core/UserData.h"
#include "game/storage/NhaMayMi.h"

const StaffRules& TheStaff::FarmRules() {
  static const StaffRules rules{SceneType::Farm,
                                UserData::FarmStaffSpeed,
                                UserData::OnUpdateFarmStaffSpeed,
                                UserData::FarmStaffStackLv,
                                0.3f,
                                true};
  return rules;
}

std::vector<FieldType> TheStaff::CarriedKinds() const {
  if (IsWheat()) return {FieldType::LuaMi, FieldType::VatMi};
  return {fieldType};
}

int32_t TheStaff::DestinationStock() const {
  if (IsWheat()) return UserData::LuaMiNhaMay;
  const SavedValue<int32_t>* barn = Goods::Of(fieldType).barn;
  return barn ? *barn : 0;
}

int32_t TheStaff::DestinationCapacity() const {
  return IsWheat() ? StackCounters::Capacity(UserData::LuaMiCapacity) : BarnCapacity();
}

// Returns false and leaves stepType alone while the destination is full, so a waiting worker sets
// off only once there is room.
bool TheStaff::LeaveWait() {
  if (DestinationStock() >= DestinationCapacity()) return false;
  stepType = IsWheat() ? StepType::ToFactory : StepType::ToBarn;
  return true;
}

void TheStaff::GoTo(StepType next) {
  stepType = next;
  Rewind();
}

bool TheStaff::Errand(nf::Vec3& v) {
  switch (stepType) {
    case StepType::ToFactory:
      v = ToTarget(nhaMayTrigger);
      myState = PlayerState::Normal;
      if (glm::length(v) >= kArrive) return false;
      if (Unload(FieldType::LuaMi, &*Goods::Of(FieldType::VatMi).factory, DestinationCapacity()))
        stepType = StepType::ToRamen;
      Anim("idle");
      return true;
    case StepType::ToRamen:
      v = ToTarget(vatMiGroup);
      myState = PlayerState::Normal;
      // Arriving does not change the step: OnPad moves the worker on from the pile.
      if (glm::length(v) < kArrive) Anim("idle");
      return false;
    case StepType::ToBarn: {
      v = ToTarget(storeOfFarmTrigger);
      myState = PlayerState::Normal;
      if (glm::length(v) >= kArrive) return false;
      // A wheat worker brings only noodles here, so its limit comes from the farm barn level;
      // DestinationCapacity would give the wheat hopper's.
      const bool done = IsWheat() ? Unload(FieldType::VatMi, nullptr,
                                           StackCounters::Capacity(UserData::FarmBarnLv))
                                  : Unload(FieldType::DefaultAll, nullptr, DestinationCapacity());
      if (done) stepType = StepType::BackToField;
      Anim("idle");
      return true;
    }
    case StepType::BackToField:
      return false;
  }
  return false;
}

void TheStaff::OnPad(nf::GameObject& pad) {
  if (!pad.CompareTag(Tag::TriggerNhaMayMi) || stepType != StepType::ToRamen) return;
  const int32_t h = Capacity();
  // Added in 64 bits so that two large counts cannot overflow.
  const int64_t carried =
      int64_t{UserData::VatMiThuHoachStaff} + int64_t{UserData::LuaMiThuHoachStaff};
  NhaMayMi* factory = nhaMayMi.Get();
  const nf::Vec3 at = transform().position();
  if (carried < h) {
    if (factory) factory->StaffThuHoachVatMi(at);
    UpdateStack(FieldType::VatMi, true);
    ShowMax(false);
  } else {
    // Wheat the hopper had no room for fills the stack: one pack still rides on top.
    const int32_t wheat = UserData::LuaMiThuHoachStaff;
    // With h at 50, a wheat load of 50 to 63 takes one pack and a load of 64 takes none.
    if (wheat >= h && wheat < h + 14 && factory) {
      factory->StaffThuHoachVatMi(at);
      UpdateStack(FieldType::VatMi, true);
    }
    ShowMax(true);
    GoTo(StepType::ToBarn);
  }
  // An empty pile sends even a partly loaded worker to the barn.
  if (UserData::VatMiNhaMay < 1) GoTo(StepType::ToBarn);
}

// A wheat worker counts as full 14 units early: with a capacity of 50, 36 units are enough and 35
// are not.
bool TheStaff::Full() const {
  if (!IsWheat()) return StaffWorker::Full();
  return int64_t{UserData::LuaMiThuHoachStaff} + int64_t{UserData::VatMiThuHoachStaff} + 14 >=
         Capacity();
}

void TheStaff::WhenFull() {
  if (DestinationStock() < DestinationCapacity()) {
    GoTo(IsWheat() ? StepType::ToFactory : StepType::ToBarn);
  } else if (IsWheat()) {
    // The hopper has no room, so the worker keeps its wheat and goes for noodles; OnPad handles
    // that load.
    GoTo(StepType::ToRamen);
  } else {
    Rewind();
    WaitingStore();
    // Keeps AtField true during the wait, until LeaveWait finds room.
    stepType = StepType::BackToField;
  }
}
