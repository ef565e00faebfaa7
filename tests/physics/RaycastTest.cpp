#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Camera.h"
#include "tests/physics/PhysicsFixture.h"

namespace nf {
namespace {

void ExpectNear(const Vec3& actual, const Vec3& expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

class RaycastAlongZ : public PhysicsFixture {
 protected:
  void SetUp() override {
    // Made far to near, so only sorting puts the hits in order.
    Box("far", Vec3(0, 0, 20), Vec3(2.f)).transform().SetLocalRotation(EulerDegrees(0, 30, 0));
    Sphere("middle", Vec3(0, 0, 10), 1.f);
    Box("near", Vec3(0, 0, 5));
    Box("aside", Vec3(3, 0, 10));
  }
  Ray along{Vec3(0.f), Vec3(0, 0, 1)};
};

TEST_F(RaycastAlongZ, HitsEveryVolumeNearestFirstWithPointsAndNormals) {
  const auto hits = world.RaycastAll(along);
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].collider->gameObject().name, "near");
  EXPECT_NEAR(hits[0].distance, 4.5f, 1e-4f);
  ExpectNear(hits[0].point, Vec3(0, 0, 4.5f), "box face");
  ExpectNear(hits[0].normal, Vec3(0, 0, -1), "box face");

  EXPECT_EQ(hits[1].collider->gameObject().name, "middle");
  ExpectNear(hits[1].point, Vec3(0, 0, 9), "sphere");
  ExpectNear(hits[1].normal, Vec3(0, 0, -1), "sphere");

  // The turned box's near face lies where its rotated -z normal is one unit from the centre.
  const float s = std::sin(glm::radians(30.f)), c = std::cos(glm::radians(30.f));
  EXPECT_EQ(hits[2].collider->gameObject().name, "far");
  EXPECT_NEAR(hits[2].distance, 20.f - 1.f / c, 1e-4f);
  ExpectNear(hits[2].normal, Vec3(-s, 0, -c), "turned box");
}

TEST_F(RaycastAlongZ, MaxDistanceAndFirstHit) {
  EXPECT_EQ(world.RaycastAll(along, 9.5f).size(), 2u);
  EXPECT_EQ(world.RaycastAll(along, 4.4f).size(), 0u);
  const auto first = world.Raycast(along);
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(first->collider->gameObject().name, "near");
  EXPECT_FALSE(world.Raycast(Ray{Vec3(0.f), Vec3(0, 0, -1)}).has_value());
}

TEST_F(RaycastAlongZ, AVolumeHoldingTheOriginIsNotHit) {
  const auto hits = world.RaycastAll(Ray{Vec3(0, 0, 5), Vec3(0, 0, 1)});
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].collider->gameObject().name, "middle");
  EXPECT_EQ(world.RaycastAll(Ray{Vec3(0, 0, 10), Vec3(0, 0, 1)}).size(), 1u);
}

TEST_F(PhysicsFixture, CameraRayThroughTheScreenMeetsTheGroundWhereExpected) {
  Box("ground", Vec3(0, -0.5f, 0), Vec3(100, 1, 100), "Ground");
  // Looking down at 45 degrees, from 10 up and 10 back: the view's centre is the origin.
  auto& camObj = scene.CreateObject("camera");
  camObj.transform().SetLocalPosition(Vec3(0, 10, -10));
  camObj.transform().SetLocalRotation(EulerDegrees(45, 0, 0));
  auto& camera = camObj.AddComponent<Camera>();
  camera.orthographicSize = 5.f;
  const Vec2 screen(540, 960);
  // Half the view is 5 high and 5 × 540/960 wide; on the ground the height stretches by √2.
  const float halfWidth = 5.f * 540.f / 960.f;
  const float depth = 5.f * std::sqrt(2.f);
  struct Case {
    const char* what;
    Vec2 point;
    Vec3 ground;
  };
  const Case cases[] = {
      {"centre", {270, 480}, {0, 0, 0}},
      // Window pixels: origin at the top-left, y down.
      {"bottom left", {0, 960}, {-halfWidth, 0, -depth}},
      {"top right", {540, 0}, {halfWidth, 0, depth}},
      {"top left", {0, 0}, {-halfWidth, 0, depth}},
  };
  for (const Case& c : cases) {
    const Ray ray = camera.ScreenPointToRay(c.point, screen);
    ExpectNear(ray.direction, glm::normalize(Vec3(0, -1, 1)), c.what);
    const auto hit = world.Raycast(ray);
    ASSERT_TRUE(hit.has_value()) << c.what;
    EXPECT_EQ(hit->collider->gameObject().tag, "Ground") << c.what;
    ExpectNear(hit->point, c.ground, c.what);
    ExpectNear(hit->normal, Vec3(0, 1, 0), c.what);
  }
}

}  // namespace
}  // namespace nf
