/*
 * Drives a worker frame by frame as a small state machine. Update settles any wait, picks a
 * target, lets the area's Errand replace it, moves, and then looks for fields and pads nearby.
 * CheckLandStatus turns the focused field's status into myState, and Work acts on the plots
 * according to that state. relaxTime links them: while it is not below zero, both Move and Work
 * hold still. DoingTask has to run before Update does anything beyond turning the sign.
 */
#include "game/staff/StaffWorker.h"

#include <algorithm>
#include <limits>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/characters/Animator.h"
#include "game/characters/MainPlayer.h"
#include "game/characters/StackCounters.h"
#include "game/characters/WalkerGuidance.h"
#include "game/core/Define.h"
#include "game/core/Goods.h"
#include "game/core/Tag.h"
#include "game/farm/TheField.h"
#include "game/farm/TheLand.h"

// Uses the global frame count, so workers with the same interval act on the same frames.
bool StaffWorker::Every(long frames) { return nf::Time::frameCount() % frames == 0; }

// A missing target is infinitely far and never passes an arrival test, unlike the zero vector from
// ToTarget.
float StaffWorker::DistanceTo(const nf::Handle<nf::GameObject>& to) const {
  return to ? glm::length(ToTarget(to)) : std::numeric_limits<float>::infinity();
}

// Measured from lastPosition, the same origin that Update and Move use for their offsets.
nf::Vec3 StaffWorker::ToTarget(const nf::Handle<nf::GameObject>& to) const {
  return to ? to->transform().position() - lastPosition : nf::Vec3(0.f);
}

// Should come before Start, which rebuilds the carried pieces from fieldType by default. The sign
// comes out right in either order, because Start reads isStartWorking.
void StaffWorker::DoingTask(FieldType seedType, const std::vector<nf::Handle<TheField>>& pathList) {
  fieldType = seedType;
  isStartWorking = true;
  WorkingPath = pathList;
  CountUnlocked();
  SetActive(noFieldSign, false);
}

void StaffWorker::UpdateStack(FieldType seedType, bool needAnim) {
  if (MainPlayer* column = stack.Get()) column->UpdateStack(seedType, needAnim);
}

// Level 0 carries 30 pieces and level 3 carries 90.
int32_t StaffWorker::Capacity() const { return Rules().stackLevel * 20 + 30; }

int32_t StaffWorker::BarnCapacity() const { return StackCounters::BarnCapacity(Rules().area); }

void StaffWorker::Start() {
  myState = PlayerState::Normal;
  Anim("idle");
  Rules().onSpeedLevel.Subscribe(this, &StaffWorker::OnUpdateSpeed);
  listening_ = true;
  // The event only reports changes, so the current level is applied by hand.
  OnUpdateSpeed(Rules().speedLevel);
  const bool japanese = Define::IsJapanese();
  SetActive(barnFullTextJP, japanese);
  SetActive(barnFullTextEN, !japanese);
  SetActive(noFieldSign, !isStartWorking);
  // Targets are measured from lastPosition, so it must be valid before the first Update.
  lastPosition = transform().position();
  if (MainPlayer* column = stack.Get()) {
    column->isStaff = true;
    column->mySceneType = Rules().area;
    for (FieldType kind : CarriedKinds()) column->UpdateStack(kind, false);
  }
  Rewind();
}

void StaffWorker::OnDestroy() {
  if (listening_) Rules().onSpeedLevel.Unsubscribe(this, &StaffWorker::OnUpdateSpeed);
}

void StaffWorker::OnUpdateSpeed(int32_t level) {
  // Level 1 gives 5 and level 4 gives 6.2; a worker busy on plots keeps half of that, here 3.1.
  SPEED_PER_LEVEL = kBaseSpeed + kSpeedPerLevel * static_cast<float>(level - 1);
  playerSpeed = myState == PlayerState::Normal ? SPEED_PER_LEVEL : SPEED_PER_LEVEL * 0.5f;
}

