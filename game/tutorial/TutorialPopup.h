#pragma once
// Marks the go-to-bar button's first-visit bubble; the button itself shows and hides it.
#include <string>

#include "engine/core/Component.h"

class TutorialPopup : public nf::Component {
 public:
  std::string TypeName() const override { return "TutorialPopup"; }
};
