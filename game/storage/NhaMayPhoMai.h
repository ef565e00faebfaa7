#pragma once
// The ranch's cheese factory: milk in, cheese wheels of 5 units out.
#include "game/storage/NhaMay.h"

class NhaMayPhoMai : public NhaMay {
 public:
  NhaMayPhoMai();

  std::array<nf::Vec3, 9> targetPos;
  nf::Handle<nf::GameObject> PhoMaiModelParrent;
  // Template path of one wheel.
  std::string phomaiModelBase;

  nf::Routine SanXuatPhoMai() { return SanXuat(); }
  void PhoMaiThanhPham() { ThanhPham(); }
  void PlayerThuHoachPhoMai(nf::Vec3 position) { PlayerThuHoach(position); }
  void StaffThuHoachPhoMai(nf::Vec3 position) { StaffThuHoach(position); }
};
