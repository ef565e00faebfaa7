/*
 * Plays a vendor's visits from arrival to sale. An area switch reaches SwitchScene, which calls
 * ResetVendor when a visit is due and enough goods are in stock, or hides him and starts the
 * comeback delay through CallNextGift. While he is shown, Update watches the farmer's distance and
 * opens ShowPopup, which fixes the amounts, the bonus and TotalPrice. Sell works from those
 * values, so it must follow ShowPopup; ClosePopup ends the offer without a trade.
 */
#include "game/delivery/Vendor.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/characters/Animator.h"
#include "game/core/AreaContext.h"
#include "game/core/AreaWalker.h"
#include "game/core/CoinLedger.h"
#include "game/core/Define.h"
#include "game/core/DelayMethod.h"
#include "game/core/UserData.h"
#include "game/presentation/AudioName.h"
#include "game/presentation/SEManager.h"

namespace {
const nf::Vec3 kCartAt(-30, 0, 15);
}  // namespace

Vendor::Vendor(const Terms& terms, std::vector<Purchase> goods)
    : terms_(terms), goods_(std::move(goods)) {}

void Vendor::Start() {
  if (AreaContext* ctx = AreaContext::Instance()) {
    ctx->OnSwitchScene.Subscribe(this, &Vendor::SwitchScene);
    listening_ = true;
  }
  // Takes the farm as the first area shown, so with the level reached the farm's vendor may come
  // at once and the others hide.
  SwitchScene(SceneType::Farm);
  if (Animator* buyer = theBuyer.Get()) buyer->SetTrigger("idle_wave");
}

void Vendor::OnDestroy() {
  if (listening_)
    if (AreaContext* ctx = AreaContext::InstanceIfAny())
      ctx->OnSwitchScene.Unsubscribe(this, &Vendor::SwitchScene);
}

AreaWalker* Vendor::player() const {
  AreaContext* ctx = AreaContext::InstanceIfAny();
  return ctx ? ctx->Walker(terms_.area) : nullptr;
}

void Vendor::LockFarmer(bool isLock) const {
  if (AreaContext* ctx = AreaContext::InstanceIfAny()) ctx->LockWalkers({terms_.area}, isLock);
}

void Vendor::SwitchScene(SceneType area) {
  // The limit itself is not enough: with afterLevel 6 he first comes at level 7.
  if (!(UserData::GameLevel > terms_.afterLevel)) return;
  if (area == terms_.area) {
    // The flag is tested only on a switch into his area, so a delay that runs out during a visit
    // brings him on the next one.
    if (needShowGift && NeedToShowVendor()) {
      needShowGift = false;
      ResetVendor();
    }
  } else if (content && content->activeSelf()) {
    content->SetActive(false);
    CallNextGift();
  }
}

bool Vendor::NeedToShowVendor() const {
  const auto over = std::count_if(goods_.begin(), goods_.end(), [this](const Purchase& g) {
    return g.stock > terms_.stockAbove;
  });
  return over >= terms_.kindsNeeded;
}

void Vendor::ResetVendor() {
  uiStatus = 0;
  SetActive(content, true);
  SetActive(vendorPoint, true);
  if (Animator* buyer = theBuyer.Get()) buyer->SetTrigger("idle_wave");
  if (nf::GameObject* cart = fruitFull.Get()) scene().Destroy(*cart);
  fruitFull = nullptr;
  Reset();
}

void Vendor::CallNextGift() {
  DelayMethod(this, terms_.comeBack, [this] { needShowGift = true; });
}

void Vendor::Update() {
  AreaWalker* farmer = player();
  nf::GameObject* point = vendorPoint.Get();
  if (!farmer || farmer->IsOtherPopUp || !content || !content->activeSelf() || !point ||
      !point->activeSelf())
    return;
  const float d = glm::distance(farmer->transform().position(), point->transform().position());
  if (Approach(d, uiStatus)) ShowPopup();
}

