#pragma once
// A scene text in both language sets: fills the label on its object with the one the player
// reads each time it is enabled. Disabling it leaves the label to code.
#include "engine/core/Component.h"
#include "game/core/Texts.h"

class FastLocalizeLabel : public nf::Component {
 public:
  LocalText text{"", ""};

 protected:
  void OnEnable() override;
};
