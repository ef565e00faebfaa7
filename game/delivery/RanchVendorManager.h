#pragma once
// The ranch's vendor, who buys eggs, meat, butter and cheese from the barn and the milk waiting
// in the two dairy hoppers.
#include "game/delivery/Vendor.h"

class RanchVendorManager : public Vendor {
 public:
  RanchVendorManager();

  int32_t TrungGaSell = 0, ThitGaSell = 0, ThitHeoSell = 0, SuaBoSell1 = 0, SuaBoSell2 = 0,
          PhoMaiSell = 0, BoSell = 0;

  void SellRANCH_Material() { Sell(); }
  void ClosePopupRanchVendor() { ClosePopup(); }
};
