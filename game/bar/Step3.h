#pragma once
// The boil step: a tap lowers the basket into the pot and starts the needle round the dial; a
// second tap stops it, and where it stopped is how firm the noodles came out. Left alone, the
// needle runs to the end of its sweep.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/timing/Behaviour.h"
#include "engine/timing/Tween.h"

class Step3 : public nf::Behaviour {
 public:
  // The needle sweeps clockwise from straight up, extra firm, round to soft.
  static constexpr float kNeedleFrom = 359.9f, kNeedleTo = 0.f, kNeedleSeconds = 3.f;

  nf::Handle<nf::GameObject> caiRay;
  nf::Handle<nf::GameObject> progressUI;
  // The needle the dial's tween turns.
  nf::Handle<nf::GameObject> kimNeedle;
  nf::TweenRef kimProgress;
  nf::Handle<nf::GameObject> waterDropEffect;
  nf::Handle<nf::GameObject> tapToStart, tapToStop;
  // -1 waiting, 0 ready, 1 basket going down, 2 needle running, 3 stopped.
  int workingTask = -1;
  float steamSETiming = 0.f;

  // The needle's angle about the dial, 0 to 360.
  float NeedleDegrees() const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void OnTouchReleased();
  nf::Routine BoilSequence();
  nf::Routine NextStep();
};
