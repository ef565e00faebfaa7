/*
 * Sends touches through the fixture at two buttons, A on the left and B on the right, and counts
 * the clicks each one reports. The first test plays whole touch sequences and compares both
 * counters, the second blocks A in three ways and also calls Press directly, and the third watches
 * the look of A while it is held, released and disabled. The second test lets clicksA run on from
 * step to step, so its expected counts depend on the order of those steps.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/ui/UiFixture.h"

namespace nf::test {
namespace {

class ButtonTest : public UiFixture {
 protected:
  ButtonTest() {
    for (int i = 0; i < 2; ++i) {
      // With 160 wide buttons centred at -100 and 100, A spans -180 to -20 and B 20 to 180, so no
      // point is on both.
      Sprite& s = SpriteWidget(i ? "B" : "A", nullptr, {160, 72}, {i ? 100.f : -100.f, 0.f});
      s.spriteName = "btn_green";
      Button& b = s.gameObject().AddComponent<Button>();
      b.onClick.Subscribe(this, i ? &ButtonTest::ClickB : &ButtonTest::ClickA);
      buttons.push_back(&b);
    }
  }
  void ClickA() { ++clicksA; }
  void ClickB() { ++clicksB; }
  Vec2 On(int i) const { return Centre(buttons[static_cast<size_t>(i)]->gameObject()); }

  std::vector<Button*> buttons;
  int clicksA = 0, clicksB = 0;
};

TEST_F(ButtonTest, ClicksOnlyWhenTheTouchGoesDownAndUpOnTheSameButton) {
  using T = TouchEvent::Type;
  const Vec2 away(270, 800);
  struct Step {
    T type;
    int target;  // button index, or -1 for empty canvas
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
    int a, b;
  };
  for (const Case& c : {
           Case{"tap", {{T::Down, 0}, {T::Up, 0}}, 1, 0},
           Case{"slide to another button", {{T::Down, 0}, {T::Move, 1}, {T::Up, 1}}, 0, 0},
           Case{"down elsewhere, up on it", {{T::Down, -1}, {T::Move, 0}, {T::Up, 0}}, 0, 0},
           Case{"off and back on", {{T::Down, 1}, {T::Move, -1}, {T::Move, 1}, {T::Up, 1}}, 0, 1},
           Case{"released off it", {{T::Down, 1}, {T::Move, -1}, {T::Up, -1}}, 0, 0},
       }) {
    SCOPED_TRACE(c.name);
    // The cases share the same buttons and counters, so a click left over from one would be
    // counted in the next.
    clicksA = clicksB = 0;
    for (const Step& s : c.steps) Touch(s.type, s.target < 0 ? away : On(s.target));
    EXPECT_EQ(clicksA, c.a);
    EXPECT_EQ(clicksB, c.b);
  }
}

TEST_F(ButtonTest, ButtonsThatMayNotBePressedNeitherClickNorPress) {
  auto tapA = [&] {
    Touch(TouchEvent::Type::Down, On(0));
    Touch(TouchEvent::Type::Up, On(0));
  };
  buttons[0]->interactable = false;
  tapA();
  EXPECT_FALSE(buttons[0]->Press());

  buttons[0]->interactable = true;
  // The group sits on the canvas above the buttons, and A's own flag is on again, so only the
  // ancestor can refuse the press here.
  CanvasGroup& group = canvas.AddComponent<CanvasGroup>();
  group.interactable = false;
  tapA();
  EXPECT_FALSE(buttons[0]->Press());
  // One check covers both taps and both Press calls so far, as nothing has reset the counter.
  EXPECT_EQ(clicksA, 0);

  group.interactable = true;
  EXPECT_TRUE(buttons[0]->Press());
  EXPECT_EQ(clicksA, 1);
  buttons[0]->gameObject().SetActive(false);
  EXPECT_FALSE(buttons[0]->Press());
  EXPECT_EQ(clicksA, 1);
}

TEST_F(ButtonTest, LookFollowsPressedAndDisabledStates) {
  Button& a = *buttons[0];
  a.pressedSprite = "btn_orange";
  a.disabledSprite = "btn_grey";
  Sprite& sprite = *a.gameObject().GetComponent<Sprite>();
  // A is created before B, so the first vertex in the list belongs to A's quad. Its red channel
  // serves as the measure of the tint.
  auto shownColour = [&] {
    Build();
    return lists.screen.vertices.front().r;
  };
  const uint8_t normal = shownColour();
  EXPECT_EQ(sprite.shownSprite(), "btn_green");

  Touch(TouchEvent::Type::Down, On(0));
  EXPECT_TRUE(a.pressed());
  EXPECT_LT(shownColour(), normal);
  EXPECT_EQ(sprite.shownSprite(), "btn_orange");
  Touch(TouchEvent::Type::Move, Vec2(270, 800));  // dragged off: shown released
  EXPECT_FALSE(a.pressed());
  Touch(TouchEvent::Type::Up, Vec2(270, 800));
  EXPECT_EQ(shownColour(), normal);
  EXPECT_EQ(sprite.shownSprite(), "btn_green");

  a.interactable = false;
  EXPECT_LT(shownColour(), normal);
  EXPECT_EQ(sprite.shownSprite(), "btn_grey");
}

}  // namespace
}  // namespace nf::test
