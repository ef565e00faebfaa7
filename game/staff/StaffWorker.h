#pragma once
// What the hired workers of the farm, the ranch and the seaside share: bound to one field
// group, a worker walks from bought field to bought field, stops a moment whenever the group's
// next step changes, then seeds, waters or harvests the plots on its way, carrying the harvest
// as its own column of pieces. Once full it runs its area's errands (barn, factory hoppers and
// piles) and comes back; with no room at the destination it waits under a "barn full" sign.
// Each area's worker gives its numbers and its errands; the field walk and the work are here.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/timing/Behaviour.h"
#include "game/core/ChangeEvent.h"
#include "game/core/FieldType.h"
#include "game/core/LandStatus.h"
#include "game/core/PlayerState.h"
#include "game/core/SavedValue.h"
#include "game/core/SceneType.h"
#include "game/core/WalkRoute.h"

namespace nf {
class Camera;
class Rigidbody;
}  // namespace nf
class Animator;
class MainPlayer;
class TheField;

// How one area's workers differ in numbers.
struct StaffRules {
  SceneType area;
  SavedValue<int32_t>& speedLevel;
  ChangeEvent<int32_t>& onSpeedLevel;
  SavedValue<int32_t>& stackLevel;
  // Seconds per unloaded piece.
  float destackStep;
  // Only the farm's crops are watered, and only the farm's workers hold a sickle.
  bool waters;
};

class StaffWorker : public nf::Behaviour {
 public:
  static constexpr float kReach = 1.25f;
  static constexpr float kWorkAhead = 1.4f;
  static constexpr float kWorkReach = 1.5f;
  static constexpr float kArrive = 0.5f;
  static constexpr float kSingleFieldPace = 1.5f;
  static constexpr float kSeedPause = 1.25f, kWaterPause = 1.5f, kHarvestPause = 1.25f;
  // Groups hold up to nine fields.
  static constexpr int kLastPathIndex = 8;

  FieldType fieldType = FieldType::LuaMi;
  std::vector<nf::Handle<TheField>> WorkingPath;
  int workingIdx = 0;
  int unlockedCount = 0, unlockID = 0;
  int walkingIdWhenUnlockCountBang1 = 0;
  nf::Handle<TheField> theFieldFocus;
  LandStatus status = LandStatus::None;
  PlayerState myState = PlayerState::Normal;
  float relaxTime = 0.f;
  bool isStartWorking = false;
  bool isWaitingStore = false;
  float SPEED_PER_LEVEL = kBaseSpeed;
  float playerSpeed = kBaseSpeed;
  float increaseSpeed = 0.f;
  nf::Vec3 lastPosition{0.f};
  nf::Vec3 direction{0.f};

  // The barn's drop point.
  nf::Handle<nf::GameObject> storeOfFarmTrigger;
  nf::Handle<nf::GameObject> barnFull, barnFullTextEN, barnFullTextJP;
  // Shown while a hired worker has no group to work: nothing else would tell why it stands.
  nf::Handle<nf::GameObject> noFieldSign;
  nf::Handle<nf::GameObject> maxText;
  nf::Handle<nf::Camera> myCamera;
  nf::Handle<Animator> animator;
  nf::Handle<nf::Rigidbody> rig;
  // 0 to 2 seeding, 3 watering can, 4 sickle.
  std::vector<nf::Handle<nf::GameObject>> ToolList;
  nf::Handle<MainPlayer> stack;
  // The way round the area's buildings; none walks straight.
  std::shared_ptr<const WalkRoute> route;

  static constexpr float kBaseSpeed = 5.f;
  static constexpr float kSpeedPerLevel = 0.4f;
  static constexpr float kAccel = 6.f;
  static constexpr float kTurn = 15.f;

  // Gives the worker its kind and the group's fields, in walking order.
  void DoingTask(FieldType seedType, const std::vector<nf::Handle<TheField>>& pathList);
  void UpdateStack(FieldType seedType, bool needAnim);
  // Carrying capacity H and the worker's destination capacity M.
  int32_t Capacity() const;
  int32_t BarnCapacity() const;

 protected:
  virtual const StaffRules& Rules() const = 0;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Where the areas differ, in the order a frame meets them.
  // The kinds rebuilt as pieces at start.
  virtual std::vector<FieldType> CarriedKinds() const { return {fieldType}; }
  // Step 1 of a frame while waiting: true once there is room (the errand is chosen there).
  virtual bool LeaveWait() = 0;
  // The errand of this frame, with `v` heading to the field target; true ends the frame.
  virtual bool Errand(nf::Vec3& v) = 0;
  virtual bool AtField() const = 0;
  virtual void AtFieldTarget();
  // A frame's movement at `speed`, after the model turned.
  virtual float MoveScale() const { return 1.f; }
  virtual void AfterMove(bool) {}
  virtual void OnPad(nf::GameObject&) {}
  virtual bool Full() const;
  // The stack is full while harvesting: pick the errand, or wait.
  virtual void WhenFull() = 0;

  // One unloading step toward `to`; true once the walk down the column is finished.
  bool Unload(FieldType accept, const struct Factory* factory, int32_t capacity);
  void Rewind();
  void WaitingStore();
  void ContinueHarvasting();
  void Anim(const char* trigger);
  void ShowOnlyTools(size_t first, size_t last);
  void HideAllTools();
  void ShowMax(bool shown);
  float DistanceTo(const nf::Handle<nf::GameObject>& to) const;
  nf::Vec3 ToTarget(const nf::Handle<nf::GameObject>& to) const;
  static bool Every(long frames);

 private:
  void OnUpdateSpeed(int32_t level);
  void CountUnlocked();
  nf::Vec3 FieldTarget() const;
  void Move(nf::Vec3 v);
  void Proximity();
  void KeepFocus();
  void CheckLandStatus();
  void Work();
  void FaceCamera(const nf::Handle<nf::GameObject>& sign);

  RouteFollower follower_;
  const char* lastAnim_ = "";
  bool listening_ = false;
};
