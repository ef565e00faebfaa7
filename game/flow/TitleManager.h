#pragma once
// The title overlay over the running farm: Play removes it, the settings button opens the panel
// with the sound, music and vibration toggles. The farmer on screen stands still while the
// panel is open. The panel is not part of the overlay: a second settings button in a corner of
// the HUD opens it during play, and its help button shows a how-to-play card.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/timing/Behaviour.h"
#include "engine/timing/Tween.h"

class TitleManager : public nf::Behaviour {
 public:
  nf::Handle<nf::GameObject> settingPanel;
  // The panel frame's scale-in, played backwards to close; kept alive between uses.
  nf::TweenRef mainFrameScale;
  nf::Handle<nf::GameObject> settingButton;
  nf::Handle<nf::GameObject> helpCard;

  void HideTitle();
  void ShowSetting(bool show);
  // The how-to-play card over the panel; the card's close button hides it, and so does closing
  // the panel.
  void ShowHelp();
  void HideHelp();
};
