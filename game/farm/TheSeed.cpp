/*
 * Switches a plant between its seed, young and ripe looks with timed routines and scale tweens,
 * and books the yield when it is harvested. Seeding and GrowingUp animate, while the Force methods
 * jump straight to a look for a loaded plot. Each of these steps, like Clearing, calls Interrupt
 * first, so an older routine cannot change the looks afterwards.
 */
#include "game/farm/TheSeed.h"

#include "engine/core/Random.h"
#include "engine/timing/Tween.h"
#include "game/core/AreaContext.h"
#include "game/core/Goods.h"
#include "game/farm/Fruit.h"
#include "game/presentation/CustomVibration.h"

namespace {

constexpr float kLookTween = 0.75f;

void Show(const nf::Handle<nf::GameObject>& look, bool value) {
  if (look) look->SetActive(value);
}

void ShowAt(const nf::Handle<nf::GameObject>& look, float size) {
  if (!look) return;
  // A tween still running would overwrite the size set on the next line.
  nf::Tween::KillAll(*look);
  look->transform().SetLocalScale(nf::Vec3(size));
  look->SetActive(true);
}

void ScaleTo(const nf::Handle<nf::GameObject>& look, float size) {
  if (look) nf::Tween::Scale(*look, nf::Vec3(size), kLookTween);
}

}  // namespace

// For Nam a full size of 2 becomes 1, and 2.5 becomes 1.25.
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

// The seed look appears at 0.5 s. With NeedIgnoreWatering the ripe look joins it at 3.5 s;
// otherwise the young look replaces it at 1.25 s and reaches full size at 2 s.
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
  // The young look keeps swelling behind the growing crop and is hidden when both tweens have run
  // their 0.75 s.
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
  const Good& good = Goods::Of(kind);
  // Only kinds grown on lands yield.
  SavedValue<int32_t>* counter = good.yield > 0 ? Goods::Carried(kind, isStaff) : nullptr;
  // The yield is booked before the visual part, so a harvest counts even when its area is not on
  // screen or no fruit is thrown.
  if (counter) *counter += good.yield;

  // Drawn whichever area is on screen, so the cosmetic stream does not depend on it.
  const bool throwProduce = nf::Random::Cosmetic().Range(0, 100) > 50;
  AreaContext* ctx = AreaContext::Instance();
  // Kinds with NeedIgnoreWatering throw produce at every harvest that yields on screen; the others
  // need a roll above 50.
  if (ctx && counter && ctx->sceneType == good.area && (throwProduce || NeedIgnoreWatering)) {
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
