/*
 * Plans a walk as a short list of corners on the ground. The obstacles are gathered afresh for
 * each plan, but the grid is rebuilt only when they or the rectangle differ from the kept ones. A
 * straight walk is tried first; failing that, both ends move to open cells and a search joins
 * them. The same straight-walk test then thins out the cells found.
 */
#include "app/autopilot/Path.h"

#include <algorithm>
#include <cmath>
#include <queue>

#include "engine/physics/Collider.h"
#include "game/core/Tag.h"

namespace nf {
namespace {

constexpr float kCell = 0.5f;
// The walker's girth and a little room, so the way does not scrape the walls.
constexpr float kClearance = 0.5f + 0.35f;

// An obstacle from above, turned as it stands; the second component of each Vec2 is world z.
// Comparison is exact, so the slightest move rebuilds the grid.
struct Box {
  Vec2 centre, axisX, axisZ;  // unit axes on the ground
  Vec2 half;
  bool operator==(const Box&) const = default;
};

std::vector<Box> Obstacles(Scene& scene) {
  std::vector<Box> boxes;
  for (Collider* c : scene.FindObjectsOfType<Collider>()) {
    if (!c->gameObject().CompareTag(Tag::Obstacle)) continue;
    const Mat4 world = c->transform().localToWorld();
    const Vec3 centre(world * Vec4(c->center, 1.f));
    const Vec3 half = c->LocalHalfExtents();
    const Vec2 x(world[0].x, world[0].z), z(world[2].x, world[2].z);
    const float lx = glm::length(x), lz = glm::length(z);
    // A box with no length along a ground axis would divide by zero below.
    if (lx < 1e-6f || lz < 1e-6f) continue;
    boxes.push_back({Vec2(centre.x, centre.z), x / lx, z / lz, Vec2(half.x * lx, half.z * lz)});
  }
  return boxes;
}

bool Blocked(const std::vector<Box>& boxes, Vec2 p) {
  for (const Box& b : boxes) {
    const Vec2 d = p - b.centre;
    // Distance past the faces in the box's own axes, negative inside. With a half width of 2, a
    // point 2.5 out along the axis gives 0.5, under the clearance of 0.85, so it is blocked; at
    // 2.9 it is open.
    const Vec2 q(std::abs(glm::dot(d, b.axisX)) - b.half.x,
                 std::abs(glm::dot(d, b.axisZ)) - b.half.y);
    if (glm::length(glm::max(q, Vec2(0.f))) + std::min(std::max(q.x, q.y), 0.f) < kClearance)
      return true;
  }
  return false;
}

}  // namespace

struct PathPlanner::Grid {
  Rect area;
  std::vector<Box> boxes;  // what the cells were blocked by
  int w, h;
  std::vector<char> blocked;
  int Index(int x, int z) const { return z * w + x; }
  Vec2 Centre(int i) const {
    return Vec2(area.minX + (static_cast<float>(i % w) + 0.5f) * kCell,
                area.minZ + (static_cast<float>(i / w) + 0.5f) * kCell);
  }
  // Points outside the rectangle count as its nearest edge cell, so the index stays valid.
  int CellOf(Vec2 p) const {
    const int x = std::clamp(static_cast<int>((p.x - area.minX) / kCell), 0, w - 1);
    const int z = std::clamp(static_cast<int>((p.y - area.minZ) / kCell), 0, h - 1);
    return Index(x, z);
  }
  // A straight walk between two points crosses no blocked cell.
  bool Clear(Vec2 a, Vec2 b) const {
    // Samples lie at most half a cell apart; the added one keeps the division below from being by
    // zero when both points are the same.
    const int steps = static_cast<int>(glm::length(b - a) / (kCell * 0.5f)) + 1;
    for (int s = 0; s <= steps; ++s)
      if (blocked[CellOf(glm::mix(a, b, static_cast<float>(s) / static_cast<float>(steps)))])
        return false;
    return true;
  }
  // The open cell nearest to `p` (itself when open).
  int Open(Vec2 p) const {
    const int start = CellOf(p);
    if (!blocked[start]) return start;
    int best = -1;
    float bestD = 0.f;
    for (int i = 0; i < w * h; ++i)
      if (!blocked[i] && (best < 0 || glm::length(Centre(i) - p) < bestD)) {
        best = i;
        bestD = glm::length(Centre(i) - p);
      }
    return best;
  }
};

PathPlanner::PathPlanner(Scene& scene) : scene_(scene) {}
PathPlanner::~PathPlanner() = default;

std::vector<Vec3> PathPlanner::Find(const Rect& area, Vec3 from, Vec3 to) {
  std::vector<Box> boxes = Obstacles(scene_);
  if (!grid_ || grid_->area != area || grid_->boxes != boxes) {
    const int w = std::max(1, static_cast<int>((area.maxX - area.minX) / kCell));
    const int h = std::max(1, static_cast<int>((area.maxZ - area.minZ) / kCell));
    grid_ = std::make_unique<Grid>(Grid{area, std::move(boxes), w, h, {}});
    grid_->blocked.resize(static_cast<size_t>(w * h));
    for (int i = 0; i < w * h; ++i) grid_->blocked[i] = Blocked(grid_->boxes, grid_->Centre(i));
  }
  const Grid& grid = *grid_;
  const Vec2 a(from.x, from.z), b(to.x, to.z);
  if (grid.Clear(a, b)) return {to};
  const int start = grid.Open(a), goal = grid.Open(b);
  if (start < 0 || goal < 0) return {};

  // A* over the cells, eight ways, never cutting a blocked corner.
  std::vector<float> cost(grid.blocked.size(), 1e30f);
  std::vector<int> came(grid.blocked.size(), -1);
  using Entry = std::pair<float, int>;
  // Cheapest first. A cell can be queued again at a lower cost; its older entry then improves
  // nothing and is harmless.
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  cost[start] = 0.f;
  open.push({0.f, start});
  while (!open.empty()) {
    const auto [f, i] = open.top();
    open.pop();
    if (i == goal) break;
    const int x = i % grid.w, z = i / grid.w;
    for (int dz = -1; dz <= 1; ++dz)
      for (int dx = -1; dx <= 1; ++dx) {
        const int nx = x + dx, nz = z + dz;
        if ((dx == 0 && dz == 0) || nx < 0 || nz < 0 || nx >= grid.w || nz >= grid.h) continue;
        const int n = grid.Index(nx, nz);
        // A diagonal step needs both cells beside it open. For a straight step these two are the
        // target and the current cell, so the test adds nothing.
        if (grid.blocked[n] || grid.blocked[grid.Index(nx, z)] || grid.blocked[grid.Index(x, nz)])
          continue;
        const float step = (dx != 0 && dz != 0) ? 1.4142f : 1.f;
        if (cost[i] + step >= cost[n]) continue;
        cost[n] = cost[i] + step;
        came[n] = i;
        open.push({cost[n] + glm::length(grid.Centre(n) - grid.Centre(goal)) / kCell, n});
      }
  }
  // When both ends share a cell no step was recorded, yet there is a way.
  if (start != goal && came[goal] < 0) return {};
  std::vector<Vec2> cells;
  for (int i = goal; i != start; i = came[i]) cells.push_back(grid.Centre(i));
  std::reverse(cells.begin(), cells.end());
  cells.push_back(b);

  // Only the corners: from each kept point, the farthest cell a straight walk reaches.
  std::vector<Vec3> way;
  Vec2 at = a;
  size_t k = 0;
  while (k < cells.size()) {
    // Falls back to the very next cell when no straight walk is clear, as when he starts inside a
    // blocked cell, so the loop still moves on.
    size_t far = k;
    for (size_t j = cells.size(); j-- > k;)
      if (grid.Clear(at, cells[j])) {
        far = j;
        break;
      }
    at = cells[far];
    way.push_back(Vec3(at.x, to.y, at.y));
    k = far + 1;
  }
  return way;
}

}  // namespace nf
