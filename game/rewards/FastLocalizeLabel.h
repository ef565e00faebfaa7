#pragma once
// A scene text in both language sets: fills the label on its object with the one the player
// reads each time it is enabled. Disabling it leaves the label to code.
#include <string>

#include "engine/core/Component.h"

class FastLocalizeLabel : public nf::Component {
 public:
  std::string japanese;
  std::string other;

 protected:
  void OnEnable() override;
};
