#pragma once
// The store's drag hint: a hand that keeps tracing a smooth curve through its path points, to
// show that a finger moved over the ground walks the farmer.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

class DragTUT : public nf::Component {
 public:
  static constexpr float kPassSeconds = 2.f;

  nf::Handle<nf::GameObject> handObject;
  nf::Handle<nf::GameObject> Path;  // not used: the points below make the path
  std::vector<nf::Handle<nf::GameObject>> PathList;

  std::string TypeName() const override { return "DragTUT"; }

 protected:
  void Awake() override;
};
