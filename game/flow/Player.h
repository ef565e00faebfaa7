#pragma once
// The farm's farmer, as far as the area flow needs him: the input lock that popups set and the
// context button the area manager forwards. Walking, fields and the stack come with him later.
#include "game/core/Singleton.h"

class Player : public Singleton<Player> {
 public:
  // Another window has locked the farmer.
  bool IsOtherPopUp = false;

  // Without a field in focus the context button does nothing, and no field exists yet.
  void OnButtonControlClick() {}
};
