/*
 * Sets the ranch vendor's terms and price table and leaves the offer and the sale to Vendor.
 */
#include "game/delivery/RanchVendorManager.h"

#include "game/core/UserData.h"

namespace {
using U = UserData;
const Vendor::Terms kRanch{SceneType::Ranch, 6, 100, 2, 35.f, 2, 200};
}  // namespace

// Milk from either hopper costs the same: at level 10 a unit brings 2 × 10 + 21 = 41 coins.
RanchVendorManager::RanchVendorManager()
    : Vendor(kRanch, {{U::TrungGaKho, TrungGaSell, 2, 18},
                      {U::ThitGaKho, ThitGaSell, 2, 19},
                      {U::ThitHeoKho, ThitHeoSell, 2, 20},
                      {U::SuaBoNhaMay_Bo, SuaBoSell1, 2, 21},
                      {U::SuaBoNhaMay_PhoMai, SuaBoSell2, 2, 21},
                      {U::PhoMaiKho, PhoMaiSell, 2, 22},
                      {U::BoKho, BoSell, 2, 22}}) {}
