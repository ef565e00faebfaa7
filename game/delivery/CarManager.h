#pragma once
// The farm's delivery car: noodles and the five farm crops.
#include "game/delivery/DeliveryCar.h"

class CarManager : public DeliveryCar {
 public:
  CarManager();

  int32_t VatMiCar = 0, GiaCar = 0, BapCaiCar = 0, BapCar = 0, NamCar = 0, OtCar = 0;
};
