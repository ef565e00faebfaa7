#pragma once
// Vibration on or off; turning it on vibrates once so the player feels the choice.
#include "game/flow/TitleToggleButton.h"

class TitleButtonVibrate : public TitleToggleButton {
 public:
  void OnClick() override;

 protected:
  bool IsOptionActive() const override;
};
