#pragma once
// The seaside's delivery car: seaweed, squid, shrimp and crab.
#include "game/delivery/DeliveryCar.h"

class SeaCarManager : public DeliveryCar {
 public:
  SeaCarManager();

  int32_t RongBienCar = 0, MucCar = 0, TomCar = 0, CuaCar = 0;
};
