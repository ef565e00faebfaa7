// Ways round buildings: never through one, round the near side, straight when nothing is in the
// way, and followed corner by corner by a walker.
#include <gtest/gtest.h>

#include <vector>

#include "game/core/WalkRoute.h"

namespace {

using nf::Vec3;

// A barn 4 wide and 6 deep at the origin, and a factory west of it with a gap of 4 between.
const Footprint kBarn{-2.f, 2.f, -3.f, 3.f};
const Footprint kFactory{-10.f, -6.f, -2.f, 2.f};
constexpr float kClearance = 1.f;

// Inside by more than rounding: walking along a wall is not walking through it.
bool InsideWalls(const Footprint& f, Vec3 p) {
  constexpr float e = 1e-3f;
  return p.x > f.minX + e && p.x < f.maxX - e && p.z > f.minZ + e && p.z < f.maxZ - e;
}

// Whether walking the plan from `from` ever steps inside a building.
bool WalksThrough(Vec3 from, const std::vector<Vec3>& plan, std::initializer_list<Footprint> in) {
  Vec3 at = from;
  for (const Vec3& next : plan) {
    for (int i = 0; i <= 200; ++i) {
      const Vec3 p = glm::mix(at, next, static_cast<float>(i) / 200.f);
      for (const Footprint& f : in)
        if (InsideWalls(f, p)) return true;
    }
    at = next;
  }
  return false;
}

float Length(Vec3 from, const std::vector<Vec3>& plan) {
  float length = 0.f;
  for (const Vec3& next : plan) {
    length += glm::distance(from, next);
    from = next;
  }
  return length;
}

TEST(WalkRoute, GoesStraightWhenNothingIsInTheWay) {
  const WalkRoute route({kBarn}, kClearance);
  const struct {
    Vec3 from, to;
  } cases[] = {
      {{-5, 0, 5}, {5, 0, 5}},      // along the barn's back, clear of it
      {{3, 0, -5}, {3, 0, 5}},      // past its east wall
      {{0, 0, -8}, {0, 0, -3.2f}},  // up to a drop point under its eaves
      {{0, 0, -8}, {0, 0, -2.f}},   // a target inside the barn itself: nothing to go round
  };
  for (const auto& c : cases) {
    const std::vector<Vec3> plan = route.Plan(c.from, c.to);
    ASSERT_EQ(plan.size(), 1u);
    EXPECT_EQ(plan[0], c.to);
  }
}

TEST(WalkRoute, GoesRoundTheNearSideOfABuildingInTheWay) {
  const WalkRoute route({kBarn}, kClearance);
  // Across the barn, a little north of its middle: round the north wall is shorter.
  const Vec3 from(-6, 0, 1), to(6, 0, 1);
  const std::vector<Vec3> plan = route.Plan(from, to);
  ASSERT_EQ(plan.size(), 3u);
  EXPECT_EQ(plan.back(), to);
  EXPECT_FALSE(WalksThrough(from, plan, {kBarn}));
  for (size_t i = 0; i + 1 < plan.size(); ++i) EXPECT_FLOAT_EQ(plan[i].z, kBarn.maxZ + kClearance);
  // The way round is no longer than round the corners at the clearance.
  EXPECT_NEAR(Length(from, plan),
              glm::distance(from, Vec3(-3, 0, 4)) + 6.f + glm::distance(Vec3(3, 0, 4), to), 1e-4f);
}

TEST(WalkRoute, NeverWalksThroughABuilding) {
  const WalkRoute route({kBarn, kFactory}, kClearance);
  // Ends on a grid round both buildings, every pair of them.
  std::vector<Vec3> ends;
  for (float x = -14.f; x <= 6.f; x += 2.5f)
    for (float z = -7.f; z <= 7.f; z += 2.5f) {
      const Vec3 p(x, 0, z);
      if (!InsideWalls(kBarn, p) && !InsideWalls(kFactory, p)) ends.push_back(p);
    }
  int detours = 0;
  for (const Vec3& from : ends)
    for (const Vec3& to : ends) {
      const std::vector<Vec3> plan = route.Plan(from, to);
      ASSERT_FALSE(plan.empty());
      EXPECT_EQ(plan.back(), to);
      EXPECT_FALSE(WalksThrough(from, plan, {kBarn, kFactory}))
          << from.x << "," << from.z << " -> " << to.x << "," << to.z;
      detours += plan.size() > 1 ? 1 : 0;
    }
  EXPECT_GT(detours, 0);
}

TEST(RouteFollower, HeadsForEachCornerInTurnAndPlansAgainForANewTarget) {
  const WalkRoute route({kBarn}, kClearance);
  RouteFollower follower;
  Vec3 at(-6, 0, 1);
  const Vec3 to(6, 0, 1);
  std::vector<Vec3> visited;
  // A walker that steps 0.1 a frame toward whatever it is told.
  for (int frame = 0; frame < 400 && glm::distance(at, to) > 0.05f; ++frame) {
    const Vec3 next = follower.Toward(route, at, to);
    if (visited.empty() || visited.back() != next) visited.push_back(next);
    const Vec3 d = next - at;
    at += glm::length(d) > 0.1f ? glm::normalize(d) * 0.1f : d;
    ASSERT_FALSE(InsideWalls(kBarn, at));
  }
  EXPECT_LT(glm::distance(at, to), 0.05f);
  ASSERT_EQ(visited.size(), 3u);
  EXPECT_EQ(visited.back(), to);
  // Sent back the way it came, it goes round again rather than through.
  const Vec3 back(-6, 0, 1);
  EXPECT_NE(follower.Toward(route, at, back), back);
  // Without buildings the target is the way.
  EXPECT_EQ(RouteFollower().Toward(WalkRoute(), at, back), back);
}

}  // namespace
