#pragma once
// The language of the game's texts, chosen in the settings: each tap moves the choice on
// (中文, 日本語, English) and stores it at once. Texts are set as the game builds its scene, so
// the new set shows from the next start, which the notice under the button says. Until the
// player chooses, the device's language decides; --lang still wins over both.
#include "engine/core/Handle.h"
#include "engine/ui/Label.h"
#include "game/presentation/ButtonAssistant.h"

class TitleButtonLanguage : public ButtonAssistant {
 public:
  nf::Handle<nf::Label> caption;      // the chosen language, in its own words
  nf::Handle<nf::GameObject> notice;  // shown once the choice differs from the texts on screen

  void OnClick() override;
  // The saved choice, under the command line's override.
  static void Apply();

 protected:
  void Start() override { Refresh(); }

 private:
  void Refresh();
};
