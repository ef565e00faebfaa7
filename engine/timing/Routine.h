#pragma once
// A timed sequence written as a C++20 coroutine and owned by a Behaviour:
//
//   Routine TheStore::Sale() {
//     co_await Wait(1.5f);          // seconds of game time
//     co_await NextFrame();
//     co_await WaitUntil([&] { return ready; });
//     co_await OtherRoutine();      // runs inline; resumes here when it ends
//   }
//
// The owner starts it with StartRoutine; disabling or destroying the owner, or StopAllRoutines,
// destroys the coroutine frame: nothing after the pending wait ever runs.
//
// An awaited routine is resumed by hand rather than by symmetric transfer, which would make the
// compiler emit tail calls that older WebAssembly engines lack.
#include <functional>
#include <memory>
#include <utility>

#include "engine/timing/Coroutine.h"

namespace nf {

struct RoutineState;

class Routine {
 public:
  struct promise_type {
    std::shared_ptr<RoutineState> state;    // shared by a routine and the ones it awaits
    coro::coroutine_handle<> continuation;  // the awaiting routine, if any
    bool runningInline = false;             // inside the awaiting routine's co_await
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      void await_suspend(coro::coroutine_handle<promise_type> h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { throw; }
  };
  using Handle = coro::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (h_) h_.destroy();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  ~Routine() {
    if (h_) h_.destroy();
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;

  bool valid() const { return static_cast<bool>(h_); }
  bool done() const { return !h_ || h_.done(); }

  // Awaiting a routine from another runs it inline; if it ends before its first wait, the
  // awaiting routine carries on at once (no deeper stack).
  bool await_ready() const noexcept { return !h_ || h_.done(); }
  bool await_suspend(coro::coroutine_handle<promise_type> parent) noexcept;
  void await_resume() const noexcept {}

 private:
  friend class RoutineScheduler;
  Handle h_;
};

// What a suspended routine waits for; the scheduler resumes `resume` when it is satisfied.
struct RoutineState {
  enum class Kind { Start, Seconds, RealSeconds, Frame, Until, Done } kind = Kind::Start;
  double until = 0;  // game time (or real time) at which a timed wait ends
  long frame = 0;    // frame count after which a frame wait ends
  std::function<bool()> predicate;
  coro::coroutine_handle<> resume;  // innermost suspended frame
};

struct WaitSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(coro::coroutine_handle<Routine::promise_type> h) const;
  void await_resume() const noexcept {}
};
struct WaitRealSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(coro::coroutine_handle<Routine::promise_type> h) const;
  void await_resume() const noexcept {}
};
struct WaitNextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(coro::coroutine_handle<Routine::promise_type> h) const;
  void await_resume() const noexcept {}
};
struct WaitUntilTrue {
  std::function<bool()> predicate;
  bool await_ready() const { return predicate(); }
  void await_suspend(coro::coroutine_handle<Routine::promise_type> h) const;
  void await_resume() const noexcept {}
};

// Seconds of game time: scaled, and standing still at time scale 0.
inline WaitSeconds Wait(float seconds) { return {seconds}; }
// Seconds of real time, whatever the time scale.
inline WaitRealSeconds WaitRealtime(float seconds) { return {seconds}; }
inline WaitNextFrame NextFrame() { return {}; }
inline WaitUntilTrue WaitUntil(std::function<bool()> predicate) { return {std::move(predicate)}; }

}  // namespace nf
