#pragma once
// Keeps the walker the camera follows in sight behind a board of world signs (the storage signs
// over a barn's roof): while he stands behind one of its signs as the camera sees it, the board
// fades to a ghost of itself, as a building in his way does, and comes back once he is clear.
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/timing/Behaviour.h"

namespace nf {
class CanvasGroup;
}
class CameraFollow;

class SeeThroughSigns : public nf::Behaviour {
 public:
  // Half the width and height of a sign (a child of the board) around its origin, world units.
  nf::Vec2 signHalfSize{2.f, 0.8f};

  std::string TypeName() const override { return "SeeThroughSigns"; }

 protected:
  void Awake() override;
  void Start() override;
  void LateUpdate() override;

 private:
  bool HidesTheWalker() const;

  nf::CanvasGroup* group_ = nullptr;
  nf::Handle<CameraFollow> follow_;
};
