/*
 * Checks what sprites show by counting and sampling drawn pixels. The fixture's scene is built
 * into draw lists, those are rasterised onto opaque black at the window's 540 by 960, and the
 * tests compare shares of covered pixels or single points. Covered and CoveredAt rebuild the lists
 * on every call, so a property changed on a widget takes effect at the next one. The library test
 * also reads painted pictures directly and captures the log.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/ui/SpriteLibrary.h"
#include "tests/ui/SoftRasteriser.h"
#include "tests/ui/UiFixture.h"

namespace nf::test {
namespace {

class SpriteTest : public UiFixture {
 protected:
  int Covered() {
    Build();
    SoftRasteriser image(540, 960, {0, 0, 0, 1});
    image.Draw(lists.screen, renderer);
    return image.CountCovered();
  }
  // Samples the pixel p falls in, dropping the fraction; p must lie inside the window. On black
  // the sum of the channels equals the difference CountCovered measures, so both share the 0.3
  // threshold.
  bool CoveredAt(Vec2 p) {
    Build();
    SoftRasteriser image(540, 960, {0, 0, 0, 1});
    image.Draw(lists.screen, renderer);
    const Color c = image.At(static_cast<int>(p.x), static_cast<int>(p.y));
    return c.r + c.g + c.b > 0.3f;
  }
};

TEST_F(SpriteTest, ArcShowsThatShareOfTheRing) {
  Sprite& ring = SpriteWidget("circleFill", nullptr, {256, 256});
  ring.spriteName = "ring";
  const float full = static_cast<float>(Covered());
  // With a full ring of over 10000 pixels, the 0.01 tolerance below is worth more than 100 pixels,
  // which leaves room for pixels on the cut edges.
  ASSERT_GT(full, 10000.f);
  for (float degrees : {270.f, 180.f, 90.f, 45.f, 0.f}) {
    SCOPED_TRACE(degrees);
    ring.arcDegrees = degrees;
    EXPECT_NEAR(static_cast<float>(Covered()) / full, degrees / 360.f, 0.01f);
  }
  // Clockwise from the top: a quarter is the upper right part of the ring.
  ring.arcDegrees = 90.f;
  const Vec2 c(270, 480);
  EXPECT_TRUE(CoveredAt(c + Vec2(80, -80)));
  EXPECT_FALSE(CoveredAt(c + Vec2(-80, -80)));
  EXPECT_FALSE(CoveredAt(c + Vec2(80, 80)));
}

TEST_F(SpriteTest, FillAmountAndCutoffShowTheirPart) {
  Sprite& bar = SpriteWidget("fillSprite", nullptr, {400, 40});
  const float full = static_cast<float>(Covered());
  const Vec2 left(90, 470), right(430, 470), bottom(270, 495);  // left and right in the upper half
  struct Case {
    const char* name;
    std::function<void()> set;
    float share;
    bool left, right;
  };
  // The share alone cannot tell which part is shown; the two points do. The bar spans x 70 to 470,
  // so a cutoff of 0.35 keeps x 70 to 210: left at 90 is in, right at 430 is out.
  for (const Case& c : std::vector<Case>{
           {"cutoff 35/100", [&] { bar.cutoff = 0.35f; }, 0.35f, true, false},
           {"horizontal from the right",
            [&] {
              bar.fillMethod = Sprite::FillMethod::Horizontal;
              bar.fillOrigin = Sprite::Edge::Right;
              bar.SetFillAmount(0.5f);
            },
            0.5f, false, true},
           {"vertical from the bottom",
            [&] {
              bar.fillMethod = Sprite::FillMethod::Vertical;
              bar.fillOrigin = Sprite::Edge::Bottom;
              bar.SetFillAmount(0.5f);
            },
            0.5f, false, false},
           {"radial quarter, counter-clockwise from the right",
            [&] {
              // A quarter turn against the clock from the right sweeps the upper right quadrant:
              // 200 by 20 of 400 by 40 is 0.25, and only the right point lies in it.
              bar.fillMethod = Sprite::FillMethod::Radial;
              bar.radialOrigin = Sprite::Edge::Right;
              bar.clockwise = false;
              bar.SetFillAmount(0.25f);
            },
            0.25f, false, true},
           {"fill clamps",
            [&] {
              bar.fillMethod = Sprite::FillMethod::Horizontal;
              bar.SetFillAmount(3.f);
            },
            1.f, true, true},
       }) {
    SCOPED_TRACE(c.name);
    // The cases share one bar, so its settings are put back before each. The fill amount is not,
    // which is why each case with a fill method sets its own.
    bar.cutoff = 1.f;
    bar.fillMethod = Sprite::FillMethod::None;
    bar.fillOrigin = Sprite::Edge::Left;
    bar.radialOrigin = Sprite::Edge::Top;
    bar.clockwise = true;
    c.set();
    EXPECT_NEAR(static_cast<float>(Covered()) / full, c.share, 0.01f);
    EXPECT_EQ(CoveredAt(left), c.left);
    EXPECT_EQ(CoveredAt(right), c.right);
  }
  // The points above both lie in the upper half, so this one shows that the lower half is really
  // drawn. fillOrigin is still Left here, from the last reset.
  bar.fillMethod = Sprite::FillMethod::Vertical;
  bar.SetFillAmount(0.5f);
  EXPECT_TRUE(CoveredAt(bottom));
}

TEST_F(SpriteTest, LibraryShipsItsSetAndShowsUnknownNamesAsAPlaceholder) {
  for (const char* name : {"btn_green", "btn_orange", "btn_grey", "panel", "popup_bg", "popup_on",
                           "popup_off", "circle", "ring", "coin", "lock", "arrow", "white"}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(SpriteLibrary::Has(name));
    const Image im = SpriteLibrary::Paint(SpriteLibrary::Find(name));
    int opaque = 0;
    // Index 3 and every fourth byte after it is alpha; more than an eighth of the pixels must be
    // nearly solid, so a blank picture fails.
    for (size_t i = 3; i < im.rgba().size(); i += 4) opaque += im.rgba()[i] > 200;
    EXPECT_GT(opaque, im.width() * im.height() / 8);
  }

  std::vector<std::string> logged;
  const auto previous = Log::SetSink([&](std::string_view l) { logged.emplace_back(l); });
  Log::SetQuiet(true);
  SpriteWidget("a", nullptr, {50, 50}).spriteName = "judge_face_2";
  SpriteWidget("b", nullptr, {50, 50}, {100, 0}).spriteName = "judge_face_2";
  // Two widgets with the same unknown name, built twice, must still log one line in total.
  Build();
  Build();
  // Restored before the ASSERT, which leaves the test on failure and would otherwise keep a sink
  // that writes to a destroyed vector.
  Log::SetSink(previous);
  Log::SetQuiet(false);
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_NE(logged[0].find("judge_face_2"), std::string::npos);
  const TexturePixels pixels = renderer.Picture(lists.screen, 0);
  EXPECT_EQ(pixels.rgba[0], 255);  // magenta at the corner
  EXPECT_EQ(pixels.rgba[1], 0);
  EXPECT_EQ(pixels.rgba[2], 255);

  // A newly registered name is painted by its own painter.
  SpriteLibrary::Register("test_green_square", 10, 10, [](Image& im) {
    im.Shape([](Vec2) { return -1.f; }, Color{0, 1, 0, 1});
  });
  SpriteWidget("c", nullptr, {50, 50}, {-100, 0}).spriteName = "test_green_square";
  Build();
  // The widget added last is drawn last here, so its quad is the final six vertices.
  const TexturePixels square = renderer.Picture(lists.screen, lists.screen.vertices.size() - 6);
  EXPECT_EQ(square.width, 20);
  EXPECT_EQ(square.rgba[0], 0);
  EXPECT_EQ(square.rgba[1], 255);
}

TEST_F(SpriteTest, SlicedSpritesKeepTheirCornersWhenStretched) {
  // Spans x 30 to 510 and y 444 to 516, so the point (31, 445) sampled below is one pixel in from
  // the corner.
  Sprite& wide = SpriteWidget("wide", nullptr, {480, 72});
  wide.spriteName = "btn_green";
  Build();
  SoftRasteriser image(540, 960, {0, 0, 0, 1});
  image.Draw(lists.screen, renderer);
  if (const char* dir = std::getenv("NF_UI_SNAPSHOT_DIR"))
    image.SavePng(std::string(dir) + "/sliced.png");
  // The rounded corner stays a corner (empty at the very tip), the edge next to it is drawn.
  EXPECT_FALSE(CoveredAt({31, 445}));
  EXPECT_TRUE(CoveredAt({60, 480}));
  EXPECT_TRUE(CoveredAt({480, 480}));
}

}  // namespace
}  // namespace nf::test
