#pragma once
// The farm's vendor, who buys noodles, the noodle factory's wheat and the vegetables. The sell
// popup's buttons are his: he hands a tap to the vendor of the area on screen.
#include "engine/core/Handle.h"
#include "game/delivery/Vendor.h"

class RanchVendorManager;
class SeaVendorManager;

class VendorManager : public Vendor {
 public:
  VendorManager();

  int32_t VatMiSell = 0, LuaMiSell = 0, GiaSell = 0, BapCaiSell = 0, BapSell = 0, NamSell = 0,
          OtSell = 0;
  nf::Handle<RanchVendorManager> ranchVendorManager;
  nf::Handle<SeaVendorManager> seaVendorManager;

  void OnButtonSellClicked();
  void OnButtonClosePopupClicked();
};
