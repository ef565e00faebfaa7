#pragma once
// The seaside's vendor, who buys the sea's catch; he comes sooner (one stock above 80 will do)
// and pays more, by the game level.
#include "game/delivery/Vendor.h"

class SeaVendorManager : public Vendor {
 public:
  SeaVendorManager();

  int32_t RongSell = 0, MucSell = 0, TomSell = 0, CuaSell = 0;

  void SellSEAMaterial() { Sell(); }
  void ClosePopupSeaVendor() { ClosePopup(); }
};
