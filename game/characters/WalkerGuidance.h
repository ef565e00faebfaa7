#pragma once
// What every walker's tutorial and steering share.
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace nf {
class Camera;
class Scene;
}  // namespace nf

// Shows the arrow at the walker's feet and stretches it from him to the target, which its hint
// marker (if any) then names.
void PointTutorialArrow(nf::GameObject* arrow, nf::GameObject* target);
// Whether the finger (once it has touched at all) lies above `topFraction` of the screen's
// height, counted from the bottom: the walkers ignore touches in the band at the top.
bool TouchInTopBand(bool touched, float topFraction);

// The ground a walker may walk on.
struct WalkArea {
  float minX, maxX, minZ, maxZ;
};

// The last ground point under the finger as `camera` sees it; `fallback` without a camera or
// without ground under the finger.
nf::Vec3 GroundUnderTouch(nf::Scene& scene, const nf::Camera* camera, nf::Vec3 fallback);
// The way the finger moved over the ground from `from` to `to`, flattened: zero for a move
// straight up or down, none while it has barely moved.
std::optional<nf::Vec3> SwipeHeading(nf::Vec3 from, nf::Vec3 to);
// `speed` a frame of `dt` nearer `target`, closing `rate` of the gap per second.
float EaseSpeed(float speed, float target, float rate, float dt);
// How far the walker's feet reach round his centre: what keeps him off a building's wall.
inline constexpr float kWalkerRadius = 0.5f;
// One frame's walk along `heading`: `speed` eases towards `topSpeed` and carries `body`, which
// stays inside `area` and out of the volumes tagged "Obstacle" (buildings, stalls). A step into
// one keeps what it can of the move along the wall, so he slides round a corner instead of
// sticking to it; a walker who already stands inside one may still step out.
void WalkAlong(nf::Transform& body, nf::Vec3 heading, float& speed, float topSpeed, float accel,
               const WalkArea& area, float dt);
// Turns `facing` a frame towards `heading`, about the vertical only.
void FaceWalk(nf::Transform& facing, nf::Vec3 heading, float rate, float dt);
