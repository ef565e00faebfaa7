#pragma once
// A hand on a popup's button that the player cannot use yet (an upgrade the coins do not cover)
// points at the popup's other way on, its close button, until the button takes a tap again: the
// hand moves under `atFallback`, a spot beside that button, and back. Its bobbing goes on the
// same, relative to wherever it hangs.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace nf {
class GameObject;
class Transform;
}  // namespace nf

class HandAtFallback : public nf::Component {
 public:
  nf::Handle<nf::GameObject> atFallback;

  std::string TypeName() const override { return "HandAtFallback"; }

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  nf::Handle<nf::GameObject> home_;
};
