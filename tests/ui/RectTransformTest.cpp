#include <gtest/gtest.h>

#include "tests/ui/UiFixture.h"

namespace nf::test {
namespace {

using RectTransformTest = UiFixture;

void ExpectRect(const GameObject& obj, int w, int h, Vec2 topLeft, Vec2 bottomRight) {
  const auto c = obj.GetComponent<RectTransform>()->WindowCorners(w, h);
  EXPECT_NEAR(c[1].x, topLeft.x, 1e-3f);
  EXPECT_NEAR(c[1].y, topLeft.y, 1e-3f);
  EXPECT_NEAR(c[3].x, bottomRight.x, 1e-3f);
  EXPECT_NEAR(c[3].y, bottomRight.y, 1e-3f);
}

TEST_F(RectTransformTest, AnchorsAndPivotPlaceTheRectAndTheCanvasScalesToTheWindow) {
  // Top-right corner, 10 in and 20 down, 100 x 50: canvas x 160..260, y 410..460.
  GameObject& badge = Widget("badge", nullptr, {100, 50});
  RectTransform& rt = *badge.GetComponent<RectTransform>();
  rt.SetAnchors({1, 1}, {1, 1});
  rt.SetPivot({1, 1});
  rt.SetAnchoredPosition({-10, -20});

  struct Case {
    int w, h;
    Vec2 topLeft, bottomRight;
  };
  for (const Case& c : {
           Case{540, 960, {430, 20}, {530, 70}},      // reference size
           Case{1080, 1920, {860, 40}, {1060, 140}},  // twice as large
           Case{1000, 960, {660, 20}, {760, 70}},     // wide: centred, bars at the sides
           Case{540, 1200, {430, 140}, {530, 190}},   // tall: centred, bars above and below
       }) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
    ExpectRect(badge, c.w, c.h, c.topLeft, c.bottomRight);
  }
}

TEST_F(RectTransformTest, StretchedParentsAndTheirScaleCarryDownTheChain) {
  GameObject& panel = Widget("panel", nullptr, {0, 0});
  RectTransform& prt = *panel.GetComponent<RectTransform>();
  prt.Stretch();
  prt.SetSizeDelta({-40, -40});  // 20 margin all round: 500 x 920
  GameObject& corner = Widget("corner", &panel.transform(), {50, 50});
  RectTransform& crt = *corner.GetComponent<RectTransform>();
  crt.SetAnchors({0, 0}, {0, 0});
  crt.SetPivot({0, 0});
  crt.SetAnchoredPosition({5, 5});
  EXPECT_EQ(prt.size(), Vec2(500, 920));
  ExpectRect(corner, 1080, 1920, {2 * 25.f, 2 * 885.f}, {2 * 75.f, 2 * 935.f});

  // A popup at half scale shrinks towards its pivot, children and all.
  panel.transform().SetLocalScale(Vec3(0.5f));
  ExpectRect(corner, 540, 960, {270 - 122.5f, 480 + 202.5f}, {270 - 97.5f, 480 + 227.5f});
}

TEST_F(RectTransformTest, ResizingKeepsAnchoredPositionsBelow) {
  GameObject& panel = Widget("panel", nullptr, {200, 200});
  GameObject& title = Widget("title", &panel.transform(), {100, 20});
  RectTransform& trt = *title.GetComponent<RectTransform>();
  trt.SetAnchors({0.5f, 1}, {0.5f, 1});
  trt.SetPivot({0.5f, 1});
  trt.SetAnchoredPosition({0, -10});

  panel.GetComponent<RectTransform>()->SetSizeDelta({200, 400});
  EXPECT_EQ(trt.anchoredPosition(), Vec2(0, -10));
  EXPECT_FLOAT_EQ(title.transform().localPosition().y, 190.f);  // still 10 below the new top

  // Moving the pivot keeps the anchored position, so the rect moves around it.
  trt.SetPivot({0.5f, 0});
  EXPECT_EQ(trt.anchoredPosition(), Vec2(0, -10));
  EXPECT_FLOAT_EQ(trt.rect().min.y, 0.f);
}

}  // namespace
}  // namespace nf::test
