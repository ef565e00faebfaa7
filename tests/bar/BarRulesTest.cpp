// The bar's scoring rules at the boundaries of each table, and the toppings an order may want.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Random.h"
#include "engine/storage/KeyValueStore.h"
#include "game/bar/BarRules.h"
#include "game/bar/Brothery.h"
#include "game/core/UserData.h"

namespace bar::test {
namespace {

// Each zone is tried at its first and last tested degree, so a limit moved by one degree fails:
// 129 still reads 3 while 130 reads 2. The firmness number falls as the degrees rise.
TEST(BarRulesTest, TheBoilDialReadsFourZones) {
  const struct {
    float degrees;
    int firmness;
  } cases[] = {{0.f, 3},   {129.f, 3}, {130.f, 2}, {259.f, 2},
               {260.f, 1}, {319.f, 1}, {320.f, 0}, {359.9f, 0}};
  for (const auto& c : cases) EXPECT_EQ(BarRules::FirmnessAt(c.degrees), c.firmness) << c.degrees;
}

// Only the distance counts, not its direction: a match gives 10 points and rating 3, one step off
// gives 5 and 2, and anything further gives 2 and 1. So 1 against 0 and 2 against 3 score alike.
TEST(BarRulesTest, BoilScoresByDistanceFromTheWantedFirmness) {
  const struct {
    int firmness, wanted, points, rating;
  } cases[] = {{0, 0, 10, 3}, {1, 0, 5, 2},  {2, 0, 2, 1}, {3, 0, 2, 1},
               {2, 3, 5, 2},  {3, 3, 10, 3}, {0, 3, 2, 1}};
  for (const auto& c : cases) {
    EXPECT_EQ(BarRules::BoilPoints(c.firmness, c.wanted), c.points) << c.firmness << c.wanted;
    EXPECT_EQ(BarRules::BoilRating(c.firmness, c.wanted), c.rating) << c.firmness << c.wanted;
  }
}

TEST(BarRulesTest, StepRatingsAndToppingShares) {
  const int drain[] = {1, 2, 2, 2, 3};
  for (int taps = 0; taps <= 4; ++taps) EXPECT_EQ(BarRules::DrainRating(taps), drain[taps]);
  // Entry 0 only fills the place, as the loop starts at 1. The share is 25 divided by the number
  // of toppings with the fraction dropped, so three toppings add up to 24 and not 25.
  const int share[] = {0, 25, 12, 8, 6};
  for (int n = 1; n <= 4; ++n) EXPECT_EQ(BarRules::ToppingPoints(n), share[n]) << n;
  EXPECT_EQ(BarRules::ToppingRating(0), 3);
  EXPECT_EQ(BarRules::ToppingRating(1), 2);
  EXPECT_EQ(BarRules::ToppingRating(2), 1);
  const int decor[] = {1, 1, 1, 2, 2, 2, 2, 3};
  for (int s = 0; s <= 7; ++s) EXPECT_EQ(BarRules::DecorRating(s), decor[s]) << s;
}

TEST(BarRulesTest, TheReviewsVerdictAndCoins) {
  // Each limit stands next to the score just below it: 68 earns 3 and 67 earns 2.
  const struct {
    int score, result;
  } verdicts[] = {{70, 3}, {68, 3}, {67, 2}, {50, 2}, {49, 1}, {30, 1}, {29, 0}, {0, 0}};
  for (const auto& v : verdicts) EXPECT_EQ(BarRules::ReviewResult(v.score), v.result) << v.score;
  // With score, level and result as the arguments, the sum is (score * 10 + 400 + result * 200) *
  // level. Here (690 + 400 + 600) * 5 = 8450.
  EXPECT_EQ(BarRules::ReviewCoins(69, 5, 3), 8450);
  EXPECT_EQ(BarRules::ReviewCoins(0, 1, 0), 400);
  EXPECT_EQ(BarRules::ReviewCoins(50, 14, 2), 7000 + 5600 + 5600);
  const float x[] = {0, 0, 0, 0, -20, -35, -50, -75, -100, -125, -125};
  for (int n = 0; n <= 10; ++n) EXPECT_EQ(BarRules::CoinLabelX(n), x[n]) << n;
}

class ToppingCandidatesTest : public ::testing::Test {
 protected:
  // UserData is static, so each test starts on its own store in memory and clears it afterwards;
  // unlocks would otherwise leak into the next test.
  void SetUp() override {
    UserData::ResetForTests();
    UserData::Install(std::make_shared<nf::MemoryKeyValueStore>());
  }
  void TearDown() override { UserData::ResetForTests(); }
  static void Unlock(std::initializer_list<FieldType> kinds) {
    for (FieldType k : kinds)
      UserData::SetValueKey("KEY_Fruit_{0}_Unlocked", static_cast<int32_t>(k), 1);
  }
};

TEST_F(ToppingCandidatesTest, ForAFewUnlockSets) {
  using F = FieldType;
  const std::vector<F> rare = {F::Hiem_Naruto, F::Hiem_Mang, F::Hiem_Rauxanh, F::Hiem_ThitviMiso};
  EXPECT_EQ(BarRules::ToppingCandidates(), rare);

  // Three unlocks add only PhoMai and Bo. None of the three kinds is itself a candidate.
  Unlock({F::SuaBo, F::LuaMi, F::Ot});
  std::vector<F> milk = {F::PhoMai, F::Bo};
  milk.insert(milk.end(), rare.begin(), rare.end());
  EXPECT_EQ(BarRules::ToppingCandidates(), milk);

  // These unlocks add to the earlier ones in the same store, so PhoMai and Bo are still expected.
  // The order is compared too: they stand between ThitHeo and Rong, whatever was unlocked first.
  Unlock({F::Gia, F::BapCai, F::Bap, F::Nam, F::TrungGa, F::ThitGa, F::ThitHeo, F::Rong, F::Muc,
          F::Tom, F::Cua});
  const std::vector<F> all = {F::Gia,
                              F::BapCai,
                              F::Bap,
                              F::Nam,
                              F::TrungGa,
                              F::ThitGa,
                              F::ThitHeo,
                              F::PhoMai,
                              F::Bo,
                              F::Rong,
                              F::Muc,
                              F::Tom,
                              F::Cua,
                              F::Hiem_Naruto,
                              F::Hiem_Mang,
                              F::Hiem_Rauxanh,
                              F::Hiem_ThitviMiso};
  EXPECT_EQ(BarRules::ToppingCandidates(), all);
}

TEST(BarShuffleTest, EveryEntryLeavesItsPlace) {
  // An ordinary shuffle of seven leaves some entry in place about 63 times in 100, so fifty seeds
  // would show it.
  for (uint64_t seed = 1; seed <= 50; ++seed) {
    nf::Random::Seed(seed);
    std::vector<int> items = {0, 1, 2, 3, 4, 5, 6};
    Brothery::Shuffle(items);
    for (int i = 0; i < 7; ++i) EXPECT_NE(items[static_cast<size_t>(i)], i) << seed;
    // Sorting shows that no entry was lost or doubled on the way.
    std::sort(items.begin(), items.end());
    EXPECT_EQ(items, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
  }
}

}  // namespace
}  // namespace bar::test
