#pragma once
// The help button: the click, always the "popup_off" look, and the how-to-play card.
#include "engine/core/Handle.h"
#include "game/flow/TitleToggleButton.h"

class TitleManager;

class TitleButtonHelp : public TitleToggleButton {
 public:
  nf::Handle<TitleManager> title;

  void OnClick() override;

 protected:
  bool IsOptionActive() const override { return false; }
};
