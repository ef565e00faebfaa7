#pragma once
// A timed gauge: it pops in, its fill runs down over the given time, and it pops out again.
#include "engine/core/Handle.h"
#include "engine/timing/Behaviour.h"
#include "engine/timing/Routine.h"
#include "engine/timing/Tween.h"

namespace nf {
class Sprite;
}

class ItemStatus : public nf::Behaviour {
 public:
  static constexpr float kPop = 0.25f;

  nf::Handle<nf::Sprite> fillSprite;
  nf::Handle<nf::Sprite> icon;
  // Pops the gauge from nothing to its size; played backward to pop it out.
  nf::TweenRef tweenScale;

  // type 0 the first gauge look, any other the second.
  void CountDown(float duration, int type);
  void ForceStop();

 protected:
  void Awake() override;

 private:
  nf::Routine Run(float duration);
};
