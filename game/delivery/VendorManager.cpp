/*
 * Sets the farm vendor's terms and prices, and routes the shared popup's two buttons. A tap goes
 * by the area on screen to the ranch's or the sea's vendor, or else to this one's own Sell or
 * ClosePopup.
 */
#include "game/delivery/VendorManager.h"

#include "game/core/AreaContext.h"
#include "game/core/UserData.h"
#include "game/delivery/RanchVendorManager.h"
#include "game/delivery/SeaVendorManager.h"

namespace {
using U = UserData;
// Vendor keeps a reference to its terms, so they live at file scope and outlast him.
const Vendor::Terms kFarm{SceneType::Farm, 1, 100, 2, 30.f, 2, 200};

// Falls back to the farm when there is no area context, which makes a tap act on this vendor.
SceneType OnScreen() {
  AreaContext* ctx = AreaContext::Instance();
  return ctx ? ctx->sceneType : SceneType::Farm;
}
}  // namespace

VendorManager::VendorManager()
    : Vendor(kFarm, {{U::VatMiKho, VatMiSell, 2, 17},
                     {U::LuaMiNhaMay, LuaMiSell, 2, 11},
                     {U::GiaKho, GiaSell, 2, 12},
                     {U::BapCaiKho, BapCaiSell, 2, 13},
                     {U::BapKho, BapSell, 2, 14},
                     {U::NamKho, NamSell, 2, 15},
                     {U::OtKho, OtSell, 2, 16}}) {}

void VendorManager::OnButtonSellClicked() {
  switch (OnScreen()) {
    // If the area's vendor is not set, the tap does nothing rather than selling the farm's goods.
    case SceneType::Ranch:
      if (RanchVendorManager* ranch = ranchVendorManager.Get()) ranch->SellRANCH_Material();
      break;
    case SceneType::Sea:
      if (SeaVendorManager* sea = seaVendorManager.Get()) sea->SellSEAMaterial();
      break;
    default:
      Sell();
      break;
  }
}

void VendorManager::OnButtonClosePopupClicked() {
  switch (OnScreen()) {
    case SceneType::Ranch:
      if (RanchVendorManager* ranch = ranchVendorManager.Get()) ranch->ClosePopupRanchVendor();
      break;
    case SceneType::Sea:
      if (SeaVendorManager* sea = seaVendorManager.Get()) sea->ClosePopupSeaVendor();
      break;
    default:
      ClosePopup();
      break;
  }
}
