#pragma once
// The farmer in the store street, as far as the area flow needs him: the input lock that the
// store's popups, the gift box and the go-to-bar tutorial set.
#include "engine/timing/Behaviour.h"

class PlayerStore : public nf::Behaviour {
 public:
  // Another popup is open; the walker does nothing.
  bool IsOtherPopUp = false;
};
