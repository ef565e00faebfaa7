#pragma once
// The decor step: season the bowl from one of five bottles, then Done. The guided bowl points
// at the wanted bottle until one is picked.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/timing/Behaviour.h"

class DecorManager;

class Step6 : public nf::Behaviour {
 public:
  // One hint per bottle, index = flavouring.
  std::vector<nf::Handle<nf::GameObject>> HandTutorialList;
  nf::Handle<nf::GameObject> buttonDone;
  nf::Handle<DecorManager> decorManager;

  void OnButtonDecorDone();
  void StopTutorial();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};
