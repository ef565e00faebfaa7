#include "engine/timing/Routine.h"

#include "engine/core/Time.h"

namespace nf {

void Routine::promise_type::FinalAwaiter::await_suspend(
    coro::coroutine_handle<promise_type> h) noexcept {
  auto& p = h.promise();
  if (p.continuation) {
    // Ended inside the awaiting routine's co_await, which carries on by itself; else the
    // awaiting routine resumes here, and may destroy this frame: touch nothing afterwards.
    if (!p.runningInline) p.continuation.resume();
    return;
  }
  if (p.state) p.state->kind = RoutineState::Kind::Done;
}

bool Routine::await_suspend(coro::coroutine_handle<promise_type> parent) noexcept {
  auto& child = h_.promise();
  child.state = parent.promise().state;
  child.continuation = parent;
  child.runningInline = true;
  h_.resume();
  // The frame is still ours: the awaiting routine's temporary owns it.
  child.runningInline = false;
  return !h_.done();
}

namespace {
// A routine stopped while it runs keeps its Done mark through the wait it reaches next.
RoutineState& StateOf(coro::coroutine_handle<Routine::promise_type> h) {
  return *h.promise().state;
}
bool Stopped(const RoutineState& s) { return s.kind == RoutineState::Kind::Done; }
}  // namespace

void WaitSeconds::await_suspend(coro::coroutine_handle<Routine::promise_type> h) const {
  auto& s = StateOf(h);
  if (Stopped(s)) return;
  s.kind = RoutineState::Kind::Seconds;
  s.until = Time::time() + seconds;
  s.resume = h;
}

void WaitRealSeconds::await_suspend(coro::coroutine_handle<Routine::promise_type> h) const {
  auto& s = StateOf(h);
  if (Stopped(s)) return;
  s.kind = RoutineState::Kind::RealSeconds;
  s.until = Time::unscaledTime() + seconds;
  s.resume = h;
}

void WaitNextFrame::await_suspend(coro::coroutine_handle<Routine::promise_type> h) const {
  auto& s = StateOf(h);
  if (Stopped(s)) return;
  s.kind = RoutineState::Kind::Frame;
  s.frame = Time::frameCount();
  s.resume = h;
}

void WaitUntilTrue::await_suspend(coro::coroutine_handle<Routine::promise_type> h) const {
  auto& s = StateOf(h);
  if (Stopped(s)) return;
  s.kind = RoutineState::Kind::Until;
  s.predicate = predicate;
  s.resume = h;
}

}  // namespace nf
