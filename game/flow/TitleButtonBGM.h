#pragma once
// Music on or off.
#include "game/flow/TitleToggleButton.h"

class TitleButtonBGM : public TitleToggleButton {
 public:
  void OnClick() override;

 protected:
  bool IsOptionActive() const override;
};
