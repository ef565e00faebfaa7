/*
 * Reduces the obstacle colliders near a point to flat ground rectangles and builds a walking route
 * round them. Of takes a snapshot, so a stall added later is absent until it is called again, and
 * ClearOf works on that same snapshot.
 */
#include "game/store/StreetRoute.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/core/Tag.h"

namespace {
// The street is 44 units long; the other areas lie farther off than this.
constexpr float kStreetReach = 45.f;

// The ground a box covers, whichever way it is turned.
Footprint Cover(const nf::Collider& c) {
  const nf::Mat4 world = c.transform().localToWorld();
  const nf::Vec3 half = c.LocalHalfExtents();
  Footprint f{1e9f, -1e9f, 1e9f, -1e9f};
  // The three bits of the corner number choose the signs: corner 5 is +x, -y, +z. A turned box
  // gets the larger upright rectangle that encloses it.
  for (int corner = 0; corner < 8; ++corner) {
    const nf::Vec3 local =
        c.center + nf::Vec3(corner & 1 ? half.x : -half.x, corner & 2 ? half.y : -half.y,
                            corner & 4 ? half.z : -half.z);
    const nf::Vec3 p(world * nf::Vec4(local, 1.f));
    f = {std::min(f.minX, p.x), std::max(f.maxX, p.x), std::min(f.minZ, p.z),
         std::max(f.maxZ, p.z)};
  }
  return f;
}
}  // namespace

StreetRoute StreetRoute::Of(nf::Scene& scene, nf::Vec3 near) {
  StreetRoute street;
  for (const nf::Collider* c :
       scene.Service<nf::PhysicsWorld>().OverlapSphere(near, kStreetReach, Tag::Obstacle))
    street.stalls.push_back(Cover(*c));
  street.route = WalkRoute(street.stalls, kClearance);
  return street;
}

nf::Vec3 StreetRoute::ClearOf(nf::Vec3 at) const {
  for (const Footprint& f : stalls) {
    // A point exactly on an edge counts as outside and stays put.
    if (at.x <= f.minX || at.x >= f.maxX || at.z <= f.minZ || at.z >= f.maxZ) continue;
    // Out through the nearest wall.
    const float west = at.x - f.minX, east = f.maxX - at.x;
    const float south = at.z - f.minZ, north = f.maxZ - at.z;
    // A point 0.5 inside the west wall ends 0.7 beyond it, a shift of 1.2 along x alone.
    const float nearest = std::min({west, east, south, north});
    if (nearest == west)
      at.x = f.minX - kClearance;
    else if (nearest == east)
      at.x = f.maxX + kClearance;
    else if (nearest == south)
      at.z = f.minZ - kClearance;
    else
      at.z = f.maxZ + kClearance;
  }
  return at;
}
