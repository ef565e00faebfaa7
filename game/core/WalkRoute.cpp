/*
 * Plans the shortest ground path round rectangular buildings and steers a walker along it. The
 * constructor collects usable corner points once; Plan tries the straight line, then runs
 * Dijkstra's search over those corners. Toward keeps the plan and moves along its points. The
 * geometry is flat: a Vec2's y holds world z.
 */
#include "game/core/WalkRoute.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

using nf::Vec2;

Footprint Grown(const Footprint& f, float by) {
  return {f.minX - by, f.maxX + by, f.minZ - by, f.maxZ + by};
}

// Strict comparisons: a point exactly on an edge is outside.
bool Inside(const Footprint& f, Vec2 p) {
  return p.x > f.minX && p.x < f.maxX && p.y > f.minZ && p.y < f.maxZ;
}

// Whether the segment passes through the rectangle's inside; running along a wall or touching
// a corner does not count.
bool Crosses(const Footprint& f, Vec2 a, Vec2 b) {
  constexpr float kGraze = 1e-4f;
  float enter = 0.f, leave = 1.f;
  const Vec2 d = b - a;
  const float lo[2] = {f.minX, f.minZ}, hi[2] = {f.maxX, f.maxZ};
  for (int axis = 0; axis < 2; ++axis) {
    // Parallel to this axis's walls: dividing by d would blow up, so only the position decides.
    if (std::abs(d[axis]) < 1e-6f) {
      if (a[axis] <= lo[axis] || a[axis] >= hi[axis]) return false;
      continue;
    }
    // Fractions of the segment where it meets both walls: from x = -1 to 3 over a building from 0
    // to 2 they are 0.25 and 0.75.
    float t0 = (lo[axis] - a[axis]) / d[axis], t1 = (hi[axis] - a[axis]) / d[axis];
    if (t0 > t1) std::swap(t0, t1);
    enter = std::max(enter, t0);
    leave = std::min(leave, t1);
    if (leave - enter <= kGraze) return false;
  }
  return true;
}

Vec2 Flat(nf::Vec3 p) { return {p.x, p.z}; }

}  // namespace

// Corners are pushed out by the full clearance but tested against half of it, so a building never
// rejects its own.
WalkRoute::WalkRoute(std::vector<Footprint> buildings, float clearance)
    : buildings_(std::move(buildings)), margin_(clearance * 0.5f) {
  for (const Footprint& f : buildings_) {
    const Footprint c = Grown(f, clearance);
    for (Vec2 corner :
         {Vec2(c.minX, c.minZ), Vec2(c.maxX, c.minZ), Vec2(c.minX, c.maxZ), Vec2(c.maxX, c.maxZ)})
      if (std::none_of(buildings_.begin(), buildings_.end(),
                       [&](const Footprint& b) { return Inside(Grown(b, margin_), corner); }))
        corners_.push_back(corner);
  }
}

bool WalkRoute::Clear(Vec2 a, Vec2 b, const std::vector<Footprint>& walls) const {
  return std::none_of(walls.begin(), walls.end(),
                      [a, b](const Footprint& f) { return Crosses(f, a, b); });
}

std::vector<nf::Vec3> WalkRoute::Plan(nf::Vec3 from, nf::Vec3 to) const {
  const Vec2 start = Flat(from), goal = Flat(to);
  // A line near a wall counts as blocked, except toward an end that lies that near (a drop
  // point under the eaves); a building holding an end does not stand in the way at all.
  std::vector<Footprint> walls;
  for (const Footprint& f : buildings_) {
    if (Inside(f, start) || Inside(f, goal)) continue;
    const Footprint near = Grown(f, margin_);
    walls.push_back(Inside(near, start) || Inside(near, goal) ? f : near);
  }
  if (Clear(start, goal, walls)) return {to};

  // Shortest way over the corners: node 0 is the start, 1 the goal, then the corners.
  std::vector<Vec2> nodes{start, goal};
  nodes.insert(nodes.end(), corners_.begin(), corners_.end());
  const size_t n = nodes.size();
  constexpr float kNone = std::numeric_limits<float>::infinity();
  std::vector<float> cost(n, kNone);
  std::vector<size_t> via(n, n);
  std::vector<bool> done(n, false);
  cost[0] = 0.f;
  for (size_t round = 0; round < n; ++round) {
    size_t at = n;
    for (size_t i = 0; i < n; ++i)
      if (!done[i] && cost[i] < kNone && (at == n || cost[i] < cost[at])) at = i;
    // Either nothing reachable is left or the goal's cost is final.
    if (at == n || at == 1) break;
    done[at] = true;
    for (size_t i = 1; i < n; ++i) {
      if (done[i]) continue;
      const float through = cost[at] + glm::distance(nodes[at], nodes[i]);
      // The cheap cost test comes first and spares most wall checks.
      if (through < cost[i] && Clear(nodes[at], nodes[i], walls)) {
        cost[i] = through;
        via[i] = at;
      }
    }
  }
  if (via[1] == n) return {to};
  std::vector<nf::Vec3> points{to};
  // Followed back from the goal, hence the insertion at the front; the start is left out.
  for (size_t i = via[1]; i != 0; i = via[i])
    points.insert(points.begin(), nf::Vec3(nodes[i].x, from.y, nodes[i].y));
  return points;
}

nf::Vec3 RouteFollower::Toward(const WalkRoute& route, nf::Vec3 at, nf::Vec3 target) {
  if (route.empty()) return target;
  if (points_.empty() || glm::distance(target, target_) > 0.01f) {
    target_ = target;
    points_ = route.Plan(at, target);
    next_ = 0;
  }
  // Stops at the last point, so next_ stays a valid index.
  while (next_ + 1 < points_.size() && glm::length(Flat(points_[next_]) - Flat(at)) < kCornerReach)
    ++next_;
  return points_[next_];
}
