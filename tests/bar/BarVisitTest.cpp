// A visit to the bar played by touches: the order, each step's choice and score, the review's
// coins, the quit confirmation, and game time standing still.
#include "engine/core/Time.h"
#include "game/bar/BarRules.h"
#include "game/bar/DecorManager.h"
#include "game/bar/FoodReview.h"
#include "game/bar/Step4.h"
#include "game/bar/ToMi.h"
#include "game/store/TheCustomer.h"
#include "tests/bar/BarFixture.h"

namespace bar::test {
namespace {

using Area = GameManager::SceneType;

// Helpers that carry a visit through single steps by touch. They use the bar pointer that EnterBar
// fills, so EnterBar has to come first, and each expects the bar to be on its own step already.
class BarVisitTest : public BarFixture {
 protected:
  void RightSoupAndSize() {
    Tap("NoiSup[" + std::to_string(bar->SoupWantId) + "]");
    // The wait covers the pouring, after which the bar moves on by itself; the assertion stops the
    // test here if it has not, before later touches land on the wrong step.
    RunSeconds(4.9f);
    ASSERT_EQ(bar->StepIndex, 1);
    Tap("VatMiTrenBan[" + std::to_string(bar->SizeWantId) + "]");
    RunSeconds(2.1f);
    ASSERT_EQ(bar->StepIndex, 2);
  }
  void PlaceWantedToppings() {
    // Placing a piece takes its kind off the bar's list, so the loop walks a copy.
    const std::vector<FieldType> wanted = bar->TopingWantListId;
    for (FieldType kind : wanted) {
      nf::GameObject* piece = Piece(kind);
      ASSERT_NE(piece, nullptr) << static_cast<int>(kind);
      HoldAndDrag(OnScreen(*piece), 0.25f, OverBowl());
      RunSeconds(0.5f);
    }
  }
  // The wanted bottle, held up and sprinkling for a moment.
  void Season(int bottle) {
    const nf::Vec2 at = OnScreen("B" + std::to_string(bottle));
    Touch(nf::TouchEvent::Type::Down, at);
    Run(1);
    RunSeconds(0.5f);
    Lift(at);
  }
};

TEST_F(BarVisitTest, APerfectBowlPlayedByTouchIsReviewedAndPaid) {
  EnterBar();
  // Coins are noted before the bowl so that the payment can be checked as a difference.
  const int32_t before = UserData::Coins;
  RightSoupAndSize();
  Boil(MiddleOfZone(bar->BoilWantId));
  EXPECT_EQ(bar->ReviewRateBoil, 3);
  RunSeconds(2.6f);
  ASSERT_EQ(bar->StepIndex, 3);
  // One tap more than the four that earn the full rating; the extra one must not lower it.
  Drain(5);
  RunSeconds(3.4f);
  ASSERT_EQ(bar->StepIndex, 4);
  PlaceWantedToppings();
  EXPECT_TRUE(bar->TopingWantListId.empty());
  // They lie on the noodles, where the player sees them.
  RunSeconds(1.f);
  const auto pieces = Object("tomiParrent").GetComponent<ToMi>()->Toppings();
  EXPECT_EQ(static_cast<int>(pieces.size()), bar->TopingAmount);
  for (nf::GameObject* piece : pieces) {
    const nf::Vec3 at = piece->transform().localPosition();
    // The middle of this band lies 0.2 above the soup, so a piece may rest from 0.1 below the
    // surface to 0.5 above it.
    EXPECT_NEAR(at.y, ToMi::kSoupTop + 0.2f, 0.3f);
    EXPECT_LT(glm::length(nf::Vec2(at.x, at.z)), ToMi::kInsideRadius);
  }
  ASSERT_TRUE(Press("ButtonNguyenLieuDone"));
  ASSERT_EQ(bar->StepIndex, 5);
  Season(bar->DecorWantId + 1);
  // Using the wanted bottle replaces the wish with a marker, which is why the bottle number was
  // worked out beforehand.
  EXPECT_EQ(bar->DecorWantId, Brothery::kDecorUsed);
  ASSERT_TRUE(Press("ButtonDecorDone"));
  ASSERT_EQ(bar->StepIndex, 6);
  // Two, three or four toppings all bring 24 points (2 * 12, 3 * 8, 4 * 6), so a perfect unguided
  // bowl ends at 69. That still lies above the limit of 68 for the best verdict.
  EXPECT_EQ(bar->Score,
            10 + 10 + 10 + 8 + BarRules::ToppingPoints(bar->TopingAmount) * bar->TopingAmount + 7);
  for (int rate : {bar->ReviewRateSoup, bar->ReviewRateSize, bar->ReviewRateBoil,
                   bar->ReviewRateDrain, bar->ReviewRateToping, bar->ReviewRateDecor})
    EXPECT_EQ(rate, 3);

  RunSeconds(5.4f);
  EXPECT_TRUE(Shown("FoodReview"));
  RunSeconds(1.6f);
  ASSERT_TRUE(Shown("coinGroup"));
  EXPECT_TRUE(Shown("ResultList[3]"));
  EXPECT_EQ(SpriteOf("StepEmotionList[4]"), "judge_face_3");
  auto* review = Object("FoodReview").GetComponent<FoodReview>();
  // At level 1 a score of 69 pays 690 + 400 + 600 = 1690 coins.
  EXPECT_EQ(review->coinGet, bar->Score * 10 + 400 + 3 * 200);
  // The amount is worked out when the window shows, but it is paid only when the button is
  // pressed.
  EXPECT_EQ(UserData::Coins, before);
  ASSERT_TRUE(Press("ButtonGet"));
  EXPECT_EQ(UserData::Coins, before + review->coinGet);
  EXPECT_EQ(gm->sceneType, Area::Farm);
  EXPECT_EQ(bar->StepIndex, 0);
}

TEST_F(BarVisitTest, TheOrderAndTheCustomersOfVisitsInARow) {
  EnterBar();
  // Nothing unlocked: only the rare toppings, two to four of them.
  EXPECT_GE(bar->TopingAmount, 2);
  EXPECT_LE(bar->TopingAmount, 4);
  // Kinds numbered above 16 are the rare ones, which need no unlocking.
  for (FieldType kind : bar->TopingWantListId) EXPECT_GT(static_cast<int>(kind), 16);
  int previous = bar->customerIdx;
  EXPECT_GE(previous, 7);
  EXPECT_LE(previous, TheCustomer::kLastLook);
  // Each customer is compared only with the one just before, so a look may return after a visit in
  // between. Twelve visits make a repeat by chance likely to show.
  for (int visit = 0; visit < 12; ++visit) {
    ASSERT_TRUE(Press("ButtonQuitBar"));
    ASSERT_TRUE(Press("ButtonQuitBarYes"));
    ASSERT_EQ(gm->sceneType, Area::Farm);
    gm->OnButtonBarClick();
    Run(1);
    EXPECT_NE(bar->customerIdx, previous);
    EXPECT_EQ(Object("Customers[0]").GetComponent<TheCustomer>()->myModelIndex, bar->customerIdx);
    previous = bar->customerIdx;
  }
}

TEST_F(BarVisitTest, TheQuitPopupHoldsEveryTouchAndCancelLetsTheStepGoOn) {
  EnterBar();
  ASSERT_TRUE(Press("ButtonQuitBar"));
  ASSERT_TRUE(bar->IsShowingQuitPopup);
  Tap("NoiSup[0]");
  EXPECT_EQ(bar->Score, 0);
  ASSERT_TRUE(Press("ButtonQuitBarNo"));
  Tap("NoiSup[0]");
  // The pot is fixed while the order is random, so the expected points depend on the order: 10 if
  // pot 0 was wanted, otherwise 5.
  EXPECT_EQ(bar->Score, bar->SoupWantId == 0 ? 10 : 5);
  // A second pot changes nothing.
  Tap("NoiSup[1]");
  EXPECT_EQ(bar->Score, bar->SoupWantId == 0 ? 10 : 5);
}

// Quitting in the middle of a timed step pays nothing, stops its clock and returns the player;
// the next visit starts afresh, quit button and all.
class QuitMidStepTest : public BarVisitTest, public ::testing::WithParamInterface<int> {};

TEST_P(QuitMidStepTest, PaysNothingAndStopsTheClock) {
  const int step = GetParam();
  EnterBar();
  const int32_t coins = UserData::Coins;
  // NextStep jumps straight to the step under test without playing or scoring the earlier ones.
  for (int i = 0; i < step; ++i) bar->NextStep();
  Run(1);
  if (step == 2) {
    RunSeconds(0.6f);
    Tap(kOpenSpot);
    RunSeconds(1.5f);
    // Proves that the needle is really moving when the visit is quit; otherwise the test would
    // pass without a running clock.
    ASSERT_EQ(Object("Step3").GetComponent<Step3>()->workingTask, 2);
  } else {
    // Two taps fall short of the four for a full rating, so the step is left half done.
    Drain(2);
  }
  ASSERT_TRUE(Press("ButtonQuitBar"));
  ASSERT_TRUE(Press("ButtonQuitBarYes"));
  EXPECT_EQ(gm->sceneType, Area::Farm);
  const int score = bar->Score;
  // Long enough for a step clock that survived the quit to run out and change the step, the score
  // or the coins.
  RunSeconds(8.f);
  EXPECT_EQ(bar->StepIndex, 0);
  EXPECT_EQ(bar->Score, score);
  EXPECT_EQ(UserData::Coins, coins);
  for (const char* group : {"Step1", "Step2", "Step3", "Step4", "Step5", "Step6", "Step7"})
    EXPECT_FALSE(Object(group).activeSelf()) << group;
  gm->OnButtonBarClick();
  Run(1);
  EXPECT_TRUE(Shown("Step1"));
  EXPECT_TRUE(Shown("ButtonQuitBar"));
  // These are two different objects whose names differ only in the case of the first letter, and
  // both must be hidden.
  EXPECT_FALSE(Shown("progressUI"));
  EXPECT_FALSE(Shown("ProgressUI"));
  EXPECT_EQ(bar->Score, 0);
}

// The boil step and the drain step.
INSTANTIATE_TEST_SUITE_P(BarVisitTest, QuitMidStepTest, ::testing::Values(2, 3));

TEST_F(BarVisitTest, TheStepTimersStandStillWhileTheGameIsPaused) {
  EnterBar();
  Tap("NoiSup[0]");
  nf::Time::SetTimeScale(0.f);
  // Ten seconds is about twice what the pouring needs, so a timer that ignored the time scale
  // would have moved the bar on.
  RunSeconds(10.f);
  EXPECT_EQ(bar->StepIndex, 0);
  nf::Time::SetTimeScale(1.f);
  // The full wait is given again because none of the paused time counted.
  RunSeconds(4.9f);
  EXPECT_EQ(bar->StepIndex, 1);
  bar->NextStep();
  bar->NextStep();
  Run(1);
  ASSERT_TRUE(Shown("Step4"));
  nf::Time::SetTimeScale(0.f);
  RunSeconds(10.f);
  EXPECT_FALSE(Object("Step4").GetComponent<Step4>()->isTimeOut);
  nf::Time::SetTimeScale(1.f);
  Drain(4);
  RunSeconds(2.5f);
  // Four taps after the pause still earn the full rating, so the pause used up none of the drain
  // time.
  EXPECT_EQ(bar->ReviewRateDrain, 3);
}

TEST_F(BarVisitTest, AServedBowlShowsTheQuitButtonAgainOnTheNextVisit) {
  EnterBar();
  // Six calls go from the first step to the serving step, which hides the quit button. Taking the
  // coins ends the visit, and the next one must show the button again.
  for (int i = 0; i < 6; ++i) bar->NextStep();
  Run(1);
  EXPECT_FALSE(Shown("ButtonQuitBar"));
  RunSeconds(7.f);
  ASSERT_TRUE(Press("ButtonGet"));
  gm->OnButtonBarClick();
  Run(1);
  EXPECT_TRUE(Shown("ButtonQuitBar"));
}

}  // namespace
}  // namespace bar::test
