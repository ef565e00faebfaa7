#pragma once
// Specks that keep drifting from the object along `travel` and start over, evenly out of step:
// steam over a pot, drips under a basket, bubbles in the boiling water. Only for the look, on
// game time, so a paused game stands them still.
#include <string>

#include "engine/core/Math.h"
#include "engine/timing/Behaviour.h"

class Drift : public nf::Behaviour {
 public:
  std::string model = "bar_steam";
  nf::Color tint{1.f, 1.f, 1.f, 1.f};
  int count = 3;
  float seconds = 1.5f;
  // Where a speck goes over one pass, and how wide the specks start apart, in local units.
  nf::Vec3 travel{0.f, 2.f, 0.f};
  float spread = 0.4f;
  // A speck's scale at the start and end of its pass.
  float fromScale = 0.6f, toScale = 1.4f;

 protected:
  void Awake() override;
  void Update() override;

 private:
  float time_ = 0.f;
};
