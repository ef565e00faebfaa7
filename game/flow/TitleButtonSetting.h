#pragma once
// Opens the settings panel, or (as the panel's close button) closes it.
#include "engine/core/Handle.h"
#include "game/presentation/ButtonAssistant.h"

class TitleManager;

class TitleButtonSetting : public ButtonAssistant {
 public:
  nf::Handle<TitleManager> title;
  bool IsCloseButton = false;

  void OnClick() override;
};
