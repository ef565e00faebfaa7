/*
 * Keeps one entry per started routine and resumes those whose wait is over. Start runs a routine
 * to its first wait, and RunFrame polls the entries after that. Routines and scheduler communicate
 * through the shared RoutineState: waits write what they need, while ending or stopping marks it
 * Done. Done entries are erased only when no routine is running.
 */
#include "engine/timing/RoutineScheduler.h"

#include <algorithm>

namespace nf {

RoutineScheduler::RoutineScheduler(Scene& scene) : scene_(scene) {
  scene_.OnComponentStopped.Subscribe(this, &RoutineScheduler::OnStopped);
}

RoutineScheduler::~RoutineScheduler() {
  scene_.OnComponentStopped.Unsubscribe(this, &RoutineScheduler::OnStopped);
}

void RoutineScheduler::Start(const Component* owner, Routine routine) {
  if (!routine.valid()) return;
  auto state = std::make_shared<RoutineState>();
  // The state must be attached before the first resume, because the waits reach it through the
  // promise.
  routine.h_.promise().state = state;
  state->resume = routine.h_;
  entries_.push_back(Entry{owner, std::move(routine), state});
  // Step through an index: the routine may start or stop others before its first wait.
  const size_t idx = entries_.size() - 1;
  Step(entries_[idx]);
}

void RoutineScheduler::StopAll(const Component* owner) {
  for (auto& e : entries_)
    if (e.owner == owner) e.state->kind = RoutineState::Kind::Done;
  // Frames are destroyed when the scheduler compacts, never under a running routine.
  if (!running_)
    std::erase_if(entries_,
                  [](const Entry& e) { return e.state->kind == RoutineState::Kind::Done; });
}

size_t RoutineScheduler::CountOf(const Component* owner) const {
  return std::count_if(entries_.begin(), entries_.end(), [owner](const Entry& e) {
    return e.owner == owner && e.state->kind != RoutineState::Kind::Done;
  });
}

bool RoutineScheduler::Ready(const RoutineState& s) const {
  switch (s.kind) {
    case RoutineState::Kind::Start:
      return true;
    case RoutineState::Kind::Seconds:
      // The small tolerance keeps rounding in the clock from delaying a due wait by a frame.
      return scene_.clock.time >= s.until - 1e-9;
    case RoutineState::Kind::RealSeconds:
      return scene_.clock.unscaledTime >= s.until - 1e-9;
    case RoutineState::Kind::Frame:
      // A wait begun in frame 10 ends in frame 11 at the earliest.
      return scene_.clock.frameCount > s.frame;
    case RoutineState::Kind::Until:
      return s.predicate();
    case RoutineState::Kind::Done:
      return false;
  }
  return false;
}

void RoutineScheduler::Step(Entry& e) {
  // A routine may start another, so the old flag is restored, not cleared; only the outermost step
  // compacts.
  const bool was = running_;
  running_ = true;
  auto state = e.state;  // the entry may move if the routine starts another
  if (Ready(*state)) {
    // Clears the finished wait before resuming. If the routine is stopped while it runs, Done
    // replaces this and its next wait leaves it so.
    state->kind = RoutineState::Kind::Start;
    state->resume.resume();
  }
  running_ = was;
  if (!running_)
    std::erase_if(entries_,
                  [](const Entry& x) { return x.state->kind == RoutineState::Kind::Done; });
}

void RoutineScheduler::RunFrame(Scene&) {
  // While this is set nothing is erased, so the indices below stay valid.
  running_ = true;
  // Routines started during this pass have already run to their first wait.
  const size_t n = entries_.size();
  for (size_t i = 0; i < n; ++i) {
    // Holds its own reference, since a start during the resume can reallocate the entries.
    auto state = entries_[i].state;
    if (state->kind == RoutineState::Kind::Done || !Ready(*state)) continue;
    state->kind = RoutineState::Kind::Start;
    const Component* owner = entries_[i].owner;
    const FrameProfile::Scope timed(scene_.profile, owner ? typeid(*owner) : typeid(*this));
    state->resume.resume();
  }
  running_ = false;
  std::erase_if(entries_, [](const Entry& e) { return e.state->kind == RoutineState::Kind::Done; });
}

}  // namespace nf
