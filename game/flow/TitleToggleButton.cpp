/*
 * Gives the widget and its button the same sprite, so a press does not flash the other look.
 */
#include "game/flow/TitleToggleButton.h"

void TitleToggleButton::Refresh() {
  const char* look = IsOptionActive() ? SpriteOn : SpriteOff;
  if (sprite) sprite->spriteName = look;
  if (button) button->pressedSprite = look;
}
