/*
 * Writes a count and picks its background: theme 1 above 500, theme 2 from 101 to 500, theme 3 at
 * 100 or less.
 */
#include "game/storage/ItemAmountManager.h"

#include <string>

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

void ItemAmountManager::UpdateAmount(int value) {
  if (nf::Label* label = amountLabel.Get()) label->text = std::to_string(value);
  if (nf::Sprite* back = mySprite.Get())
    back->spriteName = value > kPlenty ? "Storage_theme_1"
                       : value <= kLow ? "Storage_theme_3"
                                       : "Storage_theme_2";
}
