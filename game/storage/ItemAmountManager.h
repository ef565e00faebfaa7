#pragma once
// One row of the store stock panel: a good's count on a background that warns when it runs low.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace nf {
class Label;
class Sprite;
}  // namespace nf

class ItemAmountManager : public nf::Component {
 public:
  static constexpr int kPlenty = 500;
  static constexpr int kLow = 100;

  nf::Handle<nf::Label> amountLabel;
  nf::Handle<nf::Sprite> mySprite;

  void UpdateAmount(int value);
};
