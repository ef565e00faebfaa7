// The HUD's coin counter and the coin piles that fly into it, on the built scene.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/core/Random.h"
#include "engine/device/Haptics.h"
#include "game/core/EVibrationType.h"
#include "game/rewards/CoinManager.h"
#include "game/rewards/CoinRewardManager.h"
#include "tests/rewards/RewardsFixture.h"

namespace rewards::test {
namespace {

// The number a coin text stands for: "999", "1.50k", "2m".
double ValueOf(const std::string& text) {
  // strtod stops at the first character that is not part of a number, so "1.50k" gives 1.5 and the
  // suffix scales it to 1500.
  const double x = std::strtod(text.c_str(), nullptr);
  if (text.ends_with('k')) return x * 1e3;
  if (text.ends_with('m')) return x * 1e6;
  return x;
}

// counter and pile stay null until LaunchCounter has run, so a test calls it before using either;
// a balance it wants at launch is stored before that.
class CoinTest : public RewardsFixture {
 protected:
  void LaunchCounter() {
    Launch();
    counter = Object("CoinCounter").GetComponent<CoinManager>();
    pile = Object("CoinRewardManager").GetComponent<CoinRewardManager>();
    ASSERT_NE(counter, nullptr);
    ASSERT_NE(pile, nullptr);
    pile->OnCoinRewardFinished.Subscribe(this, this, [this] { ++finished; });
    // Seeded after the launch, so random draws made while the scene starts do not shift the
    // sequence the piles use.
    nf::Random::Seed(7);
  }
  int CoinsShown() {
    const auto& coins = pile->CoinList;
    // The null test comes first, so an empty entry of the list is skipped rather than
    // dereferenced.
    return static_cast<int>(std::count_if(coins.begin(), coins.end(), [](const auto& c) {
      return c && c->activeInHierarchy() && c->template GetComponent<nf::Sprite>();
    }));
  }

