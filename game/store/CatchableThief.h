#pragma once
// A thief as the walker meets him: running into him catches him.
#include "engine/timing/Behaviour.h"

class CatchableThief : public nf::Behaviour {
 public:
  virtual void GetBackByPlayer() = 0;
};