void StaffWorker::Update() {
  if (!isStartWorking) {
    FaceCamera(noFieldSign);
    return;
  }
  // 1. Waiting for room.
  if ((barnFull && barnFull->activeSelf()) || isWaitingStore) {
    FaceCamera(barnFull);
    if (LeaveWait()) {
      isWaitingStore = false;
      SetActive(barnFull, false);
    }
  }
  // 2.
  if (Every(30)) CountUnlocked();
  // 3.
  FaceCamera(maxText);
  // 4.
  nf::Vec3 v = FieldTarget() - lastPosition;
  // 5.
  if (Errand(v)) {
    // Move is skipped on this path, so the position is refreshed here for the next frame's
    // offsets.
    lastPosition = transform().position();
    return;
  }
  // During an errand v points to another place, so its length says nothing about reaching the
  // field; hence the AtField test.
  if (AtField() && glm::length(v) < 0.1f && !isWaitingStore) AtFieldTarget();
  // 6. and 7.
  Move(v);
  lastPosition = transform().position();
  // 8.
  Proximity();
  // 9.
  if (!AtField()) return;
  // 10.
  if (theFieldFocus) KeepFocus();
  // 11.
  relaxTime -= nf::Time::deltaTime();
  // WhenFull is reached through Work, past this test, so relaxTime is already negative when an
  // errand is chosen and does not hold up the walk.
  if (!(relaxTime < 0.f)) return;
  Work();
}

// Leaves unlockID at the last bought field, which FieldTarget uses only when the count is 1.
// Repeating the count lets a worker notice newly bought fields.
void StaffWorker::CountUnlocked() {
  unlockedCount = 0;
  for (size_t i = 0; i < WorkingPath.size(); ++i) {
    const TheField* field = WorkingPath[i].Get();
    if (!field || !field->isUnlocked) continue;
    ++unlockedCount;
    unlockID = static_cast<int>(i);
  }
}

// With one bought field the target lies 1.5 to either side of it along z, and AtFieldTarget flips
// the side, so the worker paces across it. Returning lastPosition gives a zero offset, meaning
// stay put.
nf::Vec3 StaffWorker::FieldTarget() const {
  if (WorkingPath.empty()) return lastPosition;
  if (unlockedCount == 1) {
    const TheField* only = WorkingPath[static_cast<size_t>(unlockID)].Get();
    if (!only) return lastPosition;
    const float pace = walkingIdWhenUnlockCountBang1 == 1 ? kSingleFieldPace : -kSingleFieldPace;
    return only->transform().position() + nf::Vec3(0, 0, pace);
  }
  const size_t at = std::min(static_cast<size_t>(workingIdx), WorkingPath.size() - 1);
  const TheField* field = WorkingPath[at].Get();
  return field ? field->transform().position() : lastPosition;
}

void StaffWorker::AtFieldTarget() {
  if (unlockedCount == 1) {
    walkingIdWhenUnlockCountBang1 = 1 - walkingIdWhenUnlockCountBang1;
    return;
  }
  // The path wraps at its last field (nine at most); unbought fields are passed over.
  const int last = std::min(kLastPathIndex, static_cast<int>(WorkingPath.size()) - 1);
  // A count of zero must leave here, since the skipping loop below stops only at a bought field.
  if (last < 0 || unlockedCount == 0) return;
  auto bought = [this](int i) {
    const TheField* f = WorkingPath[static_cast<size_t>(i)].Get();
    return f && f->isUnlocked;
  };
  // With fields 0, 1 and 4 bought, leaving 1 steps to 2, and the loop then passes 2 and 3 and
  // stops at 4.
  if (++workingIdx > last) {
    workingIdx = 0;
    return;
  }
  while (!bought(workingIdx)) workingIdx = workingIdx >= last ? 0 : workingIdx + 1;
}

