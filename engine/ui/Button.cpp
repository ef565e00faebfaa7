/*
 * Decides whether a button can be tapped, turns presses into events, and picks tint and sprite
 * from the same check.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace nf {

bool Button::GroupsAllow() const {
  // The button's own object counts too; disabled groups do not.
  for (const Transform* t = &transform(); t; t = t->parent())
    for (auto* g : t->gameObject().GetComponents<CanvasGroup>())
      if (g->enabled() && !g->interactable) return false;
  return true;
}

bool Button::IsInteractable() const {
  return interactable && isActiveAndEnabled() && GroupsAllow();
}

bool Button::IsRefusing() const { return !interactable && isActiveAndEnabled() && GroupsAllow(); }

bool Button::Press() {
  if (IsRefusing()) onRefusedTap();
  // Checked after onRefusedTap has run, so a handler that sets `interactable` lets this same press
  // click.
  if (!IsInteractable()) return false;
  onClick();
  return true;
}

Graphic* Button::Target() const {
  if (Graphic* g = targetGraphic.Get()) return g;
  return gameObject().GetComponent<Graphic>();
}

void Button::ApplyLook() {
  Graphic* g = Target();
  if (!g) return;
  const bool on = IsInteractable();
  // Disabled wins over pressed.
  g->SetStateTint(!on ? disabledTint : pressed_ ? pressedTint : normalTint);
  if (auto* s = dynamic_cast<Sprite*>(g))
    s->SetStateSprite(!on ? disabledSprite : pressed_ ? pressedSprite : "");
}

}  // namespace nf
