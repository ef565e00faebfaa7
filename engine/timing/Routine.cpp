#include "engine/timing/Routine.h"

#include "engine/core/Time.h"

namespace nf {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
  auto& p = h.promise();
  if (p.continuation) return p.continuation;
  if (p.state) p.state->kind = RoutineState::Kind::Done;
  return std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<promise_type> parent) noexcept {
  h_.promise().state = parent.promise().state;
  h_.promise().continuation = parent;
  return h_;
}

namespace {
// A routine stopped while it runs keeps its Done mark through the wait it reaches next.
RoutineState& StateOf(std::coroutine_handle<Routine::promise_type> h) { return *h.promise().state; }
bool Stopped(const RoutineState& s) { return s.kind == RoutineState::Kind::Done; }
}  // namespace

void WaitSeconds::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
  auto& s = StateOf(h);
  if (Stopped(s)) return;
  s.kind = RoutineState::Kind::Seconds;
  s.until = Time::time() + seconds;
  s.resume = h;
}

void WaitRealSeconds::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
  auto& s = StateOf(h);
  if (Stopped(s)) return;
  s.kind = RoutineState::Kind::RealSeconds;
  s.until = Time::unscaledTime() + seconds;
  s.resume = h;
}

void WaitNextFrame::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
  auto& s = StateOf(h);
  if (Stopped(s)) return;
  s.kind = RoutineState::Kind::Frame;
  s.frame = Time::frameCount();
  s.resume = h;
}

void WaitUntilTrue::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
  auto& s = StateOf(h);
  if (Stopped(s)) return;
  s.kind = RoutineState::Kind::Until;
  s.predicate = predicate;
  s.resume = h;
}

}  // namespace nf
