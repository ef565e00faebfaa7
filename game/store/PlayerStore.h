#pragma once
// The farmer in the store street, steered by dragging a finger over the ground inside the
// street's rectangle. Standing at a stall buys it or, held still, opens its upgrade popup; he
// collects counter coins and dropped coins by walking over them, catches thieves by running
// into them, opens gift boxes by touching them, and shows the store's tutorial arrows.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "game/core/AreaWalker.h"

namespace nf {
class Camera;
class Rigidbody;
}  // namespace nf
class Animator;
class TheStore;

class PlayerStore : public AreaWalker {
 public:
  static constexpr float kBaseSpeed = 6.5f;
  static constexpr float kSpeedPerLevel = 0.45f;
  static constexpr float kReach = 1.f;
  static constexpr float kAccel = 8.f;
  static constexpr float kTurn = 10.f;
  static constexpr float kCashDropDelay = 0.5f;
  static constexpr float kMinX = -67.f, kMaxX = -23.5f, kMinZ = -75.5f, kMaxZ = -41.f;

  // Pointed at in tutorial steps 7 and 8 (0), 9 (1) and 10 (2).
  std::vector<nf::Handle<nf::GameObject>> TargetTutorial;
  nf::Handle<nf::GameObject> farmButton, ArrowTut, Arrow3D, Arrow3DAtCash, handUpgradeUI;
  nf::Handle<nf::Camera> myCamera;
  nf::Handle<Animator> animator;
  nf::Handle<nf::Rigidbody> rig;

  float playerSpeed = kBaseSpeed;
  float SPEED_PER_LEVEL = kBaseSpeed;
  float increaseSpeed = 0.f;
  nf::Vec3 direction{0.f};
  nf::Vec3 lastTouch{0.f};
  float touchTopY = 0.85f;
  nf::Handle<TheStore> theStoreFocus;
  int isBarTutorial = 1;
  std::string lastAnim;
  float delayShowCashDrop = 0.f;

  SceneType WalkerArea() const override { return SceneType::Store; }
  void UpgradeThisStore();
  void SpeedUpThisStore();
  void UpdatePlayerSpeedLevel(int level);
  void SwitchScene(SceneType scene);
  void SetAnim(const std::string& anim);

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // Step 1; false when the farmer stands still for the bar tutorial.
  bool TutorialArrows();
  void PointArrow(size_t target);
  bool TouchAboveTop() const;
  // Step 3; false while a popup or a video is showing.
  bool Popups();
  // Steps 4 to 6; true while the finger drags.
  bool Steer();
  void StallFocus(bool holding);
  void PickUps();
  void PickUpDropGem(nf::GameObject& coin);
  nf::Camera* ViewCamera() const;

  // Until the first touch there is no finger position to judge.
  bool touched_ = false;
  bool listening_ = false;
};
