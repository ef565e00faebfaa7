#include "game/delivery/RanchCarManager.h"

#include "game/core/UserData.h"

RanchCarManager::RanchCarManager()
    : DeliveryCar(UserData::RanchBarnLv,
                  {{UserData::TrungGaKho, UserData::TrungGaCuaHang, TrungGaCar},
                   {UserData::ThitGaKho, UserData::ThitGaCuaHang, ThitGaCar},
                   {UserData::ThitHeoKho, UserData::ThitHeoCuaHang, ThitHeoCar},
                   {UserData::PhoMaiKho, UserData::PhoMaiCuaHang, PhoMaiCar},
                   {UserData::BoKho, UserData::BoCuaHang, BoCar}}) {}
