#pragma once
// A gift box as the walker meets it: touching it opens its offer.
#include "engine/timing/Behaviour.h"

class TouchableGiftBox : public nf::Behaviour {
 public:
  virtual void ShowPopup() = 0;
};
