#pragma once
// A wholesale buyer who turns up in a production area when its barn is well stocked. The farmer
// stands by him, a popup offers a lump sum for a share of each stock, and one tap sells that
// share for coins; after the sale his cart shows loaded and he makes no second offer until he
// has left and come back. He leaves when the player switches area and may return on a visit
// that starts a while later. Nothing of him is saved.
//
// The farm, ranch and seaside vendors differ only in their terms and their goods, so each is
// this one design with a table: per good the saved stock he buys from, the amount he offers for
// and its price per unit.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/timing/Behaviour.h"
#include "game/core/SavedValue.h"
#include "game/core/SceneType.h"
#include "game/storage/PopupCountdown.h"

namespace nf {
class Label;
}
class Animator;
class AreaWalker;

class Vendor : public nf::Behaviour, public PopupCountdown {
 public:
  // The buyer and his cart; shown means he is here.
  nf::Handle<nf::GameObject> content;
  // Where the farmer stands for the offer; hidden after a sale.
  nf::Handle<nf::GameObject> vendorPoint;
  // The sell popup the three vendors share, and its price label.
  nf::Handle<nf::GameObject> popupUI;
  nf::Handle<nf::Label> priceText;
  // Template path of the loaded cart shown after a sale, and the copy shown.
  std::string fruitFullBase;
  nf::Handle<nf::GameObject> fruitFull;
  nf::Handle<Animator> theBuyer;
  // 0 ready, 1 popup opened (until the farmer walks away).
  int uiStatus = 0;
  // He may come on the next visit.
  bool needShowGift = true;
  int32_t TotalPrice = 0;

  // How one vendor differs from the others.
  struct Terms {
    SceneType area;
    // He comes only above this game level.
    int32_t afterLevel;
    // He comes when at least `kindsNeeded` stocks are above `stockAbove`.
    int32_t stockAbove, kindsNeeded;
    // Seconds after he left before he may come again.
    float comeBack;
    // His visit's bonus: (baseLevel × L + base) × m.
    int32_t baseLevel, base;
  };

  void SwitchScene(SceneType area);
  bool NeedToShowVendor() const;
  void ResetVendor();
  void CallNextGift();
  void ShowPopup();
  void CenterPriceText();
  void LoadFruitFull();

  // The amount offered for a stock s: s/100 × (s/100 + 12) rounded above 80, else s ÷ 10.
  static int32_t Amount(int32_t stock);
  // The farmer the vendor deals with: his area's walker.
  AreaWalker* player() const;

 protected:
  // One good he buys: the stock it comes from, the field holding the amount offered, and its
  // price per unit, perLevel × L + add.
  struct Purchase {
    SavedValue<int32_t>& stock;
    int32_t& amount;
    int32_t perLevel, add;
  };
  Vendor(const Terms& terms, std::vector<Purchase> goods);

  // The tap on the popup's buttons, for this vendor's goods.
  void Sell();
  void ClosePopup();

  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // His popup freezes that walker while it is open.
  void LockFarmer(bool isLock) const;
  int32_t PriceOf(int32_t kindsOverLimit) const;

  const Terms& terms_;
  std::vector<Purchase> goods_;
  // The m of the offer on screen.
  int32_t bonusKinds_ = 1;
  bool listening_ = false;
};
