#pragma once
// A component that owns routines and delayed calls. They end when it is disabled or destroyed.
#include <functional>

#include "engine/core/Component.h"
#include "engine/timing/Routine.h"

namespace nf {

class Behaviour : public Component {
 public:
  // Ignored while the behaviour is not active and enabled: nothing would ever resume it.
  void StartRoutine(Routine routine);
  void StopAllRoutines();
  // Calls `action` once after `seconds` of game time, unless the owner stops first.
  void Invoke(std::function<void()> action, float seconds);
  size_t RoutineCount() const;
};

}  // namespace nf
