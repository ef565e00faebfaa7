/*
 * Plays the meal on two routines started together and kept in step only by their waits. DelayToEat
 * slides the bowl over at 1 s, starts the customer at 1.3 s and opens the review at 5.3 s;
 * DelayDestroyRamen empties the bowl at 2, 3 and 4 s and has it back by 5.3 s. Changing a wait in
 * one means checking the other.
 */
#include "game/bar/Step7.h"

#include <vector>

#include "engine/core/Scene.h"
#include "engine/timing/Tween.h"
#include "game/bar/BarLook.h"
#include "game/bar/Brothery.h"
#include "game/bar/DecorManager.h"
#include "game/bar/FoodReview.h"
#include "game/bar/ToMi.h"
#include "game/presentation/AudioName.h"
#include "game/presentation/SEManager.h"
#include "game/store/TheCustomer.h"

namespace {
const nf::Vec3 kBowlServed(0.f, 1.5f, 6.f);
const nf::Vec3 kBowlAtCustomer(0.f, 1.5f, 7.5f);
constexpr float kSlideSeconds = 0.3f;
}  // namespace

void Step7::OnEnable() {
  if (customerGroup)
    BarLook::PlaceUnder(*customerGroup, gameObject(), nf::Vec3(0.f, 2.f, -1.f), 1.5f);
  if (tomiParrent) BarLook::PlaceUnder(tomiParrent->gameObject(), gameObject(), kBowlServed, 0.8f);
  nf::SetActive(buttonQuitBar, false);
  if (Brothery* bar = Brothery::Instance()) bar->ShowRecipeUI(false);
  StopAllRoutines();
  StartRoutine(DelayToEat());
  StartRoutine(DelayDestroyRamen());
}

nf::Routine Step7::DelayToEat() {
  co_await nf::Wait(1.f);
  if (tomiParrent) nf::Tween::MoveLocal(tomiParrent->gameObject(), kBowlAtCustomer, kSlideSeconds);
  co_await nf::Wait(kSlideSeconds);
  if (theCustomer) theCustomer->Eating();
  co_await nf::Wait(4.f);
  if (foodReview) foodReview->ShowReview();
}

nf::Routine Step7::DelayDestroyRamen() {
  ToMi* bowl = tomiParrent.Get();
  if (!bowl) co_return;
  // Handles, since pieces are destroyed between waits and the passes overlap; the test in destroy
  // skips one already gone.
  std::vector<nf::Handle<nf::GameObject>> pieces;
  for (nf::GameObject* piece : bowl->Toppings()) pieces.emplace_back(piece);
  // With seven pieces third is 2: 5 and 6 go first, then 0, 2 and 4, then 1 and 3. With fewer than
  // three, the first pass removes none.
  const size_t n = pieces.size(), third = n / 3;
  auto destroy = [this](nf::Handle<nf::GameObject>& piece) {
    if (piece) scene().Destroy(*piece);
  };
  co_await nf::Wait(2.f);
  for (size_t i = n - third; i < n; ++i) destroy(pieces[i]);
  bowl->EatStep1();
  PlaySE(AudioName::EAT02);
  co_await nf::Wait(0.5f);
  PlaySE(AudioName::EAT04);
  co_await nf::Wait(0.5f);
  for (size_t i = 0; i < n; i += 2) destroy(pieces[i]);
  bowl->EatStep2();
  PlaySE(AudioName::EAT02);
  co_await nf::Wait(0.5f);
  PlaySE(AudioName::EAT04);
  co_await nf::Wait(0.5f);
  for (auto& piece : pieces) destroy(piece);
  bowl->EatStep3();
  PlaySE(AudioName::EAT02);
  if (decorManager) decorManager->ResetInit();
  co_await nf::Wait(0.5f);
  PlaySE(AudioName::EAT04);
  co_await nf::Wait(0.5f);
  PlaySE(AudioName::EAT05);
  nf::Tween::MoveLocal(bowl->gameObject(), kBowlServed, kSlideSeconds);
}
