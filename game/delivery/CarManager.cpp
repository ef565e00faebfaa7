#include "game/delivery/CarManager.h"

#include "game/core/UserData.h"

CarManager::CarManager()
    : DeliveryCar(UserData::FarmBarnLv,
                  {{UserData::VatMiKho, UserData::VatMiCuaHang, VatMiCar, true},
                   {UserData::GiaKho, UserData::GiaCuaHang, GiaCar},
                   {UserData::BapCaiKho, UserData::BapCaiCuaHang, BapCaiCar},
                   {UserData::BapKho, UserData::BapCuaHang, BapCar},
                   {UserData::NamKho, UserData::NamCuaHang, NamCar},
                   {UserData::OtKho, UserData::OtCuaHang, OtCar}}) {}
