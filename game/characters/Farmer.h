#pragma once
// What the farmers of the farm, the ranch and the seaside share: one finger steers him (the
// direction the finger moves over the ground is the walking direction, kept while the finger
// stays down); next to a field he pays for it or is offered the button of its next step, then
// works the plots within reach; he unloads his stack in his area's drop zones and opens the
// barn window from its pad. Each area's farmer gives his rules (reach, walking rectangle, the
// goods he carries, whether he waters) and the few steps where he differs: the farm's tutorial,
// the factory pickup pads, the seaside's wading.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "game/characters/WalkerGuidance.h"
#include "game/core/AreaWalker.h"
#include "game/core/FieldType.h"
#include "game/core/LandStatus.h"
#include "game/core/PlayerState.h"
#include "game/core/SceneType.h"
#include "game/storage/PopupCountdown.h"

namespace nf {
class Button;
class Camera;
class Rigidbody;
class Sprite;
}  // namespace nf
class Animator;
class MainPlayer;
class TheField;
class UIBarnManager;

// How one area's farmer differs from the others in numbers.
struct FarmerRules {
  SceneType area;
  // Fields and pads within this of him; plots within workReach of the point workAhead in front.
  float reach, workAhead, workReach;
  WalkArea clamp;
  // His carried kinds: the stack rebuilt at start and the counters summed for his capacity.
  std::vector<FieldType> carried;
  // Only the farm's crops are watered, and only the farm's farmer has a sickle in hand.
  bool waters;
};

class Farmer : public AreaWalker {
 public:
  static constexpr float kBaseSpeed = 6.5f;
  static constexpr float kSpeedPerLevel = 0.45f;
  static constexpr float kAccel = 8.f;
  static constexpr float kTurn = 15.f;
  static constexpr float kButtonReset = 0.5f;

  PlayerState myState = PlayerState::Normal;
  nf::Handle<TheField> theFieldFocus;
  LandStatus status = LandStatus::None;
  float SPEED_PER_LEVEL = kBaseSpeed;
  float playerSpeed = kBaseSpeed;
  float increaseSpeed = 0.f;
  nf::Vec3 direction{0.f};
  nf::Vec3 lastTouch{0.f};
  float touchTopY = 0.85f;
  std::string lastAnim;

  nf::Handle<nf::Rigidbody> rig;
  nf::Handle<Animator> animator;
  // 0 to 2 seeding tools, 3 watering can, 4 sickle.
  std::vector<nf::Handle<nf::GameObject>> ToolList;
  nf::Handle<nf::Sprite> buttonControl;
  nf::Handle<nf::Button> buttonControlBtn;
  nf::Handle<MainPlayer> mainPlayer;
  nf::Handle<nf::GameObject> maxText;
  nf::Handle<nf::GameObject> centerOfZoneSendToBarn;
  nf::Handle<UIBarnManager> uIBarnManager;
  nf::Handle<nf::GameObject> storeOfFarmTrigger;
  nf::Handle<nf::Sprite> popUpCircleFill;
  nf::Handle<nf::Camera> myCamera;

  // Frames still to stand on the barn pad before the barn window opens.
  int countDownShowPopup() const { return barnPad_.countDownShowPopup; }

  SceneType WalkerArea() const override { return Rules().area; }
  void OnButtonControlClick();

  // Below the farmer's carrying capacity, checked before each harvest or pickup frame.
  bool CanCarry() const;

 protected:
  virtual const FarmerRules& Rules() const = 0;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Where the areas differ, in the order a frame meets them.
  virtual void StartArea() {}
  // Before the lock and area checks: the farm's tutorial follows the player everywhere.
  virtual void Guidance() {}
  virtual void DropZones(MainPlayer& stack) = 0;
  virtual bool BarnPadOffered() const { return true; }
  virtual void BeforeSteer() {}
  virtual void OnTouchDown() {}
  // A frame of running in Normal, after the model turned: footstep sounds.
  virtual void Running();
  virtual void OnRelease() {}
  virtual void AfterSteer() {}
  // True when the area holds field work back this frame (the farm's tutorial step 3).
  virtual bool FieldWorkHeld() { return false; }
  // A tagged object within reach that is not a field: the factories' pickup pads.
  virtual void OnPad(nf::GameObject&, nf::Vec3) {}
  virtual void AfterHarvest() {}

  // One batch picked up from a factory pad, while there is room for it.
  void PickUp(FieldType kind, const std::function<void()>& take);
  float DistanceTo(const nf::Handle<nf::GameObject>& to) const;
  void Anim(const std::string& trigger);
  void ShowButton(bool value);
  nf::Camera* ViewCamera() const;
  static bool Every(long frames);

 private:
  void OnSwitchScene(SceneType scene);
  void OnUpdatePlayerSpeedLv(int level);
  // True while the barn window is open: the farmer stands still.
  bool BarnPad();
  void Steer();
  bool NearbyFields();
  void Work();
  void CheckLandStatus();
  void ShowStep(const char* sprite, bool stopsWater);
  void ResetWork(bool stopWater);
  void ShowOnlyTools(size_t first, size_t last);
  void HideAllTools();

  PopupCountdown barnPad_;
  // Bumped by every press, so a reset scheduled before it leaves the chosen work alone.
  int buttonPresses_ = 0;
  // Until the first touch there is no finger position to judge.
  bool touched_ = false;
  bool listening_ = false;
};
