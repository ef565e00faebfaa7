#pragma once
// The gift box on the store street: walking onto it opens its offer, once per appearance, after
// a short shrink.
#include "engine/core/Handle.h"
#include "game/store/TouchableGiftBox.h"

class GiftBoxManager;

class GiftBox : public TouchableGiftBox {
 public:
  static constexpr float kShrink = 0.4f;

  nf::Handle<GiftBoxManager> giftBoxManager;
  // This appearance has been opened already.
  bool wasShowPopup = false;

  void ShowPopup() override;
  // Shows the box afresh, at full size and not yet opened.
  void Appear();
};
