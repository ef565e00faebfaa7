#pragma once
// A tappable widget. A tap is a touch that goes down on the button and comes up on the same
// button; it raises onClick. A button that is not interactable (its own flag, or a canvas
// group above it) still takes the touch, so nothing behind it reacts, but does not click; a tap
// on one that only its own flag holds back (a price the player cannot pay yet) raises
// onRefusedTap, so the game can say why nothing happened.
// Its look follows its state: the normal look is the target graphic as set; pressed and
// disabled swap the sprite (when named) and tint the graphic.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace nf {

class Graphic;

class Button : public Component {
 public:
  Event<> onClick;
  Event<> onRefusedTap;
  bool interactable = true;

  Handle<Graphic> targetGraphic;  // empty: the graphic on this object
  std::string pressedSprite;      // empty: keep the normal sprite
  std::string disabledSprite;
  Color normalTint{1.f, 1.f, 1.f, 1.f};
  Color pressedTint{0.82f, 0.82f, 0.82f, 1.f};
  Color disabledTint{0.62f, 0.62f, 0.62f, 1.f};

  // Active, enabled, interactable and inside no group that forbids interaction.
  bool IsInteractable() const;
  // Held down with the finger still over it.
  bool pressed() const { return pressed_; }
  // Shown and enabled, held back by its own flag only.
  bool IsRefusing() const;
  // Clicks as a tap would (the automation console's `press`), refusal included; false when a
  // tap would not click.
  bool Press();
  // Brings the target graphic's look in line with the state.
  void ApplyLook();

  std::string TypeName() const override { return "Button"; }

 private:
  friend class UiSystem;
  Graphic* Target() const;
  bool GroupsAllow() const;
  bool pressed_ = false;
};

}  // namespace nf
