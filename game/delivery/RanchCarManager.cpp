/*
 * Ties the ranch car's five load counters to their kinds and takes the ranch barn's level as the
 * batch factor for the shared loop.
 */
#include "game/delivery/RanchCarManager.h"

#include "game/core/UserData.h"

RanchCarManager::RanchCarManager()
    : DeliveryCar(UserData::RanchBarnLv, {{FieldType::TrungGa, TrungGaCar},
                                          {FieldType::ThitGa, ThitGaCar},
                                          {FieldType::ThitHeo, ThitHeoCar},
                                          {FieldType::PhoMai, PhoMaiCar},
                                          {FieldType::Bo, BoCar}}) {}
