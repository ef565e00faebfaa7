/*
 * Forwards a component's routines to its scene's RoutineScheduler, with the component as owner,
 * and builds delayed calls as small routines.
 */
#include "engine/timing/Behaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/timing/RoutineScheduler.h"

namespace nf {

void Behaviour::StartRoutine(Routine routine) {
  if (!isActiveAndEnabled()) return;
  scene().Service<RoutineScheduler>().Start(this, std::move(routine));
}

void Behaviour::StopAllRoutines() {
  if (auto* s = scene().FindService<RoutineScheduler>()) s->StopAll(this);
}

size_t Behaviour::RoutineCount() const {
  auto* s = scene().FindService<RoutineScheduler>();
  return s ? s->CountOf(this) : 0;
}

namespace {
// The action is taken by value so that the coroutine frame owns it through the wait; a reference
// could dangle by then.
Routine InvokeAfter(std::function<void()> action, float seconds) {
  co_await Wait(seconds);
  action();
}
}  // namespace

void Behaviour::Invoke(std::function<void()> action, float seconds) {
  StartRoutine(InvokeAfter(std::move(action), seconds));
}

}  // namespace nf
