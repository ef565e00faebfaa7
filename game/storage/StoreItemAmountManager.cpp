/*
 * Keeps the stock panel's rows and frame in step with the store counts. Each good has a fixed row
 * number, which ties together its entry in RowKinds, its listener and its place in ItemList. A
 * change event calls the good's listener, which passes its row number to UpdateAmountOfIdx. That
 * method redraws the row, hides it at zero, lays out the grid and fits the frame to the rows still
 * showing. OnEnable sends every row through the same path once.
 */
#include "game/storage/StoreItemAmountManager.h"

#include <algorithm>

#include "engine/ui/Grid.h"
#include "game/core/Goods.h"
#include "game/storage/ItemAmountManager.h"

namespace {

using Listener = void (StoreItemAmountManager::*)(int32_t);

// The listener of each row, in row order.
constexpr std::array<Listener, StoreItemAmountManager::kRows> kListeners{
    &StoreItemAmountManager::UpdateVatmi,   &StoreItemAmountManager::UpdateGia,
    &StoreItemAmountManager::UpdateBapCai,  &StoreItemAmountManager::UpdateBap,
    &StoreItemAmountManager::UpdateNam,     &StoreItemAmountManager::UpdateOt,
    &StoreItemAmountManager::UpdateTrungGa, &StoreItemAmountManager::UpdateThitGa,
    &StoreItemAmountManager::UpdateThitHeo, &StoreItemAmountManager::UpdatePhoMai,
    &StoreItemAmountManager::UpdateBo,      &StoreItemAmountManager::UpdateRongBien,
    &StoreItemAmountManager::UpdateMuc,     &StoreItemAmountManager::UpdateTom,
    &StoreItemAmountManager::UpdateCua};

// The store count is dereferenced unchecked, so every kind in RowKinds must have one in the goods
// table.
SavedValue<int32_t>& StockOf(size_t row) {
  return *Goods::Of(StoreItemAmountManager::RowKinds[row]).store;
}

}  // namespace

StoreItemAmountManager::FrameStep StoreItemAmountManager::FrameFor(int rows) {
  // Indexed by rows - 1; one and two rows share the smallest frame.
  static constexpr std::array<FrameStep, kRows> steps{{{0.6f, -120.f},
                                                       {0.6f, -120.f},
                                                       {0.9f, -115.f},
                                                       {1.2f, -112.f},
                                                       {1.5f, -110.f},
                                                       {1.8f, -108.f},
                                                       {2.2f, -107.f},
                                                       {2.5f, -106.f},
                                                       {2.9f, -105.f},
                                                       {3.3f, -104.f},
                                                       {3.7f, -103.f},
                                                       {4.1f, -102.f},
                                                       {4.5f, -102.f},
                                                       {4.9f, -101.f},
                                                       {5.3f, -101.f}}};
  // Four rows read index 3, a scale of 1.2 and a height of -112. The clamp keeps other values
  // inside the table: 0 reads the first entry and 20 the last.
  return steps[static_cast<size_t>(std::clamp(rows, 1, kRows) - 1)];
}

void StoreItemAmountManager::OnEnable() {
  // Only a first guess: the row updates below hide the frame again if nothing is in stock.
  ShowFrame(true);
  Subscribe(true);
  // Catches up with changes made while the panel was off, when it had no subscriptions.
  for (int i = 0; i < kRows; ++i) UpdateAmountOfIdx(i, StockOf(static_cast<size_t>(i)));
}

void StoreItemAmountManager::OnDisable() {
  ShowFrame(false);
  Subscribe(false);
}

void StoreItemAmountManager::Subscribe(bool on) {
  for (size_t i = 0; i < kRows; ++i) {
    // Both directions use the same event and listener pair, so OnDisable removes exactly what
    // OnEnable added.
    ChangeEvent<int32_t>& event = *StockOf(i).OnChange();
    if (on)
      event.Subscribe(this, kListeners[i]);
    else
      event.Unsubscribe(this, kListeners[i]);
  }
}

