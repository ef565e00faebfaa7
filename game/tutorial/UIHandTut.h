#pragma once
// A tutorial hand on a widget that belongs to one or two steps of the opening tutorial. It looks
// once, when it first wakes: past both steps the whole hand goes; otherwise the hand's sprite
// shows only at one of its two steps. What shows and hides the hand later is its owner's.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace nf {
class Sprite;
}

class UIHandTut : public nf::Component {
 public:
  nf::Handle<nf::Sprite> handSprite;
  int FirstAtTutIndex = 0;
  int SecondAtTutIndex = 0;

  std::string TypeName() const override { return "UIHandTut"; }

 protected:
  void Awake() override;
};
