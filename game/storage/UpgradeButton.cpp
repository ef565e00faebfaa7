/*
 * Switches one button between three looks through SetLook and answers taps on the grey one.
 * shortOfCoins_ tells the grey price face from MAX, which share a sprite and are both untouchable.
 */
#include "game/storage/UpgradeButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/core/Texts.h"

void UpgradeButton::SetPriceText(const std::string& text) {
  if (nf::Label* label = coinNeedText.Get()) label->text = text;
}

void UpgradeButton::SetButtonEnable(bool value) {
  // The price sits at x 25 to leave room for the coin icon; MAX, without the icon, sits at 0.
  SetLook(value ? kEnabledSprite : kMaxSprite, value, true, 25.f);
  shortOfCoins_ = !value;
}

void UpgradeButton::MAX() {
  SetLook(kMaxSprite, false, false, 0.f);
  // Keeps a tap on MAX from shaking the button.
  shortOfCoins_ = false;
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
  if (nf::Label* label = coinNeedText.Get())
    label->transform().SetLocalPosition(nf::WithX(label->transform().localPosition(), priceX));
}

void UpgradeButton::Start() {
  // The shake starts from and returns to this place.
  rest_ = transform().localPosition();
  if (nf::Button* touch = mycollider.Get())
    touch->onRefusedTap.Subscribe(this, &UpgradeButton::OnRefusedTap);
}

void UpgradeButton::OnDestroy() {
  if (nf::Button* touch = mycollider.Get())
    touch->onRefusedTap.Unsubscribe(this, &UpgradeButton::OnRefusedTap);
}

void UpgradeButton::OnRefusedTap() {
  if (!shortOfCoins_) return;
  if (shake_) shake_->Kill();
  // Back to rest first, or quick taps would shift the button further each time.
  transform().SetLocalPosition(rest_);
  // Four passes of 0.05 s, out and back twice, end at rest.
  shake_ = nf::Tween::MoveLocal(gameObject(), rest_ + nf::Vec3(9.f, 0.f, 0.f), 0.05f)
               ->SetEase(nf::Ease::InOutSine)
               ->SetLoops(4, nf::LoopType::Yoyo);
  nf::Label* notice = refusedNotice.Get();
  if (!notice) return;
  // An older fade would otherwise hide the new notice too early.
  if (fade_) fade_->Kill();
  notice->text = Texts::NotEnoughCoins.Get();
  notice->SetAlpha(1.f);
  notice->gameObject().SetActive(true);
  // Gone after 0.9 + 0.3 = 1.2 s. The callback holds a handle and tests it, as the label may no
  // longer exist by then.
  fade_ = nf::Tween::Fade(notice->gameObject(), 0.f, 0.3f)
              ->SetDelay(0.9f)
              ->OnComplete([notice = refusedNotice] {
                if (notice) notice->gameObject().SetActive(false);
              });
}
