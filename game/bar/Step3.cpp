/*
 * Runs the boil as a small state machine in workingTask, which decides what a released touch
 * means. Awake builds one needle tween that each boil restarts; OnEnable holds taps off for half a
 * second, then opens state 0. The first tap starts BoilSequence, and either a second tap or the
 * end of the sweep leads to NextStep, which turns the needle's angle into points and a rating.
 * State 3 is set before NextStep on both paths, so a boil is scored once.
 */
#include "game/bar/Step3.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "game/bar/BarRules.h"
#include "game/bar/Brothery.h"
#include "game/core/Define.h"
#include "game/core/DelayMethod.h"
#include "game/presentation/AudioName.h"
#include "game/presentation/CustomVibration.h"
#include "game/presentation/SEManager.h"

namespace {
const nf::Vec3 kBasketUp(0.f, 5.f, 2.3f);
const nf::Vec3 kBasketDown(0.f, 1.15f, 2.3f);
constexpr float kReadySeconds = 0.5f;
constexpr float kSteamEvery = 1.f;
// Tall phones have room for the dial a little lower.
constexpr float kTallScreen = 1.5f;
constexpr float kTallScreenDrop = 50.f;
}  // namespace

void Step3::Awake() {
  // The cast keeps the fraction: 1920 by 1080 gives 1.78 and passes the 1.5 limit, where integer
  // division would give 1.
  const float aspect = static_cast<float>(nf::Screen::Height()) / nf::Screen::Width();
  if (progressUI && aspect >= kTallScreen && !Define::IsIphoneX())
    progressUI->transform().SetLocalPosition(
        nf::WithY(progressUI->transform().localPosition(),
                  progressUI->transform().localPosition().y - kTallScreenDrop));
  if (nf::GameObject* needle = kimNeedle.Get()) {
    nf::Transform* t = &needle->transform();
    kimProgress = nf::Tween::Float(*needle, kNeedleFrom, kNeedleTo, kNeedleSeconds,
                                   [t](float degrees) {
                                     t->SetLocalRotation(nf::EulerDegrees(0.f, 0.f, degrees));
                                   })
                      ->SetEase(nf::Ease::Linear)
                      ->SetAutoKill(false);
    kimProgress->Rewind();
  }
}

// Folds the angle into one positive turn, since fmod keeps the sign: -90 becomes 270. A missing
// needle reads 0, the same as the end of the sweep.
float Step3::NeedleDegrees() const {
  if (!kimNeedle) return 0.f;
  const float z = kimNeedle->transform().localEulerAngles().z;
  const float a = std::fmod(z, 360.f);
  return a < 0.f ? a + 360.f : a;
}

void Step3::OnEnable() {
  PlaySE(AudioName::SE_STEAM);
  workingTask = -1;
  steamSETiming = 0.f;
  nf::SetActive(tapToStart, true);
  nf::SetActive(progressUI, true);
  nf::SetActive(tapToStop, false);
  nf::SetActive(waterDropEffect, false);
  if (caiRay) caiRay->transform().SetLocalPosition(kBasketUp);
  DelayMethod(this, kReadySeconds, [this] { workingTask = 0; });
}

void Step3::OnDisable() {
  StopSE(AudioName::SE_STEAM);
  nf::SetActive(progressUI, false);
  if (caiRay) {
    // Killing the tweens first keeps a half-finished move from pulling the basket away from its
    // raised position.
    nf::Tween::KillAll(*caiRay);
    caiRay->transform().SetLocalPosition(kBasketUp);
  }
  if (kimProgress) kimProgress->Rewind();
}

void Step3::Update() {
  steamSETiming += nf::Time::deltaTime();
  if (steamSETiming > kSteamEvery) {
    steamSETiming = 0.f;
    PlaySE(AudioName::SE_STEAM);
  }
  if (!nf::Touch::Up() || nf::Touch::IsOverWidget()) return;
  Brothery* bar = Brothery::Instance();
  if (bar && bar->IsShowingQuitPopup) return;
  OnTouchReleased();
}

void Step3::OnTouchReleased() {
  if (workingTask == 0) {
    workingTask = 1;
    nf::SetActive(tapToStart, false);
    CustomVibration::Do(EVibrationType::VibrateLight_Pop);
    PlaySE(AudioName::SE_SELECT_VEGE);
    StopAllRoutines();
    StartRoutine(BoilSequence());
  } else if (workingTask == 2) {
    workingTask = 3;
    if (kimProgress) kimProgress->Pause();
    nf::SetActive(tapToStop, false);
    PlaySE(AudioName::SE_SELECT_VEGE);
    StopAllRoutines();
    StartRoutine(NextStep());
  }
}

nf::Routine Step3::BoilSequence() {
  if (caiRay) nf::Tween::MoveLocal(*caiRay, kBasketDown, 1.f);
  // The splash plays 0.6 s into the one-second drop; the needle starts at 1 s, when the basket is
  // down. Taps in between meet state 1 and do nothing.
  co_await nf::Wait(0.6f);
  PlaySE(AudioName::SE_STEP_WATER_1);
  co_await nf::Wait(0.4f);
  workingTask = 2;
  nf::SetActive(tapToStop, true);
  nf::SetActive(waterDropEffect, true);
  if (!kimProgress) co_return;
  kimProgress->Restart();
  co_await nf::Wait(kimProgress->Duration());
  // A tap during the wait has already moved the state to 3 and started NextStep.
  if (workingTask != 2) co_return;
  workingTask = 3;
  kimProgress->Pause();
  nf::SetActive(tapToStop, false);
  co_await NextStep();
}

nf::Routine Step3::NextStep() {
  if (Brothery* bar = Brothery::Instance()) {
    // The angle is read here, before the rewind further down puts the needle back at its start.
    const int firmness = BarRules::FirmnessAt(NeedleDegrees());
    bar->Score += BarRules::BoilPoints(firmness, bar->BoilWantId);
    bar->ReviewRateBoil = BarRules::BoilRating(firmness, bar->BoilWantId);
    CustomVibration::Do(firmness == bar->BoilWantId ? EVibrationType::Success
                                                    : EVibrationType::VibrateLight_Pop);
  }
  if (caiRay) nf::Tween::MoveLocal(*caiRay, kBasketUp, 1.f);
  co_await nf::Wait(0.1f);
  PlaySE(AudioName::SE_STEP_WATER_2);
  co_await nf::Wait(0.9f);
  if (kimProgress) kimProgress->Rewind();
  nf::SetActive(progressUI, false);
  co_await nf::Wait(1.5f);
  if (Brothery* bar = Brothery::Instance()) bar->NextStep();
}
