#pragma once
// A newcomer who does only what the screen points at: the hints a player sees now, and a finger
// that follows them. The console's `hints` and `follow-hint` speak through it, and so can any
// driver that plays the game from its hints (a test, an autopilot): it needs only the scene and a
// way to run frames, and touches the game through the same input queue as a finger.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace nf {

class GameObject;
class HintMarker;
class Scene;

struct Hint {
  HintMarker* marker;
  GameObject* target;  // for a tap, the button that would take it
  Vec2 at;             // in the window pixels a touch takes
};

// Where the object is on screen, in touch pixels; nothing while it is inactive, or off screen
// unless `beyondEdges` (a walk leads to a spot the camera does not show yet).
std::optional<Vec2> ScreenPoint(Scene& scene, GameObject& obj, bool beyondEdges = false);

// The hints a player sees now, in scene order, and one as the console prints it:
// `NAME tap|walk TARGET X Y`.
std::vector<Hint> VisibleHints(Scene& scene);
std::string HintLine(const Hint& hint);

class HintFollower {
 public:
  HintFollower(Scene& scene, std::function<void(int frames)> runFrames)
      : scene_(scene), runFrames_(std::move(runFrames)) {}

  // Up to `frames` frames of doing what the hints ask: tap the hinted button (held as long as the
  // hint asks; again whenever it shows another face), swipe the walker toward the hinted spot
  // (round a wall in the way) and stand on it once there (going on to the next spot pointed at
  // when nothing comes of it, or over the last one and back).
  // While no hint shows it waits for one. Returns once the set of hints changes, or false when
  // no hint showed at all.
  bool Follow(int frames);

 private:
  void Lift();
  Scene& scene_;
  std::function<void(int)> runFrames_;
  Vec2 at_{0.f};
  bool down_ = false;
};

}  // namespace nf
