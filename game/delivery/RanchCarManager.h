#pragma once
// The ranch's delivery car: eggs, chicken, pork, cheese and butter.
#include "game/delivery/DeliveryCar.h"

class RanchCarManager : public DeliveryCar {
 public:
  RanchCarManager();

  int32_t TrungGaCar = 0, ThitGaCar = 0, ThitHeoCar = 0, PhoMaiCar = 0, BoCar = 0;
};
