#pragma once
// A settings toggle: one sprite for its normal and pressed looks, "popup_on" while its option
// is active and "popup_off" while not, refreshed on start and after every click.
#include "game/presentation/ButtonAssistant.h"

class TitleToggleButton : public ButtonAssistant {
 public:
  static constexpr const char* SpriteOn = "popup_on";
  static constexpr const char* SpriteOff = "popup_off";

 protected:
  virtual bool IsOptionActive() const = 0;
  void Refresh();
  void Start() override { Refresh(); }
};
