/*
 * Sets the sea vendor's terms and four prices; at level 11 a unit of the first good brings 4 × 11
 * + 25 = 69 coins.
 */
#include "game/delivery/SeaVendorManager.h"

#include "game/core/UserData.h"

namespace {
using U = UserData;
const Vendor::Terms kSea{SceneType::Sea, 10, 80, 1, 40.f, 200, 0};
}  // namespace

SeaVendorManager::SeaVendorManager()
    : Vendor(kSea, {{U::RongKho, RongSell, 4, 25},
                    {U::MucKho, MucSell, 4, 30},
                    {U::TomKho, TomSell, 4, 35},
                    {U::CuaKho, CuaSell, 4, 40}}) {}
