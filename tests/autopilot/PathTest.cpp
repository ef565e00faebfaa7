// The autopilot's way round the buildings of the built scene: across the farm's barn, and from
// one end of a row of bought stalls to the other, the way keeps the walker's girth clear of every
// wall, and a way in the open is one straight walk; a planner that keeps its grid sees a wall go.
#include <gtest/gtest.h>

#include <cmath>

#include "app/autopilot/Path.h"
#include "engine/physics/Collider.h"
#include "game/characters/Player.h"
#include "game/core/Tag.h"
#include "game/store/PlayerStore.h"
#include "tests/support/BuiltScene.h"
#include "tests/support/SoundGameFixture.h"

namespace autopilot::test {
namespace {

using nf::test::kBarn, nf::test::kBarnHalfX, nf::test::kBarnHalfZ, nf::test::kFeet;

class PathTest : public nf::test::SoundGameFixture {
 protected:
  PathTest() : SoundGameFixture({}) {}

  void Launch() {
    scene = nf::test::BuiltSceneAfterTutorial();
    Run(1);
  }
  // Every point along the way, a tenth of a unit apart, from `from`.
  template <typename Check>
  void AlongTheWay(nf::Vec3 from, const std::vector<nf::Vec3>& way, Check check) {
    nf::Vec3 at = from;
    for (const nf::Vec3& corner : way) {
      const int steps = static_cast<int>(glm::length(corner - at) / 0.1f) + 1;
      for (int s = 0; s <= steps; ++s) check(glm::mix(at, corner, float(s) / float(steps)));
      at = corner;
    }
  }
};

TEST_F(PathTest, TheWayAcrossTheFarmGoesRoundTheBarnAndTheOpenWayIsStraight) {
  Launch();
  const nf::Rect farm{Player::kMinX, Player::kMaxX, Player::kMinZ, Player::kMaxZ};
  const nf::Vec3 north = kBarn + nf::Vec3(0, 0, kBarnHalfZ + 2),
                 south = kBarn - nf::Vec3(0, 0, kBarnHalfZ + 2);
  nf::PathPlanner paths(*scene);
  const auto way = paths.Find(farm, north, south);
  ASSERT_GE(way.size(), 2u);  // at least one corner before the end
  EXPECT_EQ(way.back(), south);
  AlongTheWay(north, way, [&](nf::Vec3 p) {
    const bool inside = std::abs(p.x - kBarn.x) < kBarnHalfX + kFeet &&
                        std::abs(p.z - kBarn.z) < kBarnHalfZ + kFeet;
    EXPECT_FALSE(inside) << p.x << " " << p.z;
  });
  const nf::Vec3 open(-125, 0, -100);
  EXPECT_EQ(paths.Find(farm, open, open + nf::Vec3(5, 0, 5)).size(), 1u);
  // The planner keeps its grid between plans; with the barn's walls gone, the way is straight.
  for (nf::Collider* c : scene->FindObjectsOfType<nf::Collider>())
    if (c->gameObject().CompareTag(Tag::Obstacle) &&
        glm::distance(c->transform().position(), kBarn) < 2 * kBarnHalfX)
      c->gameObject().SetActive(false);
  EXPECT_EQ(paths.Find(farm, north, south).size(), 1u);
}

TEST_F(PathTest, TheWayAlongTheStreetKeepsOutOfTheBoughtStalls) {
  nf::test::SaveFrontRowBought();
  Launch();
  ASSERT_TRUE(Press("ListButton[3]"));
  RunSeconds(1.f);
  const nf::Vec3 first = Object("TheStore[0]").transform().position();
  const nf::Vec3 last = Object("TheStore[4]").transform().position();
  // Behind the counters, from the first stall's back to the last one's.
  const nf::Vec3 from = first + nf::Vec3(0, 0, 0.2f), to = last + nf::Vec3(0, 0, 0.2f);
  const nf::Rect street{PlayerStore::kMinX, PlayerStore::kMaxX, PlayerStore::kMinZ,
                        PlayerStore::kMaxZ};
  const auto way = nf::PathPlanner(*scene).Find(street, from, to);
  ASSERT_FALSE(way.empty());
  constexpr float kHalfWidth = 2.8f * 1.15f / 2, kFront = 0.925f * 1.15f, kBack = 1.15f * 1.15f;
  int inside = 0;
  AlongTheWay(from, way, [&](nf::Vec3 p) {
    for (int i = 1; i < 4; ++i) {
      const nf::Vec3 d = p - Object("TheStore[" + std::to_string(i) + "]").transform().position();
      if (std::abs(d.x) < kHalfWidth && d.z > -kFront && d.z < kBack) ++inside;
    }
  });
  EXPECT_EQ(inside, 0);
}

}  // namespace
}  // namespace autopilot::test
