#pragma once
// A soup pot as a touch target: the first touch going down on it chooses its soup.
#include "engine/core/Handle.h"
#include "engine/timing/Behaviour.h"

class Step1;

class NoiSup : public nf::Behaviour {
 public:
  int SupIndex = 0;
  nf::Handle<Step1> stepManager;

 protected:
  void Update() override;

 private:
  void OnMouseDown();
};
