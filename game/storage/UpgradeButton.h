#pragma once
// The price button of every upgrade popup: the coin price on an orange face when it can be
// bought, the same price on the grey face when the coins fall short, "MAX" at the top level.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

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

  void SetPriceText(const std::string& text);
  void SetButtonEnable(bool value);
  void MAX();

 private:
  void SetLook(const std::string& spriteName, bool touchable, bool showCoin, float priceX);
};
