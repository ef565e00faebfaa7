#pragma once
// The price still to pay for a field or a stall lies on its spot on the ground, where the
// walker paying for it stands on it and hides it. While the walker of the area on screen stands
// on the spot, the label rises over his head and turns to face the camera; it lies back down
// when he leaves.
#include "engine/core/Math.h"
#include "engine/timing/Behaviour.h"

class AreaWalker;

class PriceAboveWalker : public nf::Behaviour {
 public:
  // How near the spot's middle he stands to be on it, and how high the label floats then.
  static constexpr float kOnSpot = 1.6f;
  static constexpr float kRaise = 4.5f;
  static constexpr float kRaisedScale = 1.8f;
  // Of the way up (or down), per second.
  static constexpr float kRate = 8.f;

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  AreaWalker* WalkerOnSpot() const;

  nf::Vec3 groundPosition_{0.f}, groundScale_{1.f};
  nf::Quat groundRotation_{1.f, 0.f, 0.f, 0.f};
  float raised_ = 0.f;
  // Over the head of the walker on the spot, or of the last one while it lies back down.
  nf::Vec3 over_{0.f};
};
