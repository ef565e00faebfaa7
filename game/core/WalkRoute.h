#pragma once
// Walking round buildings. A walker heading straight for its target would pass through any
// building on the way; a WalkRoute holds an area's buildings as rectangles on the ground and
// plans the shortest way round them over their corners, pushed out by a clearance. An area has a
// handful of buildings, so the graph of corners stays a few dozen nodes and a plan costs a few
// microseconds. A RouteFollower keeps one walker's plan and plans again only when the target
// moves, so a walker on a clear line pays one segment test per building a frame.
#include <cstddef>
#include <vector>

#include "engine/core/Math.h"

// A building's rectangle on the ground, in world x and z.
struct Footprint {
  float minX = 0.f, maxX = 0.f, minZ = 0.f, maxZ = 0.f;
};

class WalkRoute {
 public:
  WalkRoute() = default;
  // `clearance`: how far from a building's walls the way round passes.
  WalkRoute(std::vector<Footprint> buildings, float clearance);

  // The points to walk through from `from`, the last being `to`; just `to` when the straight
  // line is clear or no way round exists.
  std::vector<nf::Vec3> Plan(nf::Vec3 from, nf::Vec3 to) const;
  bool empty() const { return buildings_.empty(); }

 private:
  // Whether the segment runs through none of `walls`.
  bool Clear(nf::Vec2 a, nf::Vec2 b, const std::vector<Footprint>& walls) const;

  std::vector<Footprint> buildings_;
  // A line closer than this to a wall counts as blocked: half the clearance.
  float margin_ = 0.f;
  // The buildings' corners pushed out by the clearance, none near another building.
  std::vector<nf::Vec2> corners_;
};

class RouteFollower {
 public:
  // Within this of a corner the walker turns toward the next point.
  static constexpr float kCornerReach = 0.15f;

  // The point to head for now on the way from `at` to `target`.
  nf::Vec3 Toward(const WalkRoute& route, nf::Vec3 at, nf::Vec3 target);

 private:
  nf::Vec3 target_{0.f};
  std::vector<nf::Vec3> points_;
  size_t next_ = 0;
};
