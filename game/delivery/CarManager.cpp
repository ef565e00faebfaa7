/*
 * Ties the farm car's six load counters to their kinds and the farm barn's level; the base keeps
 * references to the counters, not copies.
 */
#include "game/delivery/CarManager.h"

#include "game/core/UserData.h"

CarManager::CarManager()
    : DeliveryCar(UserData::FarmBarnLv, {{FieldType::VatMi, VatMiCar},
                                         {FieldType::Gia, GiaCar},
                                         {FieldType::BapCai, BapCaiCar},
                                         {FieldType::Bap, BapCar},
                                         {FieldType::Nam, NamCar},
                                         {FieldType::Ot, OtCar}}) {}
