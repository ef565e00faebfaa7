#pragma once
// Runs the routines of a scene once a frame, after the components' updates, and ends every
// routine of a component that stops being live.
#include <vector>

#include "engine/core/Scene.h"
#include "engine/timing/Routine.h"

namespace nf {

class RoutineScheduler : public SceneService {
 public:
  explicit RoutineScheduler(Scene& scene);
  ~RoutineScheduler() override;

  Stage FrameStage() const override { return Stage::Routines; }
  void RunFrame(Scene& scene) override;

  // Runs the routine up to its first wait at once (as an engine user expects of a start).
  void Start(const Component* owner, Routine routine);
  void StopAll(const Component* owner);
  size_t CountOf(const Component* owner) const;

 private:
  struct Entry {
    const Component* owner;
    Routine routine;
    std::shared_ptr<RoutineState> state;
  };
  void OnStopped(Component* owner) { StopAll(owner); }
  bool Ready(const RoutineState& s) const;
  void Step(Entry& e);

  Scene& scene_;
  std::vector<Entry> entries_;
  bool running_ = false;
};

}  // namespace nf
