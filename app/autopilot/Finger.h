#pragma once
// The autopilot's one finger: taps on what the screen shows and drags that steer a walker,
// queued on the same touch path a player's finger takes. It never moves anything itself; it
// only reads where things are to decide where to press.
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"

namespace nf {

class Finger {
 public:
  explicit Finger(Scene& scene) : scene_(scene) {}

  // Down on the object's screen point (lifting a drag first); the up follows on the next
  // frame. False when it is not on screen.
  bool TapDown(GameObject& obj);
  // A press at a screen point (lifting a drag first), a move of the pressed finger, and its
  // release: for the bar's taps, holds and drags.
  void PressAt(Vec2 at);
  void MoveTo(Vec2 at);
  void Release();
  // One frame of steering `walker` toward the ground point `to`: down at the thumb, then a
  // short stroke whenever the way he goes has to change.
  void Steer(const Transform& walker, Vec3 to);
  // Lifts a held finger.
  void Lift();
  bool down() const { return down_; }

 private:
  void Queue(TouchEvent::Type type, Vec2 at);
  std::optional<Vec2> ScreenDirection(Vec3 from, Vec3 to) const;

  Scene& scene_;
  bool down_ = false;
  Vec2 at_{0.f};
  bool stroked_ = false;  // a stroke has set his way since the finger went down
  Vec3 last_{0.f};        // where he was a frame ago
};

}  // namespace nf
