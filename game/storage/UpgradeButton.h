#pragma once
// The price button of every upgrade popup: the coin price on an orange face when it can be
// bought, the same price on the grey face when the coins fall short, "MAX" at the top level.
// A tap on the grey face is answered: the button shakes and says the coins fall short.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/timing/Tween.h"

namespace nf {
class Button;
class Label;
class Sprite;
}  // namespace nf

class UpgradeButton : public nf::Component {
 public:
  static constexpr const char* kEnabledSprite = "btn_upgrade";
  static constexpr const char* kMaxSprite = "btn_max";

  nf::Handle<nf::Sprite> mysprite;
  nf::Handle<nf::Button> mybutton;
  // The touch area: a button takes taps only while it is interactable.
  nf::Handle<nf::Button> mycollider;
  nf::Handle<nf::Label> coinNeedText;
  nf::Handle<nf::GameObject> coinIcon;
  // Over the button, hidden until a tap it cannot take.
  nf::Handle<nf::Label> refusedNotice;

  void SetPriceText(const std::string& text);
  void SetButtonEnable(bool value);
  void MAX();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void OnRefusedTap();
  void SetLook(const std::string& spriteName, bool touchable, bool showCoin, float priceX);

  bool shortOfCoins_ = false;
  nf::Vec3 rest_{0.f};
  nf::TweenRef shake_, fade_;
};