void StaffWorker::Move(nf::Vec3 v) {
  // Round the buildings on the way: toward the next corner, the last being the target itself.
  if (route) v = follower_.Toward(*route, lastPosition, lastPosition + v) - lastPosition;
  const nf::Vec3 flat(v.x, 0.f, v.z);
  const float dt = nf::Time::deltaTime();
  const bool moving = glm::length(flat) > 0.1f && !isWaitingStore && relaxTime < 0.f;
  if (moving) {
    direction = glm::normalize(flat);
    const float scale = MoveScale();
    // At 0.02 s a frame closes 12% of the speed gap. The cap of 1 keeps a frame longer than a
    // sixth of a second from overshooting.
    increaseSpeed = glm::mix(increaseSpeed, playerSpeed * scale, std::min(1.f, dt * kAccel));
    nf::Transform& body = rig ? rig->transform() : transform();
    // Never past the target: a fast worker on a long frame would otherwise circle it.
    const float step = std::min(dt * increaseSpeed, glm::length(flat));
    body.SetPosition(body.position() + direction * step);
    // While working, the animation and tools chosen by Work must stay, so only a plain walk resets
    // them.
    if (myState == PlayerState::Normal) {
      Anim("run");
      HideAllTools();
    }
    if (Animator* model = animator.Get()) FaceWalk(model->transform(), direction, kTurn, dt);
  }
  AfterMove(moving);
}

void StaffWorker::Proximity() {
  const nf::Vec3 at = transform().position();
  for (nf::Collider* c : scene().Service<nf::PhysicsWorld>().OverlapSphere(at, kReach)) {
    nf::GameObject& obj = c->gameObject();
    if (obj.CompareTag(Tag::FieldTag)) {
      TheField* field = obj.GetComponentInParent<TheField>();
      // Fields of another kind on the way are ignored; if several match, the last one found takes
      // the focus.
      if (field && field->fieldType == fieldType && field->gameObject().activeInHierarchy())
        theFieldFocus = field;
    } else {
      OnPad(obj);
    }
  }
}

// Any field within reach keeps the focus alive. Once none is left, the worker returns to its
// normal state and full speed.
void StaffWorker::KeepFocus() {
  for (nf::Collider* c : scene().Service<nf::PhysicsWorld>().OverlapSphere(transform().position(),
                                                                           kReach, Tag::FieldTag)) {
    if (!c->gameObject().GetComponentInParent<TheField>()) continue;
    if (theFieldFocus->isUnlocked && Every(20)) CheckLandStatus();
    return;
  }
  myState = PlayerState::Normal;
  playerSpeed = SPEED_PER_LEVEL;
  theFieldFocus = nullptr;
}

void StaffWorker::CheckLandStatus() {
  TheField* focus = theFieldFocus.Get();
  if (!focus) return;
  status = focus->GetLandStatus();
  // Each case calls this only when the state changes; otherwise the check every 20 frames would
  // restart the pause. When crops ripen during spraying, for example, the worker stands for 1.25
  // seconds and then harvests.
  auto pause = [this](PlayerState next, float seconds) {
    myState = next;
    relaxTime = seconds;
    Anim("idle");
    HideAllTools();
  };
  switch (status) {
    case LandStatus::Clear:
      if (myState != PlayerState::Seeding) pause(PlayerState::Seeding, kSeedPause);
      break;
    case LandStatus::HaveSeed:
      if (myState != PlayerState::Spraying) pause(PlayerState::Spraying, kWaterPause);
      break;
    case LandStatus::GrowUp:
      if (myState != PlayerState::Harvesting) pause(PlayerState::Harvesting, kHarvestPause);
      break;
    case LandStatus::None:
      // With no status to follow, a walking worker tries harvesting without a pause, and a busy
      // one keeps its state.
      if (myState == PlayerState::Normal) myState = PlayerState::Harvesting;
      break;
  }
}

bool StaffWorker::Full() const {
  const SavedValue<int32_t>* carried = Goods::Carried(fieldType, true);
  return carried && *carried >= Capacity();
}

