#pragma once
// The base of the game's own buttons: a click plays the button sound and raises onClick.
// Subclasses override OnClick() and call this one first or last.
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/timing/Behaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"

class ButtonAssistant : public nf::Behaviour {
 public:
  // Both on this object, found when it is created.
  nf::Handle<nf::Button> button;
  nf::Handle<nf::Sprite> sprite;
  nf::Event<> onClick;

  // Called by the button widget.
  virtual void OnClick();

 protected:
  void Awake() override;
  void OnDestroy() override;
};
