#pragma once
// Sound effects on or off. The click sounds after the change, so only turning them on is heard.
#include "game/flow/TitleToggleButton.h"

class TitleButtonSound : public TitleToggleButton {
 public:
  void OnClick() override;

 protected:
  bool IsOptionActive() const override;
};
