#pragma once
// The farm's farmer, steered with one finger: the direction the finger moves over the ground
// is the walking direction, kept while the finger stays down. Next to a field he buys it or is
// offered the button for its next step, then works the plots within reach; he unloads his stack
// in the drop zones, picks up noodles at the factory, opens the barn window from its pad and
// shows the farm's tutorial guidance.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "game/core/AreaWalker.h"
#include "game/core/LandStatus.h"
#include "game/core/PlayerState.h"
#include "game/core/SceneType.h"
#include "game/core/Singleton.h"
#include "game/storage/PopupCountdown.h"

namespace nf {
class Button;
class Camera;
class Rigidbody;
class Sprite;
}  // namespace nf
class Animator;
class MainPlayer;
class NhaMayMi;
class TheField;
class UIBarnManager;

class Player : public Singleton<Player, AreaWalker> {
 public:
  static constexpr float kBaseSpeed = 6.5f;
  static constexpr float kSpeedPerLevel = 0.45f;
  static constexpr float kReach = 1.25f;
  static constexpr float kWorkAhead = 1.4f;
  static constexpr float kWorkReach = 1.5f;
  static constexpr float kAccel = 8.f;
  static constexpr float kTurn = 15.f;
  static constexpr float kButtonReset = 0.5f;
  static constexpr float kMinX = -132.f, kMaxX = -95.f, kMinZ = -117.5f, kMaxZ = -83.f;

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
  nf::Handle<NhaMayMi> nhaMayMi;
  nf::Handle<nf::GameObject> centerOfZoneSendToBarn, centerOfZoneSendToNhaMayMi;
  nf::Handle<UIBarnManager> uIBarnManager;
  nf::Handle<nf::GameObject> storeOfFarmTrigger;
  nf::Handle<nf::Sprite> popUpCircleFill;
  nf::Handle<nf::Camera> myCamera;
  nf::Handle<nf::GameObject> storeButton, storeOfFactoryTrigger, ArrowTut, luaMiArrow, nhaMayArrow,
      nhaMayArrowVatMi, barnArrow, handAtControlButton, handAtStore, handAtBarnUpgrade;
  std::vector<nf::Handle<nf::GameObject>> TargetTutorial;
  std::vector<nf::Handle<nf::GameObject>> FieldNeedHideWhenStart;

  // Frames still to stand on the barn pad before the barn window opens.
  int countDownShowPopup() const { return barnPad_.countDownShowPopup; }

  SceneType WalkerArea() const override { return SceneType::Farm; }
  void OnButtonControlClick();

  // Below the farmer's carrying capacity, checked before each harvest or pickup frame.
  bool CanCarry() const;

 protected:
  friend class Singleton<Player>;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void OnSwitchScene(SceneType scene);
  void OnUpdatePlayerSpeedLv(int level);
  void TutorialGuidance();
  void PointArrow(size_t target);
  bool TouchAboveTop();
  // True while the barn window is open: the farmer stands still.
  bool BarnPad();
  void Steer();
  bool NearbyFields();
  void Work();
  void CheckLandStatus();
  void ShowStep(const char* sprite, bool stopsWater);
  void ResetWork(bool stopWater);
  void ShowButton(bool value);
  void ShowOnlyTools(size_t first, size_t last);
  void HideAllTools();
  void Anim(const std::string& trigger);
  nf::Camera* ViewCamera() const;

  PopupCountdown barnPad_;
  // Bumped by every press, so a reset scheduled before it leaves the chosen work alone.
  int buttonPresses_ = 0;
  // Until the first touch there is no finger position to judge.
  bool touched_ = false;
  bool listening_ = false;
};
