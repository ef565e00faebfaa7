#include "game/delivery/SeaCarManager.h"

#include "game/core/UserData.h"

SeaCarManager::SeaCarManager()
    : DeliveryCar(UserData::SeaBarnLv, {{UserData::RongKho, UserData::RongCuaHang, RongBienCar},
                                        {UserData::MucKho, UserData::MucCuaHang, MucCar},
                                        {UserData::TomKho, UserData::TomCuaHang, TomCar},
                                        {UserData::CuaKho, UserData::CuaCuaHang, CuaCar}}) {}
