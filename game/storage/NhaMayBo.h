#pragma once
// The ranch's butter factory: milk in, butter blocks of 5 units out.
#include "game/storage/NhaMay.h"

class NhaMayBo : public NhaMay {
 public:
  NhaMayBo();

  std::array<nf::Vec3, 9> targetPos;
  nf::Handle<nf::GameObject> BoModelParrent;
  // Template path of one block.
  std::string boModelBase;

  nf::Routine SanXuatBo() { return SanXuat(); }
  void BoThanhPham() { ThanhPham(); }
  void PlayerThuHoachBo(nf::Vec3 position) { PlayerThuHoach(position); }
  void StaffhuHoachBo(nf::Vec3 position) { StaffThuHoach(position); }
};
