#pragma once
// A seasoning bottle: picked up, it rises and tips over; moved over the bowl, it sprinkles. The
// first sprinkle of each bottle in a bowl scores: the wanted one 7, another one 1.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/timing/Behaviour.h"
#include "engine/timing/Tween.h"

class DecorManager;
class Step6;

class DecoreBottle : public nf::Behaviour {
 public:
  static constexpr float kRaiseSeconds = 0.4f;
  // A bottle lower than this is resting on the counter.
  static constexpr float kRestingBelow = 3.f;
  // "Prefabs/Brothery/Sprinkle_{0}": bottle n's sprinkle.
  static std::string SprinkleTemplate(int bottleIndex);

  nf::Handle<Step6> step6;
  nf::Handle<DecorManager> decorManager;
  nf::TweenRef tweenPosition, tweenRotation;
  // The spout, where each sprinkle starts; the sprinkle comes from its template.
  nf::Handle<nf::GameObject> baseCube;
  std::string sprinkleTemplate;
  // 1 to 5: garlic, green onion, red pepper, sesame, pepper.
  int bottleIndex = 1;
  bool isUsing = false;
  nf::Vec3 localpos{0.f}, targetPos{0.f}, targetRoot{0.f};

  void PickUp();
  void Reverse();
  // Sprinkles once over `bowl`; returns the speck it made.
  nf::GameObject* StartDecor(nf::GameObject& bowl);
  void ResetInit();
};
