#pragma once
// The toppings step: press a piece in the case for a moment to pick it up, drag it over the
// bowl and let go. Wanted toppings score as they land; a piece let go away from the bowl goes
// back to the case. The guided bowl shows a finger going from the case to the bowl.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/timing/Behaviour.h"
#include "engine/timing/Tween.h"

class CaseManager;
class NguyenLieu;
class ToMi;

class Step5 : public nf::Behaviour {
 public:
  // A press shorter than this never picks a piece.
  static constexpr float kHoldSeconds = 0.2f;
  // A held piece glides this high over the bowl's foot: just over its rim.
  static constexpr float kHoldHeight = 1.2f;

  nf::Handle<nf::GameObject> HandTutorial;
  nf::TweenRef handParrentMove, handHoldTween, handHoldScale;
  nf::Handle<nf::GameObject> handSprite;
  nf::Handle<nf::GameObject> step6;
  nf::Handle<nf::GameObject> buttonDone;
  nf::Handle<ToMi> tomiParrent;
  nf::Handle<CaseManager> caseManager;
  nf::Handle<NguyenLieu> nguyenLieuSelect;
  nf::Vec3 lastTouch{0.f}, direction{0.f};
  float increaseSpeed = 0.f;
  bool IsSelectNguyenLieu = false;
  float selectTime = 0.f;

  void OnButtonNguyenLieuDone();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  nf::Routine FingerTut();
  void TouchDown();
  void TouchHeld();
  void TouchUp();
  void EndGuidance();
  void RewindFinger();
};
