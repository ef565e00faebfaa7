#pragma once
// The guard a gift-box offer hires for a while: he strolls between random points of the street
// and, when a thief is out in it, runs him down and catches him; he goes round the stalls, and a
// patrol point that falls on one moves to its nearest side.
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/timing/Behaviour.h"
#include "game/core/WalkRoute.h"
#include "game/store/StreetRoute.h"

namespace nf {
class Rigidbody;
}
class Animator;
class TheStore;
class TheThief;

class TheSecurity : public nf::Behaviour {
 public:
  static constexpr float kPatrolSpeed = 3.f, kChaseSpeed = 11.f;
  static constexpr float kAccel = 8.f, kTurn = 10.f;
  // A thief east of this line is off the guard's beat.
  static constexpr float kBeatEndX = -25.f;
  static constexpr float kCatchReach = 1.3f;
  static constexpr float kArrived = 1.f, kOnThief = 0.5f;
  static constexpr float kY = 0.2f;

  std::vector<nf::Handle<TheThief>> ThiefListFollow;
  // His beat keeps clear of the far stalls once the ninth is bought.
  nf::Handle<TheStore> theStoreNumber9;
  bool wasFocusTarget = false;
  int targetIndex = -1;
  nf::Vec3 targetPos{0.f};
  nf::Vec3 targetWalkAroudWhenFree{0.f};
  nf::Vec3 lasPosition{0.f};
  nf::Vec3 direction{0.f};
  float increaseSpeed = 0.f;
  nf::Handle<nf::Rigidbody> rig;
  nf::Handle<Animator> animator;
  std::string lastAnim;

  // Picks the next patrol point.
  void NextPos();

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void SetAnim(const std::string& anim);
  TheThief* Target() const;
  void StopChase();
  nf::Transform& Body() const;

  StreetRoute street_;
  RouteFollower follower_;
};
