#pragma once
// Marks an object as a hint a new player is meant to follow, so the automation console can list
// what the screen is pointing at and act on it without knowing the layout: a tap hint names the
// button to tap, a walk hint the spot the walker should go to. The marker sits on the hint itself
// (a hand, an arrow, a marker over a target, or a popup's only button, its own hint); it counts
// while its object is active and every graphic on it is enabled, so a hint shown or hidden by the
// game is listed or not as the player would see it.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"

namespace nf {

class HintMarker : public Component {
 public:
  enum class Kind { Tap, Walk };
  Kind kind = Kind::Walk;
  Handle<GameObject> target;    // what it points at; empty: the hint's own object
  Handle<GameObject> fallback;  // a tap hint's other button, for when the target takes no tap
  Handle<GameObject> from;      // a walk hint's walker: the way to go runs from him to the target
  float hold = 0.f;             // seconds a tap hint's finger stays down (press and hold)

  GameObject& Target() const { return target ? *target : gameObject(); }
  // The button a tap hint leads to now: its fallback while the target takes no tap and the
  // fallback does.
  GameObject& TapTarget() const {
    const auto takesTap = [](GameObject* obj) {
      auto* button = obj ? obj->GetComponent<Button>() : nullptr;
      return button && button->IsInteractable();
    };
    GameObject& t = Target();
    return kind == Kind::Tap && !takesTap(&t) && takesTap(fallback.Get()) ? *fallback : t;
  }

  std::string TypeName() const override { return "HintMarker"; }
};

}  // namespace nf
