#pragma once
// The decor step's hands: a touch on a bottle picks it (the one held before goes back down),
// the finger's motion carries it over the counter, and while the finger stays down it
// sprinkles every 0.15 s, about twice as often while it moves.
#include <array>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/timing/Behaviour.h"

class DecoreBottle;

class DecorManager : public nf::Behaviour {
 public:
  static constexpr float kSprinkleEvery = 0.15f;
  static constexpr float kSoundEvery = 1.f;
  // How far a held bottle may go, in its parent's units.
  static constexpr float kMinX = -2.5f, kMaxX = 2.5f, kMinZ = -4.f, kMaxZ = 1.f;
  // A bottle held this high rattles in the hand.
  static constexpr float kRattleAbove = 4.5f;

  std::array<nf::Handle<DecoreBottle>, 5> bottles;
  nf::Handle<nf::GameObject> tomiParrent;
  nf::Vec3 lastTouch{0.f}, direction{0.f};
  float increaseSpeed = 0.f;
  nf::Handle<DecoreBottle> selectedBottle;
  float limitDecorSE = 0.f;
  float limitParticle = 0.f;
  int DecorScore = 0;

  // Every bottle back on the counter, none held, the sprinkles of the last bowl gone.
  void ResetInit();

 protected:
  void Update() override;

 private:
  void TouchDown();
  void TouchHeld();
  void TouchUp();
  void Sprinkle();

  std::vector<nf::Handle<nf::GameObject>> specks_;
};
