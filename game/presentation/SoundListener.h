#pragma once
// The ears of the game: sounds given a position fade with their distance from this object.
#include "engine/core/Component.h"

class SoundListener : public nf::Component {
 protected:
  void LateUpdate() override;
};
