#pragma once
// The way round what stands on the street for those who walk it on their own, the thief and the
// guard: the bought stalls' counters, as the volumes tagged "Obstacle" there now. Stalls are
// bought as the game goes on, so a walker takes the street as it is when he sets off.
#include <vector>

#include "engine/core/Math.h"
#include "game/core/WalkRoute.h"

namespace nf {
class Scene;
}

struct StreetRoute {
  // How far from a counter the way round passes: a walker's half width and a little.
  static constexpr float kClearance = 0.7f;

  std::vector<Footprint> stalls;
  WalkRoute route;

  // What stands within the street's reach of `near` now.
  static StreetRoute Of(nf::Scene& scene, nf::Vec3 near);
  // `at`, or the nearest point clear of every counter when it lies inside one.
  nf::Vec3 ClearOf(nf::Vec3 at) const;
};
