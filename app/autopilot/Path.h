#pragma once
// The way round the buildings: the barns, factories and stall counters stand in a walker's way
// (boxes tagged "Obstacle"), so a walk is planned on a grid over the walker's rectangle, its
// cells blocked where an obstacle, widened by the walker's girth, covers them; A* finds the
// cells, and the way keeps only the corners a straight walk cannot skip. The grid is kept from
// one plan to the next while the obstacles and the rectangle stay as they were.
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Scene.h"

namespace nf {

struct Rect {
  float minX, maxX, minZ, maxZ;
  bool operator==(const Rect&) const = default;
};

class PathPlanner {
 public:
  explicit PathPlanner(Scene& scene);
  ~PathPlanner();

  // Corners from `from` to `to` (the last is `to` itself); empty when no way is found, and a
  // straight walk is the best there is.
  std::vector<Vec3> Find(const Rect& area, Vec3 from, Vec3 to);

 private:
  struct Grid;
  Scene& scene_;
  std::unique_ptr<Grid> grid_;
};

}  // namespace nf
