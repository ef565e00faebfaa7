#include <gtest/gtest.h>

#include "engine/timing/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "tests/ui/UiFixture.h"

namespace nf::test {
namespace {

using FadeTest = UiFixture;

TEST_F(FadeTest, GroupOpacityMultipliesIntoEveryWidgetBelow) {
  GameObject& popup = Widget("popup", nullptr, {300, 300});
  CanvasGroup& outer = popup.AddComponent<CanvasGroup>();
  GameObject& row = Widget("row", &popup.transform(), {200, 50});
  row.AddComponent<CanvasGroup>().alpha = 0.5f;
  Sprite& icon = SpriteWidget("icon", &row.transform(), {40, 40});
  icon.color.a = 0.8f;
  Label& label = Widget("text", &row.transform(), {100, 40}, {60, 0}).AddComponent<Label>();
  label.text = "14";

  // The tween layer drives groups, sprites and labels through the same opacity face.
  Tween::Fade(popup, 0.5f, 0.5f);
  for (int i = 0; i < 40; ++i) scene.Frame(1.f / 60.f);
  EXPECT_FLOAT_EQ(outer.alpha, 0.5f);

  // The icon's quad (six vertices), then the label's.
  Build();
  ASSERT_EQ(lists.screen.vertices.size(), 12u);
  EXPECT_EQ(lists.screen.vertices[0].a, 51);  // 0.8 x 0.5 x 0.5
  EXPECT_EQ(lists.screen.vertices[6].a, 64);  // 1 x 0.5 x 0.5

  outer.SetEnabled(false);  // a disabled group has no say
  Build();
  EXPECT_EQ(lists.screen.vertices[0].a, 102);
}

TEST_F(FadeTest, FillTweensDriveTheSpritesFill) {
  Sprite& gauge = SpriteWidget("fillProgress", nullptr, {200, 20});
  gauge.fillMethod = Sprite::FillMethod::Horizontal;
  gauge.SetFillAmount(0.f);
  Tween::Fill(gauge.gameObject(), 1.f, 1.f)->SetEase(Ease::Linear);
  for (int i = 0; i < 30; ++i) scene.Frame(1.f / 60.f);
  EXPECT_NEAR(gauge.fillAmount, 0.5f, 0.02f);
}

}  // namespace
}  // namespace nf::test
