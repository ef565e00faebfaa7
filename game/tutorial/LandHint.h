#pragma once
// The arrow over a field says which plot comes next: its hint marker names the first plot still
// waiting for the step the field asks for now (seed, water or harvest), the field itself while
// none waits. The arrow stays over the field; what moves is what it points a newcomer at.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class TheField;

class LandHint : public nf::Component {
 public:
  nf::Handle<TheField> field;

  std::string TypeName() const override { return "LandHint"; }

 protected:
  void LateUpdate() override;
};
