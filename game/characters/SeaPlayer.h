#pragma once
// The seaside's farmer, as far as the area flow needs him: the input lock and the context button.
#include "game/core/Singleton.h"

class SeaPlayer : public Singleton<SeaPlayer> {
 public:
  // Another window has locked the farmer.
  bool IsOtherPopUp = false;

  // Without a field in focus the context button does nothing, and no field exists yet.
  void OnButtonControlClick() {}
};