void StoreItemAmountManager::UpdateAmountOfIdx(int idx, int value) {
  // A panel built with fewer rows than kRows ignores the goods it has no row for.
  if (idx < 0 || static_cast<size_t>(idx) >= ItemList.size()) return;
  if (ItemAmountManager* row = ItemList[static_cast<size_t>(idx)].Get()) {
    row->UpdateAmount(value);
    // Must come before the layout and the count below, as the count reads the rows' active flags.
    row->gameObject().SetActive(value > 0);
  }
  if (nf::Grid* grid = myGrid.Get()) grid->Layout();

  // Counts all rows afresh rather than keeping a total, so repeated updates of one row cannot make
  // it drift. Empty handles are passed over.
  const int n = static_cast<int>(std::count_if(ItemList.begin(), ItemList.end(), [](const auto& r) {
    return r && r->gameObject().activeSelf();
  }));
  // With no rows there is nothing to stretch around, so the frame goes and its last size stays.
  if (n == 0) {
    ShowFrame(false);
    return;
  }
  // An earlier update may have hidden the frame when the stock ran out.
  ShowFrame(true);

  // 3 and 4.
  const FrameStep step = FrameFor(n);
  nf::GameObject* middle = frameScale.Get();
  if (middle)
    middle->transform().SetLocalScale(nf::WithY(middle->transform().localScale(), step.scale));
  if (nf::GameObject* bottom = bottomFrame.Get()) {
    bottom->transform().SetLocalPosition(
        nf::WithY(bottom->transform().localPosition(), step.bottomHeight));
    // The inverse scale cancels the stretch a piece takes on as a child of the middle: at 1.5 it
    // is about 0.67, and the product is 1 again.
    bottom->transform().SetLocalScale(
        nf::WithY(bottom->transform().localScale(), 1.f / step.scale));
  }
}

void StoreItemAmountManager::ShowFrame(bool value) {
  if (topFrame) topFrame->SetActive(value);
  if (frameScale) frameScale->SetActive(value);
}

// The numbers in these listeners are positions in RowKinds, so reordering the rows means changing
// RowKinds, kListeners and these numbers together.
void StoreItemAmountManager::UpdateVatmi(int32_t value) { UpdateAmountOfIdx(0, value); }
void StoreItemAmountManager::UpdateGia(int32_t value) { UpdateAmountOfIdx(1, value); }
void StoreItemAmountManager::UpdateBapCai(int32_t value) { UpdateAmountOfIdx(2, value); }
void StoreItemAmountManager::UpdateBap(int32_t value) { UpdateAmountOfIdx(3, value); }
void StoreItemAmountManager::UpdateNam(int32_t value) { UpdateAmountOfIdx(4, value); }
void StoreItemAmountManager::UpdateOt(int32_t value) { UpdateAmountOfIdx(5, value); }
void StoreItemAmountManager::UpdateTrungGa(int32_t value) { UpdateAmountOfIdx(6, value); }
void StoreItemAmountManager::UpdateThitGa(int32_t value) { UpdateAmountOfIdx(7, value); }
void StoreItemAmountManager::UpdateThitHeo(int32_t value) { UpdateAmountOfIdx(8, value); }
void StoreItemAmountManager::UpdatePhoMai(int32_t value) { UpdateAmountOfIdx(9, value); }
void StoreItemAmountManager::UpdateBo(int32_t value) { UpdateAmountOfIdx(10, value); }
void StoreItemAmountManager::UpdateRongBien(int32_t value) { UpdateAmountOfIdx(11, value); }
void StoreItemAmountManager::UpdateMuc(int32_t value) { UpdateAmountOfIdx(12, value); }
void StoreItemAmountManager::UpdateTom(int32_t value) { UpdateAmountOfIdx(13, value); }
// The last row is kRows - 1. One more good needs a larger kRows and a new entry in RowKinds,
// kListeners and the FrameFor table; a frame entry left out would be zero, and its scale is used
// as a divisor.
void StoreItemAmountManager::UpdateCua(int32_t value) { UpdateAmountOfIdx(14, value); }
