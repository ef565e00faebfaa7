#include "game/characters/StackCounters.h"

#include "game/core/UserData.h"

SavedValue<int32_t>* StackCounters::Carried(FieldType kind) {
  switch (kind) {
    case FieldType::LuaMi:
      return &UserData::LuaMiThuHoach;
    case FieldType::Gia:
      return &UserData::GiaThuHoach;
    case FieldType::BapCai:
      return &UserData::BapCaiThuHoach;
    case FieldType::Bap:
      return &UserData::BapThuHoach;
    case FieldType::Nam:
      return &UserData::NamThuHoach;
    case FieldType::Ot:
      return &UserData::OtThuHoach;
    case FieldType::TrungGa:
      return &UserData::TrungGaThuHoach;
    case FieldType::ThitGa:
      return &UserData::ThitGaThuHoach;
    case FieldType::ThitHeo:
      return &UserData::ThitHeoThuHoach;
    case FieldType::SuaBo:
      return &UserData::SuaBoThuHoach;
    case FieldType::Rong:
      return &UserData::RongThuHoach;
    case FieldType::Muc:
      return &UserData::MucThuHoach;
    case FieldType::Tom:
      return &UserData::TomThuHoach;
    case FieldType::Cua:
      return &UserData::CuaThuHoach;
    case FieldType::VatMi:
      return &UserData::VatMiThuHoach;
    case FieldType::PhoMai:
      return &UserData::PhoMaiThuHoach;
    case FieldType::Bo:
      return &UserData::BoThuHoach;
    default:
      return nullptr;
  }
}

SavedValue<int32_t>* StackCounters::Barn(FieldType kind) {
  switch (kind) {
    case FieldType::Gia:
      return &UserData::GiaKho;
    case FieldType::BapCai:
      return &UserData::BapCaiKho;
    case FieldType::Bap:
      return &UserData::BapKho;
    case FieldType::Nam:
      return &UserData::NamKho;
    case FieldType::Ot:
      return &UserData::OtKho;
    case FieldType::TrungGa:
      return &UserData::TrungGaKho;
    case FieldType::ThitGa:
      return &UserData::ThitGaKho;
    case FieldType::ThitHeo:
      return &UserData::ThitHeoKho;
    case FieldType::Rong:
      return &UserData::RongKho;
    case FieldType::Muc:
      return &UserData::MucKho;
    case FieldType::Tom:
      return &UserData::TomKho;
    case FieldType::Cua:
      return &UserData::CuaKho;
    case FieldType::VatMi:
      return &UserData::VatMiKho;
    case FieldType::PhoMai:
      return &UserData::PhoMaiKho;
    case FieldType::Bo:
      return &UserData::BoKho;
    default:
      return nullptr;
  }
}

int32_t StackCounters::BarnCapacity(SceneType area) {
  switch (area) {
    case SceneType::Ranch:
      return Capacity(UserData::RanchBarnLv);
    case SceneType::Sea:
      return Capacity(UserData::SeaBarnLv);
    default:
      return Capacity(UserData::FarmBarnLv);
  }
}
