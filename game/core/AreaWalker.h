#pragma once
// What every area's walker shares with the layers below it: the flag a covering window sets
// to freeze him, and the area he walks in. The area context finds walkers by this base, so a
// barn or factory window freezes a farmer without knowing his class.
#include "engine/timing/Behaviour.h"
#include "game/core/SceneType.h"

class AreaWalker : public nf::Behaviour {
 public:
  // Another window covers the area: the walker ignores the finger.
  bool IsOtherPopUp = false;

  virtual SceneType WalkerArea() const = 0;
};
