#pragma once
// The battery saver: while nothing is touched, half the frames are drawn (the game itself keeps
// its steps, so nothing plays slower).
#include "game/flow/TitleToggleButton.h"

class TitleButtonBatterySaver : public TitleToggleButton {
 public:
  static constexpr int kIdleDrawRate = 30;

  void OnClick() override;
  // The saved choice, onto the frame clock.
  static void Apply();

 protected:
  bool IsOptionActive() const override;
};
