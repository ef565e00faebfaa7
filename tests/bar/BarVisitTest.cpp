// A visit to the bar played by touches: the order, each step's choice and score, the review's
// coins, the quit confirmation, and game time standing still.
#include "engine/core/Time.h"
#include "game/bar/BarRules.h"
#include "game/bar/DecorManager.h"
#include "game/bar/FoodReview.h"
#include "game/bar/Step4.h"
#include "game/store/TheCustomer.h"
#include "tests/bar/BarFixture.h"

namespace bar::test {
namespace {

using Area = GameManager::SceneType;

class BarVisitTest : public BarFixture {
 protected:
  void RightSoupAndSize() {
    Tap("NoiSup[" + std::to_string(bar->SoupWantId) + "]");
    RunSeconds(4.9f);
    ASSERT_EQ(bar->StepIndex, 1);
    Tap("VatMiTrenBan[" + std::to_string(bar->SizeWantId) + "]");
    RunSeconds(2.1f);
    ASSERT_EQ(bar->StepIndex, 2);
  }
  void PlaceWantedToppings() {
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
  const int32_t before = UserData::Coins;
  RightSoupAndSize();
  Boil(MiddleOfZone(bar->BoilWantId));
  EXPECT_EQ(bar->ReviewRateBoil, 3);
  RunSeconds(2.6f);
  ASSERT_EQ(bar->StepIndex, 3);
  Drain(5);
  RunSeconds(3.4f);
  ASSERT_EQ(bar->StepIndex, 4);
  PlaceWantedToppings();
  EXPECT_TRUE(bar->TopingWantListId.empty());
  ASSERT_TRUE(Press("ButtonNguyenLieuDone"));
  ASSERT_EQ(bar->StepIndex, 5);
  Season(bar->DecorWantId + 1);
  EXPECT_EQ(bar->DecorWantId, Brothery::kDecorUsed);
  ASSERT_TRUE(Press("ButtonDecorDone"));
  ASSERT_EQ(bar->StepIndex, 6);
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
  EXPECT_EQ(review->coinGet, bar->Score * 10 + 400 + 3 * 200);
  EXPECT_EQ(UserData::Coins, before);
  ASSERT_TRUE(Press("ButtonGet"));
  EXPECT_EQ(UserData::Coins, before + review->coinGet);
  EXPECT_EQ(gm->sceneType, Area::Farm);
  EXPECT_EQ(bar->StepIndex, 0);
}

}  // namespace
}  // namespace bar::test
