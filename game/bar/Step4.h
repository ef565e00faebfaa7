#pragma once
// The drain step: shake the water out of the basket with up to four taps before the clock runs
// out. Each counted tap fills the gauge further; the clock turns orange and pulses for its last
// moments, and time-up scores the taps.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/timing/Behaviour.h"
#include "engine/timing/Tween.h"

namespace nf {
class Sprite;
}
class CookAnimator;
class Splash;

class Step4 : public nf::Behaviour {
 public:
  static constexpr int kMaxTaps = 4;
  // The clock's needle goes once round in the time taps count.
  static constexpr float kTapSeconds = 4.5f;

  nf::Handle<CookAnimator> playerAnim, playerAnim2;
  // Shaken-off water, made to burst by PlayerWaterEffect.
  nf::Handle<Splash> waterEffect;
  nf::Handle<nf::GameObject> waterEffectIdle;
  nf::Handle<nf::GameObject> ProgressUI;
  nf::Handle<nf::GameObject> kimNeedle;
  nf::TweenRef kimProgress;
  nf::Handle<nf::Sprite> fillProgress;
  nf::Handle<nf::Sprite> kimSprite, clockSprite;
  nf::TweenRef clockSpriteScale;
  nf::Handle<nf::GameObject> efffectScale;
  int count = 0;
  bool LockTouch = false;
  bool isTimeOut = false;
  void PlayerWaterEffect(int amount);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void OnTouchReleased();
  nf::Routine DelayTimeOut();
  nf::TweenRef fill_;
};
