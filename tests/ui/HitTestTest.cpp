/*
 * Asks the interface which object lies under a point while a popup covers half of a button, then
 * changes what covers it and asks again. Raycast gives the topmost object that takes touches, and
 * ButtonAt gives the button that such an object would press, if there is one. The fixed points are
 * window positions chosen to lie on both widgets, on the button alone, or on neither.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "tests/ui/UiFixture.h"

namespace nf::test {
namespace {

class HitTestTest : public UiFixture {
 protected:
  // A button under a popup that covers its right half.
  HitTestTest()
      : button(SpriteWidget("button", nullptr, {200, 100})),
        popup(Widget("popup", nullptr, {200, 200}, {100, 0})),
        popupBg(popup.AddComponent<Sprite>()) {
    button.gameObject().AddComponent<Button>();
  }
  // Members are initialised in the order declared here: popupBg is added to popup, so popup has to
  // come before it, and button comes first so that the popup is drawn over it.
  Sprite& button;
  GameObject& popup;
  Sprite& popupBg;
  // In the window the button spans x 170 to 370 and the popup 270 to 470, so 320 is on both and
  // 200 on the button alone.
  const Vec2 overlap{320, 480};  // on both
  const Vec2 buttonOnly{200, 480};
  const Vec2 nothing{20, 20};
};

TEST_F(HitTestTest, TopmostRaycastTargetWins) {
  EXPECT_EQ(ui.Raycast(overlap), &popup);
  EXPECT_EQ(ui.ButtonAt(overlap), nullptr);  // the popup covers the button there
  EXPECT_EQ(ui.Raycast(buttonOnly), &button.gameObject());
  EXPECT_NE(ui.ButtonAt(buttonOnly), nullptr);
  EXPECT_EQ(ui.Raycast(nothing), nullptr);

  // The input layer asks the same question for the game ("is the finger on the interface?").
  EXPECT_TRUE(input.IsOverWidget(overlap));
  EXPECT_FALSE(input.IsOverWidget(nothing));
}

TEST_F(HitTestTest, WhatLetsTouchesThrough) {
  struct Case {
    const char* name;
    std::function<void()> apply, undo;
  };
  std::vector<Case> cases{
      {"group without blocksRaycasts",
       [&] { popup.AddComponent<CanvasGroup>().blocksRaycasts = false; },
       [&] { scene.Destroy(*popup.GetComponent<CanvasGroup>()); }},
      {"inactive", [&] { popup.SetActive(false); }, [&] { popup.SetActive(true); }},
      {"not a raycast target", [&] { popupBg.raycastTarget = false; },
       [&] { popupBg.raycastTarget = true; }},
      {"disabled graphic", [&] { popupBg.SetEnabled(false); }, [&] { popupBg.SetEnabled(true); }},
      {"scaled to nothing", [&] { popup.transform().SetLocalScale(Vec3(0.f)); },
       [&] { popup.transform().SetLocalScale(Vec3(1.f)); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.apply();
    EXPECT_EQ(ui.Raycast(overlap), &button.gameObject());
    EXPECT_EQ(ui.ButtonAt(overlap), button.gameObject().GetComponent<Button>());
    c.undo();
    // No frame runs between the undo and this query, so the popup has to block again at once, even
    // after its group was destroyed.
    EXPECT_EQ(ui.Raycast(overlap), &popup);
  }
}

TEST_F(HitTestTest, ChildGraphicsPressTheirButtonAndLaterCanvasesLieOnTop) {
  Label& caption = Widget("caption", &button.transform(), {200, 100}).AddComponent<Label>();
  caption.text = "OK";
  // The caption covers the whole button and has no Button of its own, so the answer has to come
  // from its parent.
  EXPECT_EQ(ui.ButtonAt(buttonOnly), button.gameObject().GetComponent<Button>());

  GameObject& overlay = scene.CreateObject("overlay");
  // The overlay is created last, so only its sorting order can put it below the main canvas.
  overlay.AddComponent<Canvas>().sortingOrder = -1;
  GameObject& cover = scene.CreateObject("cover", &overlay.transform());
  cover.AddComponent<Sprite>();
  RectTransform::Of(cover).Stretch();
  EXPECT_EQ(ui.Raycast(buttonOnly), &caption.gameObject());  // below the main canvas
  overlay.GetComponent<Canvas>()->sortingOrder = 1;
  EXPECT_EQ(ui.Raycast(buttonOnly), &cover);
}

}  // namespace
}  // namespace nf::test
