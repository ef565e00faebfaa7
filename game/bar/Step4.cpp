/*
 * Counts taps against a clock. OnEnable clears the count and starts the needle and DelayTimeOut
 * together; while that routine waits, Update lets released touches through to OnTouchReleased,
 * which locks further taps for a moment and plays the next entry of kShakes. When the routine sets
 * isTimeOut, taps stop counting and the count becomes score and rating. OnDisable puts the gauge,
 * colours and pulse back for the next bowl.
 */
#include "game/bar/Step4.h"

#include <array>

#include "engine/input/Input.h"
#include "engine/ui/Sprite.h"
#include "game/bar/BarRules.h"
#include "game/bar/Brothery.h"
#include "game/bar/CookAnimator.h"
#include "game/bar/Splash.h"
#include "game/core/Define.h"
#include "game/core/DelayMethod.h"
#include "game/presentation/AudioName.h"
#include "game/presentation/CustomVibration.h"
#include "game/presentation/SEManager.h"

namespace {
// fillTo is the gauge level to reach, not an amount to add, so the entries climb from 0.4 to 1.
struct Shake {
  float fillTo, seconds;
  int drops;
};
// By taps counted before this one.
constexpr std::array<Shake, Step4::kMaxTaps> kShakes = {
    {{0.4f, 0.5f, 25}, {0.75f, 0.5f, 15}, {0.9f, 0.3f, 5}, {1.f, 0.2f, 2}}};
constexpr float kLockSeconds = 0.5f;
// Calm and warning add up to 4.5 s, the same as kTapSeconds, so the needle closes its circle at
// time-up; change them together.
constexpr float kCalmSeconds = 3.f, kWarningSeconds = 1.5f, kAfterSeconds = 1.5f;
const char* const kWarningColor = "FF5D00";
}  // namespace

void Step4::Awake() {
  if (nf::GameObject* needle = kimNeedle.Get()) {
    nf::Transform* t = &needle->transform();
    kimProgress = nf::Tween::Float(*needle, 0.f, -360.f, kTapSeconds,
                                   [t](float degrees) {
                                     t->SetLocalRotation(nf::EulerDegrees(0.f, 0.f, degrees));
                                   })
                      ->SetEase(nf::Ease::Linear)
                      ->SetAutoKill(false);
    kimProgress->Rewind();
  }
  if (clockSprite) {
    // Loops without end, so the pulse lasts until something rewinds it: time-up or OnDisable.
    clockSpriteScale = nf::Tween::Scale(clockSprite->gameObject(), nf::Vec3(1.15f), 0.15f)
                           ->SetLoops(-1, nf::LoopType::Yoyo)
                           ->SetAutoKill(false);
    clockSpriteScale->Rewind();
  }
}

void Step4::OnEnable() {
  count = 0;
  LockTouch = false;
  isTimeOut = false;
  nf::SetActive(waterEffectIdle, true);
  for (CookAnimator* cook : {playerAnim.Get(), playerAnim2.Get()})
    if (cook) cook->SetTrigger("washout_idle");
  nf::SetActive(ProgressUI, true);
  if (kimProgress) kimProgress->Restart();
  StartRoutine(DelayTimeOut());
  if (Brothery* bar = Brothery::Instance()) bar->ShowRecipeUI(false);
}

void Step4::OnDisable() {
  nf::SetActive(ProgressUI, false);
  if (kimProgress) kimProgress->Rewind();
  // A fill still running would write over the zero set next.
  if (fill_) fill_->Kill();
  if (fillProgress) fillProgress->SetFillAmount(0.f);
  for (nf::Sprite* s : {clockSprite.Get(), kimSprite.Get()})
    if (s) s->color = nf::Color{1.f, 1.f, 1.f, 1.f};
  if (clockSpriteScale) clockSpriteScale->Rewind();
  nf::SetActive(efffectScale, false);
}

void Step4::Update() {
  if (!nf::Touch::Up() || nf::Touch::IsOverWidget()) return;
  Brothery* bar = Brothery::Instance();
  if ((bar && bar->IsShowingQuitPopup) || LockTouch || isTimeOut) return;
  OnTouchReleased();
}

void Step4::OnTouchReleased() {
  LockTouch = true;
  DelayMethod(this, kLockSeconds, [this] { LockTouch = false; });
  if (count < kMaxTaps) {
    const Shake& shake = kShakes[static_cast<size_t>(count)];
    if (fillProgress) {
      if (fill_) fill_->Kill();
      fill_ = nf::Tween::Fill(fillProgress->gameObject(), shake.fillTo, shake.seconds);
    }
    PlayerWaterEffect(shake.drops);
    // count is still the value before this tap, so the idle water stops on the third one.
    if (count == 2) nf::SetActive(waterEffectIdle, false);
    ++count;
    CustomVibration::Do(EVibrationType::VibrateLight_Pop);
  } else {
    // Further taps still play the shake and its sound but add nothing, which caps the step at 8
    // points.
    CustomVibration::Do(EVibrationType::VibrateSuperLight_Peek);
  }
  for (CookAnimator* cook : {playerAnim.Get(), playerAnim2.Get()})
    if (cook) cook->SetTrigger("washout");
  PlaySE(AudioName::SWING);
}

void Step4::PlayerWaterEffect(int amount) {
  if (Splash* water = waterEffect.Get()) water->Burst(amount);
}

nf::Routine Step4::DelayTimeOut() {
  co_await nf::Wait(kCalmSeconds);
  const nf::Color warning = Define::HexToColor(kWarningColor);
  for (nf::Sprite* s : {clockSprite.Get(), kimSprite.Get()})
    if (s) s->color = warning;
  if (clockSpriteScale) clockSpriteScale->Restart();
  nf::SetActive(efffectScale, true);
  co_await nf::Wait(kWarningSeconds);
  if (clockSpriteScale) clockSpriteScale->Rewind();
  if (clockSprite) clockSprite->transform().SetLocalScale(nf::Vec3(1.f));
  nf::SetActive(efffectScale, false);
  // Closes the input before the count is scored: three taps give 6 points, and a later tap can't
  // change them.
  isTimeOut = true;
  if (Brothery* bar = Brothery::Instance()) {
    bar->Score += 2 * count;
    bar->ReviewRateDrain = BarRules::DrainRating(count);
  }
  co_await nf::Wait(kAfterSeconds);
  if (Brothery* bar = Brothery::Instance()) bar->NextStep();
}