int32_t Vendor::Amount(int32_t stock) {
  if (stock > 80) {
    // A stock of 150 gives 1.5 × 13.5 = 20.25, so 20 units; a stock of 80 takes the other branch
    // and gives 8.
    const float hundreds = static_cast<float>(stock) / 100.f;
    // Halves go to the even neighbour.
    return static_cast<int32_t>(std::nearbyint(hundreds * (hundreds + 12.f)));
  }
  return stock / 10;
}

int32_t Vendor::PriceOf(int32_t kindsOverLimit) const {
  const int32_t level = UserData::GameLevel;
  // Summed in 64 bits and capped, so a huge total can't wrap to a negative price. At level 5, 20
  // units with perLevel 2 and add 17 cost 20 × 27 = 540; terms of 2 and 200 with one kind add 210,
  // which makes 750.
  int64_t price = 0;
  for (const Purchase& g : goods_) price += int64_t{g.amount} * (g.perLevel * level + g.add);
  price += int64_t{terms_.baseLevel * level + terms_.base} * kindsOverLimit;
  return static_cast<int32_t>(std::min<int64_t>(price, INT32_MAX));
}

void Vendor::ShowPopup() {
  PlaySE(Define::SE_POPUP);
  LockFarmer(true);
  uiStatus = 1;
  SetActive(popupUI, true);
  int32_t over = 0;
  for (Purchase& g : goods_) {
    g.amount = Amount(g.stock);
    // The bonus counts from a fixed 80, even for a vendor whose stockAbove is 100.
    over += g.stock > 80;
  }
  // No kind or one kind over the limit still earns a single bonus; three kinds earn three.
  bonusKinds_ = over >= 2 ? over : 1;
  TotalPrice = PriceOf(bonusKinds_);
  if (nf::Label* label = priceText.Get())
    label->text = "+" + Define::ConvertCoinView(TotalPrice, 2);
  CenterPriceText();
}

void Vendor::CenterPriceText() {
  nf::Label* label = priceText.Get();
  if (!label) return;
  float x = 0.f;
  // The length includes the leading plus sign. Longer texts shift further left, and lengths
  // outside 4 to 9 stay at x 0.
  switch (label->text.size()) {
    case 4:
      x = -10.f;
      break;
    case 5:
      x = -18.f;
      break;
    case 6:
      x = -30.f;
      break;
    case 7:
      x = -45.f;
      break;
    case 8:
      x = -58.f;
      break;
    case 9:
      x = -70.f;
      break;
    default:
      break;
  }
  label->transform().SetLocalPosition(nf::WithX(label->transform().localPosition(), x));
}

void Vendor::Sell() {
  PlaySE(AudioName::GET_ITEM_2);
  SetActive(popupUI, false);
  LockFarmer(false);
  // Update stops at a hidden point, so no second offer opens until ResetVendor shows it again.
  SetActive(vendorPoint, false);
  // The barn may have lost goods since the offer (the car loads while the popup is open): he
  // pays only for what is still there.
  for (Purchase& g : goods_) g.amount = std::clamp(g.amount, 0, static_cast<int32_t>(g.stock));
  // Priced again from the clamped amounts, but with the bonus of the offer on screen, even if a
  // stock has since dropped below 80.
  TotalPrice = PriceOf(bonusKinds_);
  CoinLedger::Add(TotalPrice, CoinSource::Sale);
  for (Purchase& g : goods_) g.stock = std::max(0, g.stock - g.amount);
  LoadFruitFull();
}

// Unlike Sell, this leaves vendorPoint shown, so Update goes on measuring the farmer's distance.
void Vendor::ClosePopup() {
  PlaySE(Define::SE_BUTTON);
  SetActive(popupUI, false);
  LockFarmer(false);
  needShowGift = false;
}

// The cart hangs under content and so hides along with him; ResetVendor destroys it before the
// next visit. Without a template path no cart is shown.
void Vendor::LoadFruitFull() {
  nf::GameObject* holder = content.Get();
  if (fruitFullBase.empty() || !holder) return;
  nf::GameObject* cart = scene().Instantiate(fruitFullBase, &holder->transform());
  if (!cart) return;
  cart->SetActive(true);
  cart->transform().SetLocalPosition(kCartAt);
  fruitFull = cart;
}
