#pragma once
// The size step: four noodle portions on the board, small to extra large. The first touched
// jumps into the basket and, two seconds later, the boil step begins.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/timing/Behaviour.h"

class VatMiTrenBan;

class Step2 : public nf::Behaviour {
 public:
  std::vector<nf::Handle<nf::GameObject>> HandTutorialList;
  nf::Handle<nf::GameObject> caiRay;
  std::vector<nf::Handle<VatMiTrenBan>> VatMiList;
  bool IsWorking = false;

  // Once: a portion has gone into the basket.
  void StartWorking();
  void Reset();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};
