#pragma once
// The farm's noodle factory: wheat in, noodle packs of 7 units out.
#include "game/storage/NhaMay.h"

class NhaMayMi : public NhaMay {
 public:
  NhaMayMi();

  std::array<nf::Vec3, 9> vatMiPos;
  nf::Handle<nf::GameObject> VatMiParrent;
  // Template path of one pack.
  std::string vatMiBase;

  nf::Routine SanXuatMi() { return SanXuat(); }
  void VatMiThanhPham() { ThanhPham(); }
  void PlayerThuHoachVatMi(nf::Vec3 position) { PlayerThuHoach(position); }
  void StaffThuHoachVatMi(nf::Vec3 position) { StaffThuHoach(position); }
};
