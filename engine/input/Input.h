#pragma once
// One finger. Touch sources (SDL touch, the mouse, the automation console, tests) queue events;
// at the start of each frame the queue is applied, so every frame sees one consistent state:
// down (this frame), held (down now), up (this frame) and the position in window pixels
// (origin top-left). A down and an up queued in the same frame are seen on two frames, so no
// tap is lost.
#include <deque>
#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Scene.h"

namespace nf {

struct TouchEvent {
  enum class Type { Down, Move, Up } type;
  Vec2 position;
};

class Input : public SceneService {
 public:
  explicit Input(Scene&) {}
  Stage FrameStage() const override { return Stage::Input; }
  void RunFrame(Scene& scene) override;

  void Queue(const TouchEvent& e) {
    if (observer_) observer_(e);
    queue_.push_back(e);
  }
  // Sees every event as it is queued, whatever its source (a recording keeps them).
  void SetQueueObserver(std::function<void(const TouchEvent&)> observer) {
    observer_ = std::move(observer);
  }

  bool down() const { return down_; }
  bool held() const { return held_; }
  bool up() const { return up_; }
  Vec2 position() const { return position_; }
  // Movement since the previous frame while held.
  Vec2 delta() const { return delta_; }

  // Whether a window point lies on an interface widget; the interface layer installs the test.
  using HitTest = std::function<bool(Vec2)>;
  void SetWidgetHitTest(HitTest test) { hitTest_ = std::move(test); }
  bool IsOverWidget(Vec2 p) const { return hitTest_ && hitTest_(p); }

 private:
  std::deque<TouchEvent> queue_;
  HitTest hitTest_;
  std::function<void(const TouchEvent&)> observer_;
  bool down_ = false, held_ = false, up_ = false;
  Vec2 position_{0.f}, delta_{0.f};
};

// The current scene's input, as game code reads it (Touch::Down(), Touch::Position() ...).
struct Touch {
  static bool Down();
  static bool Held();
  static bool Up();
  static Vec2 Position();
  static Vec2 Delta();
  static bool IsOverWidget(Vec2 p);
  static bool IsOverWidget() { return IsOverWidget(Position()); }
};

}  // namespace nf
