#pragma once
// A noodle portion on the board as a touch target: the first touch going down on it chooses
// its size and throws it into the basket.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/timing/Behaviour.h"

class Step2;

class VatMiTrenBan : public nf::Behaviour {
 public:
  // Small, medium, large, extra large.
  int SupIndex = 0;
  nf::Handle<Step2> stepManager;
  nf::Handle<nf::GameObject> vatMiShadow;
  nf::Vec3 initScale{1.f};
  nf::Vec3 initPosition{0.f};

  // Back on the board, as it was made.
  void ResetOnBoard();

 protected:
  void Awake() override;
  void Update() override;

 private:
  void OnMouseDown();
};
