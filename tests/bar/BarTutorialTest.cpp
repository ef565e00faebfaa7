// The guided first bowl: bean sprouts wanted, a hint on each choice that moves the bar tutorial
// on, and a full bowl worth 70.
#include "game/bar/BarRules.h"
#include "tests/bar/BarFixture.h"

namespace bar::test {
namespace {

class BarTutorialTest : public BarFixture {
 protected:
  bool HintShown(const std::string& group, int i) {
    nf::Transform* hint =
        Object(group).transform().Find("HandTutorialList[" + std::to_string(i) + "]");
    return hint && hint->gameObject().activeInHierarchy();
  }
  int ShownHints(const std::string& group, int count) {
    int n = 0;
    for (int i = 0; i < count; ++i) n += HintShown(group, i) ? 1 : 0;
    return n;
  }
};

TEST_F(BarTutorialTest, EachStepPointsAtTheWantedChoiceAndMovesOnWhenTheChoiceIsMade) {
  EnterBar(1);
  EXPECT_EQ(bar->TopingWantListId, std::vector<FieldType>{FieldType::Gia});
  EXPECT_EQ(bar->TopingAmount, 1);

  EXPECT_TRUE(HintShown("Step1", bar->SoupWantId));
  EXPECT_EQ(ShownHints("Step1", 4), 1);
  // A wrong soup still moves the tutorial on.
  Tap("NoiSup[" + std::to_string((bar->SoupWantId + 1) % 4) + "]");
  EXPECT_EQ(UserData::TutorialBarIndex, 2);
  EXPECT_EQ(ShownHints("Step1", 4), 0);
  RunSeconds(4.9f);

  EXPECT_TRUE(HintShown("Step2", bar->SizeWantId));
  EXPECT_EQ(ShownHints("Step2", 4), 1);
  Tap("VatMiTrenBan[" + std::to_string(bar->SizeWantId) + "]");
  EXPECT_EQ(UserData::TutorialBarIndex, 3);
  RunSeconds(2.1f);

  // No hints in the boil and drain steps.
  Boil(MiddleOfZone(bar->BoilWantId));
  RunSeconds(2.6f);
  Drain(4);
  RunSeconds(4.f);
  ASSERT_EQ(bar->StepIndex, 4);
  EXPECT_EQ(UserData::TutorialBarIndex, 3);

  // The finger goes from the case to the bowl until a piece is held long enough.
  EXPECT_TRUE(Shown("HandTutorial"));
  RunSeconds(0.4f);
  EXPECT_TRUE(Shown("handSprite"));
  nf::GameObject* sprouts = Piece(FieldType::Gia);
  ASSERT_NE(sprouts, nullptr);
  HoldAndDrag(OnScreen(*sprouts), 0.25f, OverBowl());
  EXPECT_EQ(UserData::TutorialBarIndex, 4);
  EXPECT_FALSE(Shown("HandTutorial"));
  EXPECT_EQ(bar->ReviewRateToping, 3);
  ASSERT_TRUE(Press("ButtonNguyenLieuDone"));

  EXPECT_TRUE(HintShown("Step6", bar->DecorWantId));
  EXPECT_EQ(ShownHints("Step6", 5), 1);
  const nf::Vec2 bottle = OnScreen("B" + std::to_string(bar->DecorWantId + 1));
  Touch(nf::TouchEvent::Type::Down, bottle);
  Run(1);
  RunSeconds(0.3f);
  Lift(bottle);
  EXPECT_EQ(UserData::TutorialBarIndex, 5);
  EXPECT_EQ(ShownHints("Step6", 5), 0);
  ASSERT_TRUE(Press("ButtonDecorDone"));
  // The right soup would have made it 70: the guided bowl's one topping is worth 25.
  EXPECT_EQ(bar->Score, 5 + 10 + 10 + 8 + 25 + 7);
}

TEST_F(BarTutorialTest, DoneMovesTheToppingAndDecorHintsOnToo) {
  EnterBar(3);
  for (int i = 0; i < 4; ++i) bar->NextStep();
  Run(1);
  ASSERT_TRUE(Shown("HandTutorial"));
  ASSERT_TRUE(Press("ButtonNguyenLieuDone"));
  EXPECT_EQ(UserData::TutorialBarIndex, 4);
  EXPECT_EQ(bar->ReviewRateToping, 1);
  EXPECT_EQ(ShownHints("Step6", 5), 1);
  ASSERT_TRUE(Press("ButtonDecorDone"));
  EXPECT_EQ(UserData::TutorialBarIndex, 5);
  EXPECT_EQ(bar->ReviewRateDecor, 1);
}

}  // namespace
}  // namespace bar::test