  CoinManager* counter = nullptr;
  CoinRewardManager* pile = nullptr;
  int finished = 0;
};

TEST_F(CoinTest, TheCounterFollowsTheBalanceInItsShortForm) {
  LaunchCounter();
  // No frame is run between the write and the read, so the label has to change within the write
  // itself. 1500 keeps two decimals, while a whole 2'000'000 drops them.
  for (const auto& [coins, text] :
       {std::pair{999, "999"}, {1500, "1.50k"}, {2'000'000, "2m"}, {0, "0"}}) {
    UserData::Coins = coins;
    EXPECT_EQ(TextOf("CoinText"), text);
  }
  counter->ShowCoin(false);
  EXPECT_FALSE(Object("CoinText").GetComponent<nf::Label>()->enabled());
  EXPECT_FALSE(Object("CoinIcon").GetComponent<nf::Sprite>()->enabled());
  counter->ShowCoin(true);
  EXPECT_TRUE(Object("CoinText").GetComponent<nf::Label>()->enabled());
}

TEST_F(CoinTest, ACountUpCreditsAtOnceAndRisesToTheNewBalanceInASecond) {
  UserData::Coins = 0;
  LaunchCounter();
  // Drops whatever the launch requested, so the ticks counted below belong to the count-up alone.
  nf::Haptics::ClearRequests();
  counter->UpdateCoin(1500);
  EXPECT_EQ(UserData::Coins, 1500);
  EXPECT_EQ(TextOf("CoinText"), "1.50k");  // the write shows the balance in its own frame
  std::vector<double> shown;
  // At 60 frames a second this goes ten frames past the end, enough for ticks that failed to stop
  // to break the upper limit of 62.
  for (int frame = 0; frame < 70; ++frame) {
    Run(1);
    shown.push_back(ValueOf(TextOf("CoinText")));
  }
  // A steady rise would show 25 after one frame (1500 / 60), so a value under 100 proves that the
  // label went back to the start although the balance is already credited.
  EXPECT_LT(shown.front(), 100.0);
  // Equal neighbours pass, so a rounded value may repeat, but it may not drop.
  EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
  EXPECT_EQ(TextOf("CoinText"), "1.50k");
  // About one tick a frame for the second it runs, and none after.
  const auto ticks = nf::Haptics::Requests().size();
  EXPECT_GE(ticks, 59u);
  EXPECT_LE(ticks, 62u);
  EXPECT_EQ(nf::Haptics::Requests().front().kind,
            static_cast<int>(EVibrationType::VibrateSuperLight_Peek));
}

TEST_F(CoinTest, ANegativeCountUpShowsTheLowerBalanceFromTheFirstFrame) {
  LaunchCounter();
  ASSERT_EQ(UserData::Coins, 500);
  counter->UpdateCoin(-100);
  EXPECT_EQ(UserData::Coins, 400);
  for (int frame = 0; frame < 65; ++frame) {
    Run(1);
    ASSERT_EQ(TextOf("CoinText"), "400") << frame;
  }
}

TEST_F(CoinTest, APileShowsCoinsByItsAmount) {
  LaunchCounter();
  // The pairs sit on the steps: 49 still gives 10 coins and 50 gives 20. Below the first step
  // there is one coin per unit, and 60 is the cap.
  for (const auto& [amount, coins] : {std::pair{7, 7},
                                      {20, 10},
                                      {49, 10},
                                      {50, 20},
                                      {100, 30},
                                      {999, 40},
                                      {1999, 50},
                                      {2000, 60},
                                      {1'000'000, 60}}) {
    pile->ShowReward(amount, nf::Vec3(0.f), 80.f);
    Run(1);
    EXPECT_EQ(CoinsShown(), coins) << amount;
    // Outlasts the 2.1 s of a pile, so its coins cannot be counted with the next amount's.
    RunSeconds(2.2f);
    EXPECT_EQ(CoinsShown(), 0) << amount;
  }
}

TEST_F(CoinTest, NoPileForNothing) {
  LaunchCounter();
  for (int amount : {0, -5}) {
    pile->ShowReward(amount, nf::Vec3(0.f), 80.f);
    // Longer than a whole pile, so a late credit or finish would show too.
    RunSeconds(2.5f);
    EXPECT_TRUE(pile->CoinList.empty());
    EXPECT_EQ(UserData::Coins, 500);
    EXPECT_EQ(finished, 0);
  }
}

TEST_F(CoinTest, APileBurstsFliesIntoTheCounterCreditsAndFinishesOnTime) {
  LaunchCounter();
  const nf::Vec3 start(40.f, -100.f, 0.f);
  constexpr float radius = 90.f;
  pile->ShowReward(100, start, radius);
  EXPECT_FLOAT_EQ(pile->DelayToFinished, 2.1f);
  // The target is the counter's icon, wherever it is drawn from.
  const nf::Vec3 icon = Object("CoinIcon").transform().position();
  EXPECT_NEAR(
      glm::distance(pile->TargetConvertedPosition, pile->transform().InverseTransformPoint(icon)),
      0.f, 1e-3f);

  RunSeconds(0.5f);  // burst: every coin at full size within the radius
  for (const auto& coin : pile->CoinList) {
    const nf::Vec3 at = coin->transform().localPosition();
    // Each axis is checked by itself, so the coins may fill a square reaching 90 to each side of
    // the start.
    EXPECT_LE(std::abs(at.x - start.x), radius + 1e-3f);
    EXPECT_LE(std::abs(at.y - start.y), radius + 1e-3f);
    EXPECT_EQ(coin->transform().localScale(), Object("BaseCoin").transform().localScale());
  }

  // The half second above was 30 frames, so frame counts from ShowReward.
  int frame = 30;
  int creditFrame = -1;
  // The limit of 200 ends the loop if the pile never finishes; the checks below then fail.
  while (frame < 200 && finished == 0) {
    Run(1);
    ++frame;
    // Keeps the first frame at 500 + 100. Without a credit it stays -1 and fails the lower limit.
    if (creditFrame < 0 && UserData::Coins == 600) creditFrame = frame;
  }
  EXPECT_GE(creditFrame, 72);  // 1.2 s
  EXPECT_LE(creditFrame, 85);  // 1.4 s
  EXPECT_NEAR(frame, 126, 1);  // 2.1 s
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(pile->CoinList.empty());
}

TEST_F(CoinTest, TheFirstPileToFinishTakesAnOverlappingOneWithIt) {
  LaunchCounter();
  pile->ShowReward(10, nf::Vec3(0.f), 50.f);
  RunSeconds(0.5f);
  pile->ShowReward(5, nf::Vec3(0.f), 50.f);
  Run(1);
  EXPECT_EQ(CoinsShown(), 15);
  // The first pile is now about 2.2 s old and past its end, the second only about 1.7 s.
  RunSeconds(1.7f);  // the first pile's end
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(CoinsShown(), 0);
  RunSeconds(0.6f);
  // The second pile lost its coins early but still finishes in its own time and pays: 500 + 10 + 5
  // = 515.
  EXPECT_EQ(finished, 2);
  EXPECT_EQ(UserData::Coins, 515);
}

}  // namespace
}  // namespace rewards::test
