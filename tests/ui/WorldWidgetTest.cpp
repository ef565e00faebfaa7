#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/ui/TextMesh.h"
#include "tests/ui/UiFixture.h"

namespace nf::test {
namespace {

using WorldWidgetTest = UiFixture;

TEST_F(WorldWidgetTest, TextMeshFacesTheCameraAtItsPosition) {
  GameObject& sign = scene.CreateObject("capacityLvText");
  sign.transform().SetLocalPosition({1, 2, 3});
  TextMesh& text = sign.AddComponent<TextMesh>();
  text.text = "35/100";
  text.lineHeight = 0.5f;
  const Quat camera = EulerDegrees(35, 45, 0);
  ui.SetCamera(camera);
  Build();

  ASSERT_EQ(lists.world.vertices.size(), 6u);
  EXPECT_TRUE(lists.screen.vertices.empty());
  const Vec3 forward = camera * Vec3(0, 0, 1);
  const Vec3 up = camera * Vec3(0, 1, 0);
  Vec3 centre(0.f);
  float lowest = 1e9f, highest = -1e9f;
  for (const DrawVertex& v : lists.world.vertices) {
    const Vec3 p(v.x, v.y, v.z);
    centre += p / 6.f;
    lowest = std::min(lowest, glm::dot(p, up));
    highest = std::max(highest, glm::dot(p, up));
  }
  // Facing the camera, a block's height nearer to it than the sign stands, so an upright board
  // under it cannot cut into it; an orthographic view shows it at the same place.
  for (const DrawVertex& v : lists.world.vertices)
    EXPECT_NEAR(glm::dot(Vec3(v.x, v.y, v.z) - centre, forward), 0.f, 1e-4f);
  const Vec3 along = centre - Vec3(1, 2, 3);
  EXPECT_NEAR(glm::dot(along, forward), -(highest - lowest), 0.2f);
  EXPECT_NEAR(glm::length(along - forward * glm::dot(along, forward)), 0.f, 0.05f);
  EXPECT_NEAR(highest - lowest, 0.5f, 0.15f);  // about one line high

  sign.SetActive(false);
  Build();
  EXPECT_TRUE(lists.world.vertices.empty());
}

TEST_F(WorldWidgetTest, TextMeshIsDrawnAtScreenPixelsShrinksToItsBoxAndStaysReadable) {
  TextMesh& text = scene.CreateObject("name").AddComponent<TextMesh>();
  text.text = "もやし";
  const auto textureHeight = [&] {
    Build();
    return renderer.textures.empty() ? 0 : renderer.textures.rbegin()->second.height;
  };
  // A view 10 units high on 960 pixels: 96 pixels a unit.
  ui.SetCamera(Quat(1, 0, 0, 0), 5.f);
  text.lineHeight = 0.5f;
  const int atWindow = textureHeight();
  EXPECT_GE(atWindow, 48);
  EXPECT_TRUE(text.fits());
  EXPECT_NEAR(text.screenLineHeight(), 48.f, 0.5f);

  // A board of one unit by half a unit holds three characters only at a smaller size.
  text.lineHeight = 0.6f;
  text.box = {1.f, 0.5f};
  Build();
  EXPECT_TRUE(text.fits());
  EXPECT_LE(text.screenLineHeight(), 96.f / 3.f + 1.f);

  // Far away (a view 100 units high), a tenth of a line stays as large as a phone can read,
  // overflowing its board: a layout fault the text reports.
  ui.SetCamera(Quat(1, 0, 0, 0), 50.f);
  text.lineHeight = 0.1f;
  text.box = {0.3f, 0.1f};
  Build();
  EXPECT_NEAR(text.screenLineHeight(), kReadableTextSize, 0.5f);
  EXPECT_FALSE(text.fits());
}

// A view 10 units high from the origin along +z: the sign at x 2 shows, the one at x 40 does not
// (it still fits its text, so what it would show is known), nor one behind the camera.
TEST_F(WorldWidgetTest, OnlyWorldWidgetsInTheCamerasViewAreDrawn) {
  GameObject& eye = scene.CreateObject("Main Camera");
  eye.tag = "MainCamera";
  eye.AddComponent<Camera>().orthographicSize = 5.f;
  ui.SetCamera(Quat(1, 0, 0, 0), 5.f);
  const auto sign = [&](Vec3 at) -> TextMesh& {
    GameObject& o = scene.CreateObject("sign");
    o.transform().SetLocalPosition(at);
    TextMesh& text = o.AddComponent<TextMesh>();
    text.text = "もやし";
    text.box = {0.4f, 0.5f};
    return text;
  };
  TextMesh& near = sign({2, 0, 10});
  TextMesh& far = sign({40, 0, 10});
  sign({0, 0, -20});
  GameObject& ring = scene.CreateObject("ring");
  ring.transform().SetLocalPosition({0, -40, 10});
  Sprite& picture = ring.AddComponent<Sprite>();
  picture.spriteName = "ring";
  picture.rectTransform().SetSizeDelta({2, 2});
  Build();
  ASSERT_EQ(lists.world.vertices.size(), 6u);
  ASSERT_EQ(lists.world.batches.size(), 1u);
  EXPECT_EQ(lists.world.batches[0].count, 6u);
  for (const DrawVertex& v : lists.world.vertices) EXPECT_LT(std::abs(v.x - 2.f), 2.f);
  EXPECT_GT(near.screenLineHeight(), 0.f);
  EXPECT_NEAR(far.screenLineHeight(), near.screenLineHeight(), 1e-4f);
  EXPECT_EQ(far.fits(), near.fits());

  eye.transform().SetLocalPosition({38, 0, 0});
  Build();
  ASSERT_EQ(lists.world.vertices.size(), 6u);
  for (const DrawVertex& v : lists.world.vertices) EXPECT_LT(std::abs(v.x - 40.f), 2.f);
}

TEST_F(WorldWidgetTest, SpritesOutsideACanvasLieInTheirObjectsPlane) {
  // A ground ring under a locked field: the object lies flat, the sprite is 2 x 2 world units.
  GameObject& field = scene.CreateObject("circleFill");
  field.transform().SetLocalPosition({5, 0, 5});
  field.transform().SetLocalRotation(EulerDegrees(90, 0, 0));
  Sprite& ring = field.AddComponent<Sprite>();
  ring.spriteName = "ring";
  ring.rectTransform().SetSizeDelta({2, 2});
  ring.arcDegrees = 180.f;
  Build();

  ASSERT_FALSE(lists.world.vertices.empty());
  EXPECT_TRUE(lists.screen.vertices.empty());
  for (const DrawVertex& v : lists.world.vertices) {
    EXPECT_NEAR(v.y, 0.f, 1e-4f);
    EXPECT_LE(std::abs(v.x - 5.f), 1.f + 1e-4f);
    EXPECT_GE(v.x, 5.f - 1e-4f);  // half a ring, clockwise from the top: the +x side
  }
}

}  // namespace
}  // namespace nf::test
