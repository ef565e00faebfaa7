// The steering arithmetic both walkers share.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Scene.h"
#include "game/characters/WalkerGuidance.h"

namespace characters::test {
namespace {

TEST(WalkerGuidanceTest, TheSwipeHeadingIsTheFlatUnitMoveOrNoneWhileTheFingerIsStill) {
  const nf::Vec3 from(2, 0, 3);
  EXPECT_FALSE(SwipeHeading(from, from + nf::Vec3(0.005f, 0, 0.005f)).has_value());
  // A climb over a step of the ground: a move, but no way across it.
  EXPECT_EQ(SwipeHeading(from, from + nf::Vec3(0, 0.5f, 0)), nf::Vec3(0.f));
  const auto heading = SwipeHeading(from, from + nf::Vec3(3, 7, -4));
  ASSERT_TRUE(heading.has_value());
  EXPECT_NEAR(heading->x, 0.6f, 1e-6f);
  EXPECT_EQ(heading->y, 0.f);
  EXPECT_NEAR(heading->z, -0.8f, 1e-6f);
}

TEST(WalkerGuidanceTest, AWalkEasesIntoSpeedAndStopsAtTheAreasEdge) {
  nf::Scene scene;
  nf::Transform& body = scene.CreateObject("walker").transform();
  const WalkArea area{-1, 1, -2, 2};
  float speed = 0.f;
  WalkAlong(body, nf::Vec3(0, 0, 1), speed, 6.f, 8.f, area, 0.1f);
  EXPECT_NEAR(speed, 4.8f, 1e-5f);
  EXPECT_NEAR(body.position().z, 0.48f, 1e-5f);
  for (int i = 0; i < 20; ++i)
    WalkAlong(body, nf::Vec3(0.6f, 0, 0.8f), speed, 6.f, 8.f, area, 0.1f);
  EXPECT_EQ(body.position(), nf::Vec3(1, 0, 2));
  EXPECT_EQ(speed, 6.f);
}

TEST(WalkerGuidanceTest, FacingTurnsTowardsTheWalkEvenFromStraightBehind) {
  nf::Scene scene;
  nf::Transform& facing = scene.CreateObject("animator").transform();
  const nf::Vec3 back(0, 0, -1);
  FaceWalk(facing, back, 15.f, 1.f / 60.f);
  EXPECT_GT(std::abs(facing.forward().x), 0.01f);  // no longer on the line
  for (int i = 0; i < 60; ++i) FaceWalk(facing, back, 15.f, 1.f / 60.f);
  EXPECT_GT(glm::dot(facing.forward(), back), 0.999f);
  EXPECT_NEAR(facing.forward().y, 0.f, 1e-6f);
}

}  // namespace
}  // namespace characters::test
