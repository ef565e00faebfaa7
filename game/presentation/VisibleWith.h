#pragma once
// A model drawn only while another object is active. An area's ground stays when the area is
// off screen (whatever stands on it must not fall), but where it overlaps the ground of the area
// on screen the two lie in one plane and fight over every pixel; drawn with its own area's
// scenery only, it never shows through.
#include "engine/core/GameObject.h"
#include "engine/timing/Behaviour.h"

class VisibleWith : public nf::Behaviour {
 public:
  explicit VisibleWith(const nf::GameObject& other) : other_(other) {}

 protected:
  void LateUpdate() override;

 private:
  const nf::GameObject& other_;
};
