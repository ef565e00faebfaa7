// Thieves on the street, played as the player meets them: a counter full enough tempts a thief,
// he grabs its coins and runs; the walker (or the guard) running into him makes him drop them
// for the walker to pick up, and a catch keeps thieves away for two minutes.
#include <algorithm>

#include "game/store/TheSecurity.h"
#include "game/store/TheThief.h"
#include "game/store/ThiefManager.h"
#include "tests/storewalker/StoreFixture.h"

namespace storewalker::test {
namespace {

// One stall, west of the street's middle; no noodles, so its counter holds what it was given.
const nf::Vec3 kStall{-10.f, 0.f, -1.f};

class ThiefTest : public StoreFixture {
 protected:
  void SetUp() override {
    StoreFixture::SetUp();
    fullStreet = true;
  }

  void LaunchWithCounter(int coins, int value) {
    stallRecord = StoreData{1, 1, 0, value, coins, 1};
    Launch({kStall});
    stall = scene->Find("TheStore[1]")->GetComponent<TheStore>();
    thief = scene->FindObjectOfType<TheThief>(true);
    ASSERT_NE(thief, nullptr);
  }

  // Frames until `done` holds, at most `seconds` of game time; the seconds it took.
  template <typename F>
  float RunUntil(F done, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60.f); ++i) {
      if (done()) return static_cast<float>(i) / 60.f;
      Run(1);
    }
    return done() ? seconds : -1.f;
  }

  bool Stolen() const { return thief->cash && thief->cash->activeSelf(); }

  // The walker steps into the thief where he stands.
  void Catch() {
    PlaceWalker(thief->transform().position());
    Run(1);
  }

  std::vector<nf::GameObject*> DroppedCoins() const {
    std::vector<nf::GameObject*> out;
    for (nf::GameObject* o : scene->FindWithTag(Tag::DropGem)) out.push_back(o);
    return out;
  }

  // The walker walks over every dropped coin once they lie still.
  void CollectDroppedCoins() {
    RunSeconds(3.f);
    // Stepping on one coin may pick up its neighbours too, so look again after every step.
    for (int steps = 0; steps < 100; ++steps) {
      const std::vector<nf::GameObject*> coins = DroppedCoins();
      if (coins.empty()) break;
      PlaceWalker(coins.front()->transform().position());
      Run(1);
    }
    Run(1);
  }

  TheStore* stall = nullptr;
  TheThief* thief = nullptr;
};

TEST_F(ThiefTest, OnlyACounterOfThirtyCoinsTemptsAThief) {
  struct Case {
    int coins;
    bool robbed;
  };
  for (const Case& c : {Case{29, false}, Case{30, true}, Case{60, true}}) {
    SCOPED_TRACE(c.coins);
    LaunchWithCounter(c.coins, 10 * c.coins);
    const float arrived = RunUntil([&] { return thief->IsOut(); }, 60.f);
    if (!c.robbed) {
      EXPECT_LT(arrived, 0.f);
      continue;
    }
    // The first look comes 3 to 7 s after the street opens.
    EXPECT_GE(arrived, 2.9f);
    EXPECT_LE(arrived, 7.1f);
    EXPECT_TRUE(thief->IsShowingWarningIcon);
    EXPECT_TRUE(Shown("ThiefIcon"));
    EXPECT_TRUE(manager->isShowingCaution) << "the alarm sounds";
  }
}

TEST_F(ThiefTest, AnUncaughtThiefTakesTheWholeCounter) {
  UserData::Coins = 500;
  LaunchWithCounter(32, 900);
  ASSERT_GE(RunUntil([&] { return Stolen(); }, 30.f), 0.f);
  EXPECT_TRUE(stall->wasStolen);
  for (const auto& coin : stall->CoinList) EXPECT_FALSE(coin->activeSelf());
  // Two coins over thirty: two more bags.
  EXPECT_TRUE(thief->cashList[1]->activeSelf());
  EXPECT_FALSE(thief->cashList[2]->activeSelf());

  // The walker cannot take a stolen counter.
  PlaceWalker(stall->transform().position() + nf::Vec3(3.1f, 0, 1));
  Run(2);
  EXPECT_EQ(UserData::Coins, 500);
  PlaceWalker(nf::Vec3(-60.f, 0.f, -45.f));

  ASSERT_GE(RunUntil([&] { return !thief->IsOut(); }, 30.f), 0.f);
  EXPECT_FALSE(Shown("ThiefIcon"));
  EXPECT_FALSE(thief->IsShowingWarningIcon);
  EXPECT_EQ(UserData::Coins, 500);
  EXPECT_EQ(stall->data->coinGet, 0);
  EXPECT_EQ(stall->data->coinCount, 0);
  EXPECT_EQ(stall->countCoin, 0);
  EXPECT_FALSE(stall->wasStolen) << "the stall starts again from an empty counter";
}

