#include "game/storage/ItemKho.h"

#include <string>

#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "game/core/UserData.h"

namespace {

struct BarnKind {
  FieldType kind;
  SavedValue<int32_t>& amount;
  ChangeEvent<int32_t>& onAmount;
};

}  // namespace

ItemKho::Source ItemKho::Find() const {
  using U = UserData;
  const auto barn = [](SavedValue<int32_t>& level, ChangeEvent<int32_t>& onLevel,
                       std::initializer_list<BarnKind> kinds, FieldType kind) -> Source {
    for (const BarnKind& k : kinds)
      if (k.kind == kind) return {&k.amount, &k.onAmount, &level, &onLevel, &ItemKho::UpdateAmount};
    return {};
  };
  switch (sceneType) {
    case SceneType::Farm:
      if (fieldType == FieldType::LuaMi)
        return {&U::LuaMiNhaMay, &U::OnUpdateLuaMiNhaMay, &U::LuaMiCapacity,
                &U::OnUpdateLuaMiCapacity, &ItemKho::UpdateAmount};
      return barn(U::FarmBarnLv, U::OnUpdateFarmBarnLv,
                  {{FieldType::Gia, U::GiaKho, U::OnUpdateGiaKho},
                   {FieldType::BapCai, U::BapCaiKho, U::OnUpdateBapCaiKho},
                   {FieldType::Bap, U::BapKho, U::OnUpdateBapKho},
                   {FieldType::Nam, U::NamKho, U::OnUpdateNamKho},
                   {FieldType::Ot, U::OtKho, U::OnUpdateOtKho},
                   {FieldType::VatMi, U::VatMiKho, U::OnUpdateVatMiKho}},
                  fieldType);
    case SceneType::Ranch:
      if (fieldType == FieldType::SuaBo)
        return IsNhaMayPhoMai ? Source{&U::SuaBoNhaMay_PhoMai, &U::OnUpdateSuaBoNhaMay_PhoMai,
                                       &U::SuaBoCapacity_PhoMai, &U::OnUpdateSuaBoCapacity_PhoMai,
                                       &ItemKho::UpdateAmountSuaBoNhaMayPhoMai}
                              : Source{&U::SuaBoNhaMay_Bo, &U::OnUpdateSuaBoNhaMay_Bo,
                                       &U::SuaBoCapacity_Butter, &U::OnUpdateSuaBoCapacity_Butter,
                                       &ItemKho::UpdateAmountSuaBoNhaMayBo};
      return barn(U::RanchBarnLv, U::OnUpdateRanchBarnLv,
                  {{FieldType::TrungGa, U::TrungGaKho, U::OnUpdateTrungGaKho},
                   {FieldType::ThitGa, U::ThitGaKho, U::OnUpdateThitGaKho},
                   {FieldType::ThitHeo, U::ThitHeoKho, U::OnUpdateThitHeoKho},
                   {FieldType::PhoMai, U::PhoMaiKho, U::OnUpdatePhoMaiKho},
                   {FieldType::Bo, U::BoKho, U::OnUpdateBoKho}},
                  fieldType);
    case SceneType::Sea:
      return barn(U::SeaBarnLv, U::OnUpdateSeaBarnLv,
                  {{FieldType::Rong, U::RongKho, U::OnUpdateRongKho},
                   {FieldType::Muc, U::MucKho, U::OnUpdateMucKho},
                   {FieldType::Tom, U::TomKho, U::OnUpdateTomKho},
                   {FieldType::Cua, U::CuaKho, U::OnUpdateCuaKho}},
                  fieldType);
    default:
      return {};
  }
}

void ItemKho::OnEnable() {
  subscribed_ = Find();
  if (!subscribed_.amount) return;
  subscribed_.onAmount->Subscribe(this, subscribed_.amountHandler);
  subscribed_.onLevel->Subscribe(this, &ItemKho::UpdateLevel);
  UpdateLevel(*subscribed_.level);
}

void ItemKho::OnDisable() {
  if (!subscribed_.amount) return;
  subscribed_.onAmount->Unsubscribe(this, subscribed_.amountHandler);
  subscribed_.onLevel->Unsubscribe(this, &ItemKho::UpdateLevel);
  subscribed_ = {};
}

void ItemKho::UpdateAmount(int value) {
  if (const Source s = Find(); s.level) Draw(value, Capacity(*s.level));
}

void ItemKho::UpdateLevel(int value) {
  if (const Source s = Find(); s.amount) Draw(*s.amount, Capacity(value));
}

void ItemKho::UpdateAmountSuaBoNhaMayBo(int value) {
  Draw(value, Capacity(UserData::SuaBoCapacity_Butter));
}

void ItemKho::UpdateAmountSuaBoNhaMayPhoMai(int value) {
  Draw(value, Capacity(UserData::SuaBoCapacity_PhoMai));
}

void ItemKho::Draw(int32_t amount, int32_t capacity) {
  if (nf::TextMesh* label = amountLabel.Get())
    label->text = std::to_string(amount) + "/" + std::to_string(capacity);
  if (nf::Sprite* fill = fillSprite.Get())
    fill->cutoff = static_cast<float>(amount) / static_cast<float>(capacity);
}
