/*
 * Sells two upgrades for the factory of one product, with levels kept in the goods table and
 * prices and pile sizes in a small local table. Opening subscribes to the two levels, draws both
 * rows and locks the area's walkers; hiding undoes the subscription and the lock. A click pays the
 * stored price and raises the level, whose change event redraws the row and rechecks both buttons.
 * fieldType must be set before the popup is activated.
 */
#include "game/storage/UIFactoryManager.h"

#include <array>
#include <string>

#include "engine/ui/Label.h"
#include "game/core/AreaContext.h"
#include "game/core/CoinLedger.h"
#include "game/core/Define.h"
#include "game/core/Goods.h"
#include "game/core/Texts.h"
#include "game/core/UserData.h"
#include "game/presentation/SEManager.h"
#include "game/storage/ItemKho.h"
#include "game/storage/UpgradeButton.h"

// How the popup shows one factory; its levels are the goods table's.
struct UIFactoryManager::Factory {
  // Key into the goods table, where a factory entry must exist: the two accessors below follow its
  // pointers without a check.
  FieldType product;
  // Both rows cost this much per level.
  int32_t price;
  // Carried units one pile level adds: 9 finished units of 7 or 5 units each.
  int32_t pileStep;
  // Position of the product's picture in IconList.
  size_t icon;
  SavedValue<int32_t>& hopperLevel() const { return *Goods::Of(product).factory->hopperLevel; }
  SavedValue<int32_t>& pileLevel() const { return *Goods::Of(product).factory->pileLevel; }
};

namespace {

using U = UserData;

}  // namespace

// A product without a row here gets the first one, VatMi.
const UIFactoryManager::Factory& UIFactoryManager::Of(FieldType product) {
  static constexpr std::array<Factory, 3> factories{{{FieldType::VatMi, 500, 63, 0},
                                                     {FieldType::Bo, 800, 45, 1},
                                                     {FieldType::PhoMai, 800, 45, 2}}};
  for (const Factory& f : factories)
    if (f.product == product) return f;
  return factories.front();
}

void UIFactoryManager::OnEnable() {
  PlaySE(Define::SE_POPUP);
  // Set first, because Subscribe and LockFarmer both work from subscribed_.
  subscribed_ = fieldType;
  Subscribe(true);
  const Factory& f = Of(fieldType);
  UpdateCapacity(f.hopperLevel());
  UpdateStack(f.pileLevel());
  LockFarmer(true);
  // Switches one picture on and the others off, so nothing stays visible from the product shown
  // before.
  for (size_t i = 0; i < IconList.size(); ++i)
    if (IconList[i]) IconList[i]->SetActive(i == f.icon);
}

void UIFactoryManager::OnDisable() {
  Subscribe(false);
  // Releases the area locked on opening, even if fieldType has been changed since.
  LockFarmer(false);
}

void UIFactoryManager::Subscribe(bool on) {
  const Factory& f = Of(subscribed_);
  if (on) {
    f.hopperLevel().OnChange()->Subscribe(this, &UIFactoryManager::UpdateCapacity);
    f.pileLevel().OnChange()->Subscribe(this, &UIFactoryManager::UpdateStack);
  } else {
    f.hopperLevel().OnChange()->Unsubscribe(this, &UIFactoryManager::UpdateCapacity);
    f.pileLevel().OnChange()->Unsubscribe(this, &UIFactoryManager::UpdateStack);
  }
}

// The area comes from the product's goods entry; a product without one counts as belonging to the
// farm.
void UIFactoryManager::LockFarmer(bool value) const {
  if (AreaContext* ctx = AreaContext::Instance())
    ctx->LockWalkers({Goods::Of(Of(subscribed_).product).area.value_or(SceneType::Farm)}, value);
}

void UIFactoryManager::UpdateCapacity(int level) {
  const Factory& f = Of(fieldType);
  SetText(capacityLvText, Texts::LevelLabel.Format(std::to_string(level)));
  SetText(capacityCurrentText, std::to_string(ItemKho::Capacity(level)));
  if (UpgradeButton* b = capacityButtonUpgrade.Get()) {
    if (level < kMaxLevel) {
      // For VatMi at level 3 this is 500 × 3 = 1500, and the click charges this stored value.
      PriceCapacity = f.price * level;
      b->SetPriceText(Define::ConvertCoinView(PriceCapacity, 2));
      b->SetButtonEnable(U::Coins >= PriceCapacity);
    } else {
      b->MAX();
    }
  }
  CHECK_COIN_OTHER_BUTTON();
}

void UIFactoryManager::UpdateStack(int level) {
  const Factory& f = Of(fieldType);
  SetText(stackLevelText, Texts::LevelLabel.Format(std::to_string(level)));
  // Level 1 already holds two steps: 126 for VatMi, then 189 at level 2. The offset label below
  // shows what one more level adds.
  SetText(stackCurrentText, std::to_string(f.pileStep * level + f.pileStep));
  SetText(stackOffsetText, "(+" + std::to_string(f.pileStep) + ")");
  if (UpgradeButton* b = stackButtonUpgrade.Get()) {
    if (level < kMaxLevel) {
      PriceStack = f.price * level;
      b->SetPriceText(Define::ConvertCoinView(PriceStack, 2));
      b->SetButtonEnable(U::Coins >= PriceStack);
    } else {
      b->MAX();
    }
  }
  CHECK_COIN_OTHER_BUTTON();
}

// Both upgrades draw on the same coins, so buying one can put the other out of reach. Rows at the
// top level are skipped to keep their MAX look.
void UIFactoryManager::CHECK_COIN_OTHER_BUTTON() {
  const Factory& f = Of(fieldType);
  const int32_t coins = U::Coins;
  if (f.hopperLevel() < kMaxLevel && capacityButtonUpgrade)
    capacityButtonUpgrade->SetButtonEnable(coins >= PriceCapacity);
  if (f.pileLevel() < kMaxLevel && stackButtonUpgrade)
    stackButtonUpgrade->SetButtonEnable(coins >= PriceStack);
}

void UIFactoryManager::OnButtonCapacityUpClicked() {
  // Checks coins only; the top level is held by MAX(), which makes the button untouchable.
  if (U::Coins < PriceCapacity) return;
  PlaySE(Define::SE_BUTTON);
  // The payment goes before the level, whose event redraws the row and compares prices with the
  // remaining coins.
  CoinLedger::Add(-int64_t{PriceCapacity}, CoinSource::Purchase);
  Of(fieldType).hopperLevel() += 1;
  U::RequestSave();
}

void UIFactoryManager::OnButtonStackUpClicked() {
  if (U::Coins < PriceStack) return;
  PlaySE(Define::SE_BUTTON);
  CoinLedger::Add(-int64_t{PriceStack}, CoinSource::Purchase);
  Of(fieldType).pileLevel() += 1;
  U::RequestSave();
}

void UIFactoryManager::OnButtonCloseBarnUIClicked() {
  PlaySE(Define::SE_BUTTON);
  // Leads to OnDisable, which also lets the farmer walk again.
  gameObject().SetActive(false);
}
