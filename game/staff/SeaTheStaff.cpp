/*
 * Runs the seaside part of a worker's frame, with isGoToHouse switching it between field work and
 * the trip to the barn. WhenFull or LeaveWait raises that flag once the barn has room, and Errand
 * drops it when the column is unloaded. MoveScale and AfterMove share one water test, so pace and
 * looks change together.
 */
#include "game/staff/SeaTheStaff.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/characters/Animator.h"
#include "game/characters/SeaPlayer.h"
#include "game/core/AreaContext.h"
#include "game/core/Goods.h"
#include "game/core/UserData.h"

const StaffRules& SeaTheStaff::SeaRules() {
  // Holds references to the saved levels, so one static copy follows every upgrade.
  static const StaffRules rules{SceneType::Sea,
                                UserData::SeaStaffSpeed,
                                UserData::OnUpdateSeaStaffSpeed,
                                UserData::SeaStaffStackLv,
                                0.15f,
                                false};
  return rules;
}

bool SeaTheStaff::SeaOnScreen() const {
  const AreaContext* ctx = AreaContext::InstanceIfAny();
  return ctx && ctx->sceneType == SceneType::Sea;
}

bool SeaTheStaff::LeaveWait() {
  const SavedValue<int32_t>* barn = Goods::Of(fieldType).barn;
  // A kind with no barn entry counts as having no room.
  if (!barn || *barn >= BarnCapacity()) return false;
  isGoToHouse = true;
  return true;
}

bool SeaTheStaff::Errand(nf::Vec3& v) {
  if (!isGoToHouse) return false;
  v = ToTarget(storeOfFarmTrigger);
  myState = PlayerState::Normal;
  if (glm::length(v) >= kArrive) return false;
  if (Unload(FieldType::DefaultAll, nullptr, BarnCapacity())) isGoToHouse = false;
  Anim("idle");
  // Ends the frame before Move, so the worker stands still while it unloads.
  return true;
}

float SeaTheStaff::MoveScale() const { return Wading() ? kWadingPace : 1.f; }

void SeaTheStaff::AfterMove(bool moved) {
  const bool wading = Wading();
  // A frame of 0.02 s closes a tenth of the gap, so the model sinks or rises gradually.
  PosY = glm::mix(PosY, wading ? kWadingY : kDryY, nf::Time::deltaTime() * 5.f);
  if (Animator* model = animator.Get()) {
    model->transform().SetLocalPosition(nf::WithY(model->transform().localPosition(), PosY));
    model->speed = wading ? kWadingPace : 1.f;
  }
  const bool seen = SeaOnScreen();
  if (moved) {
    SetActive(footIdleEffect, false);
    if (wading && seen && Every(15))
      SeaPlayer::PlaySplash(scene(), footStepEffect, transform().position());
  } else if (wading && seen) {
    SetActive(footIdleEffect, true);
  }
}

void SeaTheStaff::WhenFull() {
  const SavedValue<int32_t>* barn = Goods::Of(fieldType).barn;
  if (barn && *barn < BarnCapacity()) {
    isGoToHouse = true;
    Rewind();
  } else {
    Rewind();
    WaitingStore();
    isGoToHouse = false;
  }
}