void StaffWorker::Work() {
  TheField* focus = theFieldFocus.Get();
  if (!focus || myState == PlayerState::Normal) return;
  const Animator* model = animator.Get();
  const nf::Vec3 ahead = model ? model->transform().forward() : transform().forward();
  // The sphere sits 1.4 ahead with radius 1.5, covering from 0.1 behind the worker to 2.9 in
  // front.
  const nf::Vec3 point = transform().position() + ahead * kWorkAhead;
  std::vector<TheLand*> lands;
  for (nf::Collider* c :
       scene().Service<nf::PhysicsWorld>().OverlapSphere(point, kWorkReach, Tag::LandTag))
    if (TheLand* land = c->gameObject().GetComponentInParent<TheLand>();
        land && land->seedType == fieldType)
      lands.push_back(land);

  switch (myState) {
    case PlayerState::Harvesting: {
      // Tested once ahead of the loop, not per plot, so all plots found this frame are cut
      // together.
      const bool full = Full();
      ShowMax(full);
      if (full) {
        WhenFull();
        break;
      }
      ContinueHarvasting();
      for (TheLand* land : lands) {
        land->Clearing(true);
        UpdateStack(focus->fieldType, true);
      }
      break;
    }
    case PlayerState::Spraying:
      if (!Rules().waters) {
        Anim("run");
        break;
      }
      for (TheLand* land : lands) land->ReceiveWater(true);
      Anim("watering");
      ShowOnlyTools(3, 3);
      break;
    case PlayerState::Seeding:
      for (TheLand* land : lands) land->Seeding(true);
      Anim("seeding");
      ShowOnlyTools(0, 2);
      break;
    case PlayerState::Normal:
      break;
  }
  // Setting increaseSpeed as well makes the slowdown immediate; after KeepFocus restores
  // playerSpeed, Move eases back up to it.
  playerSpeed = increaseSpeed = SPEED_PER_LEVEL * 0.5f;
}

void StaffWorker::WaitingStore() {
  // Stops Move and makes Update ask LeaveWait each frame.
  isWaitingStore = true;
  SetActive(barnFull, true);
  Anim("idle_wait");
  if (Rules().waters)
    ShowOnlyTools(4, 4);
  else
    HideAllTools();
}

void StaffWorker::ContinueHarvasting() {
  SetActive(barnFull, false);
  // Harvesting below capacity also ends a wait, without going through LeaveWait.
  isWaitingStore = false;
  Anim("cutting");
  if (Rules().waters)
    ShowOnlyTools(4, 4);
  else
    HideAllTools();
}

bool StaffWorker::Unload(FieldType accept, const Factory* factory, int32_t capacity) {
  MainPlayer* column = stack.Get();
  // Without a column there is nothing to unload, so the errand counts as finished.
  return !column || column->StaffDestack(accept, factory, capacity, Rules().destackStep);
}

void StaffWorker::Rewind() {
  if (MainPlayer* column = stack.Get()) column->Rewind(Rules().destackStep);
}

void StaffWorker::Anim(const char* trigger) {
  // Callers repeat their trigger each frame, so only a change reaches the animator. Just the
  // pointer is kept, so pass string literals or text that outlives the worker.
  if (std::string_view(trigger) == lastAnim_) return;
  lastAnim_ = trigger;
  if (Animator* a = animator.Get()) a->SetTrigger(trigger);
}

void StaffWorker::ShowOnlyTools(size_t first, size_t last) {
  // Both ends are included: 0 and 2 show the first three tools and hide the rest.
  for (size_t i = 0; i < ToolList.size(); ++i) SetActive(ToolList[i], i >= first && i <= last);
}

void StaffWorker::HideAllTools() {
  for (const auto& tool : ToolList) SetActive(tool, false);
}

void StaffWorker::ShowMax(bool shown) { SetActive(maxText, shown); }

void StaffWorker::FaceCamera(const nf::Handle<nf::GameObject>& sign) {
  if (!sign || !sign->activeSelf()) return;
  // Looked up once: a search of the scene's cameras every frame for every sign costs more than
  // the rest of the worker's frame.
  if (!myCamera) myCamera = nf::Camera::main();
  if (nf::Camera* camera = myCamera.Get())
    sign->transform().SetRotation(camera->transform().rotation());
}
