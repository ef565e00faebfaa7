/*
 * Ties the sea car's four load counters to their kinds and sizes batches by the sea barn's level.
 */
#include "game/delivery/SeaCarManager.h"

#include "game/core/UserData.h"

SeaCarManager::SeaCarManager()
    : DeliveryCar(UserData::SeaBarnLv, {{FieldType::Rong, RongBienCar},
                                        {FieldType::Muc, MucCar},
                                        {FieldType::Tom, TomCar},
                                        {FieldType::Cua, CuaCar}}) {}
