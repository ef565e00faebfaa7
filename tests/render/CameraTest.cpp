/*
 * Checks an orthographic camera's mapping from world to pixels, the inverse mapping, and the
 * choice of main camera. The fixture builds a scene with one camera, which the tests pose through
 * its transform. Points are projected to pixels with a depth, and rays cast through pixels must
 * project back onto them.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"

namespace nf {
namespace {

const Vec2 kScreen(540.f, 960.f);

// Members initialise in declaration order, so the scene must come before the object and camera
// created in it.
struct CameraFixture : ::testing::Test {
  Scene scene;
  GameObject& object = scene.CreateObject("Main Camera");
  Camera& camera = object.AddComponent<Camera>();
};

TEST_F(CameraFixture, MapsTheViewBoxOntoThePixelsTopLeftFirst) {
  camera.orthographicSize = 5.f;
  // The size is half the view's height, so half the width is 5 * 540 / 960 = 2.8125.
  const float halfWidth = 5.f * 540.f / 960.f;
  struct Case {
    Vec3 world, screen;
  };
  const Case cases[] = {
      {{0.f, 0.f, 10.f}, {270.f, 480.f, 10.f}},
      {{-halfWidth, 5.f, 3.f}, {0.f, 0.f, 3.f}},
      {{halfWidth, -5.f, 3.f}, {540.f, 960.f, 3.f}},
      {{halfWidth / 2.f, 0.f, -1.f}, {405.f, 480.f, -1.f}},
  };
  for (const Case& c : cases) {
    const Vec3 p = camera.WorldToScreenPoint(c.world, kScreen);
    EXPECT_NEAR(p.x, c.screen.x, 1e-3f);
    EXPECT_NEAR(p.y, c.screen.y, 1e-3f);
    EXPECT_NEAR(p.z, c.screen.z, 1e-4f);
  }
}

TEST_F(CameraFixture, ARayThroughAPixelLandsBackOnThatPixel) {
  // The turned parent makes the camera's local and world poses differ, so using the local one
  // would fail.
  GameObject& rig = scene.CreateObject("rig");
  rig.transform().SetLocalPosition({3.f, 1.f, 0.f});
  rig.transform().SetLocalRotation(EulerDegrees(0.f, 30.f, 0.f));
  object.transform().SetParent(&rig.transform(), false);
  object.transform().SetLocalPosition({0.f, 12.f, -12.f});
  object.transform().SetLocalRotation(EulerDegrees(45.f, 0.f, 0.f));
  camera.orthographicSize = 7.f;
  camera.nearClipPlane = 0.5f;
  for (const Vec2 pixel :
       {Vec2(0.f, 0.f), Vec2(270.f, 480.f), Vec2(12.5f, 900.f), Vec2(539.f, 1.f)}) {
    const Ray ray = camera.ScreenPointToRay(pixel, kScreen);
    EXPECT_NEAR(glm::dot(ray.direction, object.transform().forward()), 1.f, 1e-5f);
    for (const float distance : {0.f, 20.f}) {
      const Vec3 p = camera.WorldToScreenPoint(ray.GetPoint(distance), kScreen);
      EXPECT_NEAR(p.x, pixel.x, 1e-2f);
      EXPECT_NEAR(p.y, pixel.y, 1e-2f);
      EXPECT_NEAR(p.z, camera.nearClipPlane + distance, 1e-3f) << "starts on the near plane";
    }
  }
}

TEST_F(CameraFixture, MainIsTheActiveCameraTaggedMainCameraElseTheFirstActive) {
  GameObject& other = scene.CreateObject("other");
  Camera& second = other.AddComponent<Camera>();
  EXPECT_EQ(Camera::Main(scene), &camera);
  other.tag = "MainCamera";
  EXPECT_EQ(Camera::Main(scene), &second);
  other.SetActive(false);
  EXPECT_EQ(Camera::Main(scene), &camera);
  // A disabled component is passed over like an inactive object, which leaves no candidate.
  camera.SetEnabled(false);
  EXPECT_EQ(Camera::Main(scene), nullptr);
}

}  // namespace
}  // namespace nf
