#pragma once
// The help button: only the click, and always the "popup_off" look.
#include "game/flow/TitleToggleButton.h"

class TitleButtonHelp : public TitleToggleButton {
 public:
  void OnClick() override;

 protected:
  bool IsOptionActive() const override { return false; }
};
