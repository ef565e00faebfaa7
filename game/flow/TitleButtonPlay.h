#pragma once
// The title's play button: removes the overlay for the rest of the process.
#include "engine/core/Handle.h"
#include "game/presentation/ButtonAssistant.h"

class TitleManager;

class TitleButtonPlay : public ButtonAssistant {
 public:
  nf::Handle<TitleManager> title;

  void OnClick() override;

 protected:
  void Start() override;
};
