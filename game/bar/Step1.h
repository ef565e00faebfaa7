#pragma once
// The soup step: four pots on the stove. The first pot touched is the choice; the ladle dips
// into it, swings over to the bowl and pours, and the step hands over to the size step.
#include <array>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/timing/Behaviour.h"

class Step1 : public nf::Behaviour {
 public:
  // Soy sauce, salt, pork bone, miso.
  static constexpr std::array<const char*, 4> SupColor = {"853A01", "F2E17C", "FDE1A8", "D47502"};

  // One hint per pot, shown on the wanted one during the guided bowl.
  std::vector<nf::Handle<nf::GameObject>> HandTutorialList;
  nf::Handle<nf::GameObject> cayMuong;
  bool IsWorking = false;
  nf::Handle<nf::GameObject> nuocSupTrongTo, nuocSupTrongTo_Step5, nuocSupTrongMuong;
  std::vector<nf::Handle<nf::GameObject>> nuocSupEffectList;
  nf::Handle<nf::GameObject> customerGroup;

  // Once: a pot has been chosen, its soup index and local position.
  void StartWorking(int supIndex, nf::Vec3 startPosition);
  void Reset();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  nf::Routine Working(int supIndex, nf::Vec3 start);
};
