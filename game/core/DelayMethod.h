#pragma once
// A delayed call on game time, owned by the component that starts it: after `waitTime` seconds
// (scaled: standing still at time scale 0) the action is called once with the arguments given
// now. Disabling or destroying the owner, or its StopAllRoutines(), cancels it.
//
//   DelayMethod(this, 0.25f, [this] { dragTUT->SetActive(false); });
#include <functional>

#include "engine/timing/Behaviour.h"
#include "engine/timing/Routine.h"

namespace detail {
inline nf::Routine DelayRoutine(float waitTime, std::function<void()> call) {
  co_await nf::Wait(waitTime);
  call();
}
}  // namespace detail

template <typename F, typename... Args>
void DelayMethod(nf::Behaviour* owner, float waitTime, F action, Args... args) {
  owner->StartRoutine(detail::DelayRoutine(waitTime, std::bind_front(action, args...)));
}
