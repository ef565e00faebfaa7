#include "game/farm/TheSeed.h"

#include "engine/core/Random.h"
#include "engine/timing/Tween.h"
#include "game/core/AreaContext.h"
#include "game/core/UserData.h"
#include "game/farm/Fruit.h"
#include "game/presentation/CustomVibration.h"

namespace {

constexpr float kLookTween = 0.75f;

void Show(const nf::Handle<nf::GameObject>& look, bool value) {
  if (look) look->SetActive(value);
}

void ShowAt(const nf::Handle<nf::GameObject>& look, float size) {
  if (!look) return;
  nf::Tween::KillAll(*look);
  look->transform().localScale = nf::Vec3(size);
  look->SetActive(true);
}

void ScaleTo(const nf::Handle<nf::GameObject>& look, float size) {
  if (look) nf::Tween::Scale(*look, nf::Vec3(size), kLookTween);
}

SavedValue<int32_t>* HarvestCounter(FieldType kind, bool isStaff) {
  switch (kind) {
    case FieldType::LuaMi:
      return isStaff ? &UserData::LuaMiThuHoachStaff : &UserData::LuaMiThuHoach;
    case FieldType::Gia:
      return isStaff ? &UserData::GiaThuHoachStaff : &UserData::GiaThuHoach;
    case FieldType::BapCai:
      return isStaff ? &UserData::BapCaiThuHoachStaff : &UserData::BapCaiThuHoach;
    case FieldType::Bap:
      return isStaff ? &UserData::BapThuHoachStaff : &UserData::BapThuHoach;
    case FieldType::Nam:
      return isStaff ? &UserData::NamThuHoachStaff : &UserData::NamThuHoach;
    case FieldType::Ot:
      return isStaff ? &UserData::OtThuHoachStaff : &UserData::OtThuHoach;
    case FieldType::TrungGa:
      return isStaff ? &UserData::TrungGaThuHoachStaff : &UserData::TrungGaThuHoach;
    case FieldType::ThitGa:
      return isStaff ? &UserData::ThitGaThuHoachStaff : &UserData::ThitGaThuHoach;
    case FieldType::ThitHeo:
      return isStaff ? &UserData::ThitHeoThuHoachStaff : &UserData::ThitHeoThuHoach;
    case FieldType::SuaBo:
      return isStaff ? &UserData::SuaBoThuHoachStaff : &UserData::SuaBoThuHoach;
    case FieldType::Rong:
      return isStaff ? &UserData::RongThuHoachStaff : &UserData::RongThuHoach;
    case FieldType::Muc:
      return isStaff ? &UserData::MucThuHoachStaff : &UserData::MucThuHoach;
    case FieldType::Tom:
      return isStaff ? &UserData::TomThuHoachStaff : &UserData::TomThuHoach;
    case FieldType::Cua:
      return isStaff ? &UserData::CuaThuHoachStaff : &UserData::CuaThuHoach;
    default:
      return nullptr;
  }
}

// The area whose farmer harvests the kind.
SceneType AreaOf(FieldType kind) {
  const auto k = static_cast<int32_t>(kind);
  if (k <= static_cast<int32_t>(FieldType::Ot)) return SceneType::Farm;
  if (k <= static_cast<int32_t>(FieldType::SuaBo)) return SceneType::Ranch;
  return SceneType::Sea;
}

}  // namespace

int TheSeed::Yield(FieldType kind) {
  switch (kind) {
    case FieldType::LuaMi:
      return 4;
    case FieldType::Gia:
    case FieldType::BapCai:
    case FieldType::Bap:
    case FieldType::Nam:
    case FieldType::Ot:
      return 3;
    case FieldType::TrungGa:
    case FieldType::ThitGa:
      return 25;
    case FieldType::ThitHeo:
      return 36;
    case FieldType::SuaBo:
      return 45;
    case FieldType::Rong:
    case FieldType::Muc:
    case FieldType::Tom:
    case FieldType::Cua:
      return 28;
    default:
      return 0;
  }
}

float TheSeed::Size(float full) const { return seedType == FieldType::Nam ? full / 2.f : full; }

void TheSeed::Interrupt() {
  StopAllRoutines();
  for (const auto* look : {&seed, &littleTree, &growUpTree})
    if (*look) nf::Tween::KillAll(**look);
}

void TheSeed::Seeding() {
  Interrupt();
  StartRoutine(SeedingSequence());
}

nf::Routine TheSeed::SeedingSequence() {
  co_await nf::Wait(0.5f);
  Show(seed, true);
  if (NeedIgnoreWatering) {
    co_await nf::Wait(3.f);
    Show(growUpTree, true);
    co_return;
  }
  co_await nf::Wait(0.75f);
  Show(seed, false);
  ShowAt(littleTree, 0.f);
  ScaleTo(littleTree, Size(2.f));
}

void TheSeed::GrowingUp() {
  Interrupt();
  // Watered before its seeds had sprouted, the plot would otherwise keep them under the crop.
  Show(seed, false);
  if (NeedIgnoreWatering) {
    Show(growUpTree, true);
    return;
  }
  ShowAt(growUpTree, 0.f);
  ScaleTo(growUpTree, Size(2.f));
  ScaleTo(littleTree, Size(2.5f));
  StartRoutine(GrowingUpSequence());
}

nf::Routine TheSeed::GrowingUpSequence() {
  co_await nf::Wait(kLookTween);
  Show(littleTree, false);
}

void TheSeed::ForceShowLitteTree() {
  Interrupt();
  Show(seed, false);
  if (NeedIgnoreWatering)
    Show(growUpTree, true);
  else
    ShowAt(littleTree, Size(2.f));
}

void TheSeed::ForceGrowUp() {
  Interrupt();
  Show(seed, false);
  if (NeedIgnoreWatering) {
    Show(growUpTree, true);
    return;
  }
  Show(littleTree, false);
  ShowAt(growUpTree, Size(2.f));
}

void TheSeed::Clearing(FieldType kind, bool isStaff) {
  Interrupt();
  if (!isStaff) CustomVibration::Do(EVibrationType::VibrateSuperLight_Peek);
  if (SavedValue<int32_t>* counter = HarvestCounter(kind, isStaff)) *counter += Yield(kind);

  // Drawn whichever area is on screen, so the cosmetic stream does not depend on it.
  const bool throwProduce = nf::Random::Cosmetic().Range(0, 100) > 50;
  AreaContext* ctx = AreaContext::Instance();
  if (ctx && HarvestCounter(kind, isStaff) && ctx->sceneType == AreaOf(kind) &&
      (throwProduce || NeedIgnoreWatering)) {
    const auto idx = static_cast<size_t>(kind);
    nf::GameObject* produce =
        idx < ctx->FruitList.size() ? scene().Instantiate(ctx->FruitList[idx]) : nullptr;
    if (produce) {
      produce->SetActive(true);
      if (Fruit* fruit = produce->GetComponent<Fruit>())
        fruit->ThuHoach(transform().position(), kind, isStaff);
    }
  }

  Show(seed, false);
  Show(littleTree, false);
  Show(growUpTree, false);
}
