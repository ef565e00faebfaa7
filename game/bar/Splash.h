#pragma once
// A burst of drops or specks thrown out from the object and gone when they land: the water
// shaken off the basket, the steam over the pot. Only for the look; it draws from the cosmetic
// random stream.
#include <string>

#include "engine/core/Math.h"
#include "engine/timing/Behaviour.h"

class Splash : public nf::Behaviour {
 public:
  std::string dropModel = "bar_drop";
  nf::Color tint{1.f, 1.f, 1.f, 1.f};
  // How far out and how high the drops fly, in the object's units.
  float spread = 1.2f;
  float height = 1.f;
  float seconds = 0.6f;

  void Burst(int amount);
  int lastBurst() const { return lastBurst_; }

 private:
  int lastBurst_ = 0;
};
