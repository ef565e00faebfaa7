// The steering arithmetic both walkers share.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "game/characters/WalkerGuidance.h"
#include "game/core/Tag.h"

namespace characters::test {
namespace {

TEST(WalkerGuidanceTest, TheSwipeHeadingIsTheFlatUnitMoveOrNoneWhileTheFingerIsStill) {
  const nf::Vec3 from(2, 0, 3);
  // This move is about 0.007 long, too short to count, so there is no heading at all. That differs
  // from the zero heading below, which reports a move without a direction.
  EXPECT_FALSE(SwipeHeading(from, from + nf::Vec3(0.005f, 0, 0.005f)).has_value());
  // A climb over a step of the ground: a move, but no way across it.
  EXPECT_EQ(SwipeHeading(from, from + nf::Vec3(0, 0.5f, 0)), nf::Vec3(0.f));
  // Height is dropped before the length is taken: (3, -4) has length 5, giving 0.6 and -0.8.
  // Leaving the 7 in would shorten both.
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
  // Speed closes 8 * 0.1 = 0.8 of its gap to 6, reaching 4.8, and the step already uses that new
  // speed: 4.8 * 0.1 = 0.48.
  WalkAlong(body, nf::Vec3(0, 0, 1), speed, 6.f, 8.f, area, 0.1f);
  EXPECT_NEAR(speed, 4.8f, 1e-5f);
  EXPECT_NEAR(body.position().z, 0.48f, 1e-5f);
  for (int i = 0; i < 20; ++i)
    WalkAlong(body, nf::Vec3(0.6f, 0, 0.8f), speed, 6.f, 8.f, area, 0.1f);
  // Each axis is clamped by itself, so the walker ends in the corner. The edge does not reduce his
  // speed, which goes on easing up to 6.
  EXPECT_EQ(body.position(), nf::Vec3(1, 0, 2));
  EXPECT_EQ(speed, 6.f);
}

// A wall 4 wide and 2 deep about (0, 0, 5), turned `yaw` degrees; the walker walks half a
// second at 6 units a second from `from` along `heading`, in steps of 1/60 s.
struct WallCase {
  const char* what;
  float yaw;
  nf::Vec3 from, heading;
  nf::Vec3 expected;
};

TEST(WalkerGuidanceTest, AnObstacleStopsTheWalkOrLeavesTheStepAlongItsWall) {
  const float r = kWalkerRadius;
  // Unhindered, the walker covers 3 units. The wall's near face is at z = 4, or z = 3 once turned,
  // and he stops his own radius short of it. In the slantwise case x still gains its full 0.6 * 3
  // = 1.8, from -1.5 to 0.3.
  const WallCase cases[] = {
      {"head on: stops at the wall", 0, {0, 0, 1}, {0, 0, 1}, {0, 0, 4 - r}},
      {"slantwise: keeps the whole of the step along the wall",
       0,
       {-1.5f, 0, 3.2f},
       {0.6f, 0, 0.8f},
       {0.3f, 0, 3.44f}},
      {"alongside: as without the wall", 0, {2 + r + 0.1f, 0, 3}, {0, 0, 1}, {2 + r + 0.1f, 0, 6}},
      {"from inside: steps out", 0, {0, 0, 5}, {0, 0, -1}, {0, 0, 2}},
      {"turned a right angle: 2 wide along x", 90, {0, 0, 0}, {0, 0, 1}, {0, 0, 3 - r}},
  };
  for (const WallCase& c : cases) {
    SCOPED_TRACE(c.what);
    nf::Scene scene;
    nf::GameObject& wall = scene.CreateObject("wall");
    wall.tag = Tag::Obstacle;
    wall.transform().SetLocalPosition(nf::Vec3(0, 0, 5));
    wall.transform().SetLocalRotation(nf::EulerDegrees(0, c.yaw, 0));
    // No frame of the scene is run, so nothing but WalkAlong itself can hold the walker back.
    wall.AddComponent<nf::BoxCollider>(nf::Vec3(0, 1, 0), nf::Vec3(4, 3, 2)).SetTrigger(true);
    nf::Transform& body = scene.CreateObject("walker").transform();
    body.SetPosition(c.from);
    // Starting at full speed leaves out the easing, so the distances are exact multiples of 0.1 a
    // step.
    float speed = 6.f;
    for (int i = 0; i < 30; ++i)
      WalkAlong(body, c.heading, speed, 6.f, 8.f, {-50, 50, -50, 50}, 1.f / 60.f);
    // The tolerance is just over one step of 0.1, since a walker may stop up to a step before the
    // wall.
    EXPECT_NEAR(body.position().x, c.expected.x, 0.11f);
    EXPECT_NEAR(body.position().z, c.expected.z, 0.11f);
  }
}

TEST(WalkerGuidanceTest, FacingTurnsTowardsTheWalkEvenFromStraightBehind) {
  nf::Scene scene;
  nf::Transform& facing = scene.CreateObject("animator").transform();
  const nf::Vec3 back(0, 0, -1);
  // The facing starts along +z, exactly opposite to the walk, where a plain blend of the two
  // directions has no side to turn to. One frame must already bring it off that line.
  FaceWalk(facing, back, 15.f, 1.f / 60.f);
  EXPECT_GT(std::abs(facing.forward().x), 0.01f);  // no longer on the line
  for (int i = 0; i < 60; ++i) FaceWalk(facing, back, 15.f, 1.f / 60.f);
  EXPECT_GT(glm::dot(facing.forward(), back), 0.999f);
  EXPECT_NEAR(facing.forward().y, 0.f, 1e-6f);
}

}  // namespace
}  // namespace characters::test
