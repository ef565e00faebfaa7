#include "game/storage/UpgradeButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/core/Texts.h"

void UpgradeButton::SetPriceText(const std::string& text) {
  if (nf::Label* label = coinNeedText.Get()) label->text = text;
}

void UpgradeButton::SetButtonEnable(bool value) {
  SetLook(value ? kEnabledSprite : kMaxSprite, value, true, 25.f);
}

void UpgradeButton::MAX() {
  SetLook(kMaxSprite, false, false, 0.f);
  SetPriceText(Texts::Max.Get());
}

void UpgradeButton::SetLook(const std::string& spriteName, bool touchable, bool showCoin,
                            float priceX) {
  if (nf::Sprite* sprite = mysprite.Get()) sprite->spriteName = spriteName;
  // Pressed and disabled keep the face chosen here, as the normal state does.
  if (nf::Button* button = mybutton.Get()) {
    button->pressedSprite = spriteName;
    button->disabledSprite = spriteName;
  }
  if (nf::Button* touch = mycollider.Get()) touch->interactable = touchable;
  if (nf::GameObject* coin = coinIcon.Get()) coin->SetActive(showCoin);
  if (nf::Label* label = coinNeedText.Get()) label->transform().localPosition.x = priceX;
}