TEST_F(ThiefTest, ACaughtThiefDropsTheLootAsCoinsWorthItsShare) {
  UserData::Coins = 0;
  LaunchWithCounter(30, 600);
  ASSERT_GE(RunUntil([&] { return Stolen(); }, 30.f), 0.f);
  Catch();
  EXPECT_TRUE(thief->hitPlayerOne);
  EXPECT_FALSE(Stolen());
  EXPECT_FALSE(Shown("ThiefIcon"));
  EXPECT_TRUE(manager->isCallDelay) << "the thieves stay away for a while";
  const auto coins = DroppedCoins();
  ASSERT_EQ(coins.size(), 15u);
  for (nf::GameObject* coin : coins) EXPECT_EQ(coin->name, "40");
  EXPECT_EQ(stall->data->coinGet, 0) << "the counter's value lies on the ground now";

  // Not in the first half second after the catch.
  PlaceWalker(coins[0]->transform().position());
  Run(1);
  EXPECT_EQ(UserData::Coins, 0);
  CollectDroppedCoins();
  EXPECT_EQ(UserData::Coins, 600);
  EXPECT_TRUE(DroppedCoins().empty());
}

TEST_F(ThiefTest, TheDropLosesTheRemainderOfItsDivision) {
  UserData::Coins = 0;
  LaunchWithCounter(47, 1000);  // 32 coins of 31, 8 lost
  ASSERT_GE(RunUntil([&] { return Stolen(); }, 30.f), 0.f);
  Catch();
  ASSERT_EQ(DroppedCoins().size(), 32u);
  CollectDroppedCoins();
  EXPECT_EQ(UserData::Coins, 992);
}

TEST_F(ThiefTest, ACounterCollectedFirstSendsHimAwayEmptyHanded) {
  UserData::Coins = 0;
  LaunchWithCounter(30, 300);
  ASSERT_GE(RunUntil([&] { return thief->IsOut(); }, 10.f), 0.f);
  stall->GetCoin(Position());
  EXPECT_EQ(UserData::Coins, 300);
  ASSERT_GE(RunUntil([&] { return !thief->IsOut(); }, 30.f), 0.f);
  EXPECT_TRUE(thief->wasFailedThisTime);
  EXPECT_FALSE(stall->wasStolen);
  // A bill laid meanwhile stays on the counter.
  stall->CheckBill();
  RunSeconds(1.f);
  EXPECT_EQ(stall->data->coinCount, 1);
  ASSERT_EQ(stall->CoinList.size(), 1u);
  EXPECT_TRUE(stall->CoinList[0]->activeSelf());
}

TEST_F(ThiefTest, AfterACatchTheNextThiefComesNoSoonerThanTwoMinutesLater) {
  LaunchWithCounter(30, 300);
  ASSERT_GE(RunUntil([&] { return Stolen(); }, 30.f), 0.f);
  Catch();
  // A full counter again at once.
  for (int i = 0; i < 30; ++i) stall->CheckBill();
  ASSERT_EQ(stall->countCoin, 30);
  const float next = RunUntil([&] { return thief->IsOut() && !thief->hitPlayerOne; }, 140.f);
  EXPECT_GE(next, 123.f);
  EXPECT_LE(next, 127.1f);
}

TEST_F(ThiefTest, TheGuardRunsDownAThiefOnHisBeat) {
  UserData::Coins = 0;
  LaunchWithCounter(30, 600);
  auto* guard = scene->FindObjectOfType<TheSecurity>(true);
  ASSERT_NE(guard, nullptr);
  auto hire = [&](nf::Vec3 at) {
    guard->transform().SetPosition(at);
    guard->gameObject().SetActive(true);
    EXPECT_EQ(guard->lastAnim, "walk");
  };

  // On patrol while the street is calm; on the run once a thief comes.
  hire(nf::Vec3(-60.f, 0.2f, -70.f));
  ASSERT_GE(RunUntil([&] { return thief->IsOut(); }, 10.f), 0.f);
  ASSERT_GE(RunUntil([&] { return guard->wasFocusTarget; }, 1.f), 0.f);
  EXPECT_EQ(guard->lastAnim, "run");
  // He gets him before the counter: nothing is taken, nothing dropped.
  ASSERT_GE(RunUntil([&] { return thief->hitPlayerOne; }, 10.f), 0.f);
  EXPECT_FALSE(stall->wasStolen);
  EXPECT_TRUE(DroppedCoins().empty());
  EXPECT_EQ(guard->lastAnim, "walk");

  // Two minutes on, a thief who already holds the bag drops it.
  guard->gameObject().SetActive(false);
  ASSERT_GE(RunUntil([&] { return Stolen(); }, 140.f), 0.f);
  hire(thief->transform().position() + nf::Vec3(-6.f, 0.f, 0.f));
  ASSERT_GE(RunUntil([&] { return thief->hitPlayerOne; }, 5.f), 0.f);
  EXPECT_EQ(DroppedCoins().size(), 15u);
  CollectDroppedCoins();
  EXPECT_EQ(UserData::Coins, 600);
}

}  // namespace
}  // namespace storewalker::test
