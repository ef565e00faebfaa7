#pragma once
// The store stock panel: one row per good the store holds, only for goods in stock, inside a
// frame whose middle stretches to the number of rows. It follows the store counts while shown.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/timing/Behaviour.h"
#include "game/core/FieldType.h"

namespace nf {
class Grid;
}
class ItemAmountManager;

class StoreItemAmountManager : public nf::Behaviour {
 public:
  static constexpr int kRows = 15;
  // The good of each row, in row order; a row follows the good's store count.
  static constexpr std::array<FieldType, kRows> RowKinds{
      FieldType::VatMi,   FieldType::Gia,    FieldType::BapCai,  FieldType::Bap,
      FieldType::Nam,     FieldType::Ot,     FieldType::TrungGa, FieldType::ThitGa,
      FieldType::ThitHeo, FieldType::PhoMai, FieldType::Bo,      FieldType::Rong,
      FieldType::Muc,     FieldType::Tom,    FieldType::Cua};

  std::vector<nf::Handle<ItemAmountManager>> ItemList;
  nf::Handle<nf::Grid> myGrid;
  nf::Handle<nf::GameObject> topFrame, frameScale, bottomFrame;

  void UpdateAmountOfIdx(int idx, int value);

  void UpdateVatmi(int32_t value);
  void UpdateGia(int32_t value);
  void UpdateBapCai(int32_t value);
  void UpdateBap(int32_t value);
  void UpdateNam(int32_t value);
  void UpdateOt(int32_t value);
  void UpdateTrungGa(int32_t value);
  void UpdateThitGa(int32_t value);
  void UpdateThitHeo(int32_t value);
  void UpdatePhoMai(int32_t value);
  void UpdateBo(int32_t value);
  void UpdateRongBien(int32_t value);
  void UpdateMuc(int32_t value);
  void UpdateTom(int32_t value);
  void UpdateCua(int32_t value);

  // The middle's vertical scale and the bottom piece's height for n visible rows (1 to 15).
  struct FrameStep {
    float scale;
    float bottomHeight;
  };
  static FrameStep FrameFor(int rows);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Subscribe(bool on);
  void ShowFrame(bool value);
};
