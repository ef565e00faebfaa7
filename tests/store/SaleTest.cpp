#include <gtest/gtest.h>

#include <cmath>

#include "engine/device/Haptics.h"
#include "tests/store/StoreFixture.h"

namespace store::test {
namespace {

class SaleTest : public StoreFixture {
 protected:
  // The first stall, bought earlier, at game level 2 and the given levels.
  TheStore& OpenFirstStall(int storeLevel = 1, int speedLevel = 1, bool fast = false) {
    UserData::StoreUnlockedId = 1;
    UserData::GameLevel = 2;
    SaveBought(0, storeLevel, speedLevel);
    Launch([&] { gm->IsSpeedUp = fast; });
    return Stall(0);
  }
  static void StockEveryGood(int amount) {
    for (SavedValue<int32_t>* stock :
         {&UserData::VatMiCuaHang, &UserData::GiaCuaHang, &UserData::BapCaiCuaHang,
          &UserData::BapCuaHang, &UserData::NamCuaHang, &UserData::OtCuaHang,
          &UserData::TrungGaCuaHang, &UserData::ThitGaCuaHang, &UserData::ThitHeoCuaHang,
          &UserData::PhoMaiCuaHang, &UserData::BoCuaHang, &UserData::RongCuaHang,
          &UserData::MucCuaHang, &UserData::TomCuaHang, &UserData::CuaCuaHang})
      *stock = amount;
  }
};

TEST_F(SaleTest, ABillIsTheBasePlusAToppingPriceForEveryGoodInStock) {
  struct Case {
    const char* what;
    void (*stock)();
    int bill;
  };
  const Case cases[] = {
      {"noodles only", [] { UserData::VatMiCuaHang = 5; }, 13},
      {"one of each vegetable",
       [] {
         UserData::VatMiCuaHang = 5;
         UserData::GiaCuaHang = UserData::BapCaiCuaHang = UserData::BapCuaHang = 1;
         UserData::NamCuaHang = UserData::OtCuaHang = 1;
       },
       93},
      // Ranch 19 + 20 + 21, cheese 22, butter 23, sea 20 + 21 + 22 + 23.
      {"one of every good", [] { StockEveryGood(1); }, 93 + 60 + 45 + 86},
      // The base price is still earned when another stall took the last noodles.
      {"nothing left", [] {}, 13},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    TheStore& stall = OpenFirstStall();
    c.stock();
    const int noodles = UserData::VatMiCuaHang;
    stall.CheckBill();
    EXPECT_EQ(stall.data->coinGet, c.bill);
    EXPECT_EQ(stall.data->coinCount, 1);
    EXPECT_EQ(UserData::VatMiCuaHang, std::max(0, noodles - 1));
    EXPECT_EQ(UserData::GiaCuaHang, 0);
    EXPECT_EQ(UserData::OtCuaHang, 0);
  }
}

TEST_F(SaleTest, PortionsGrowWithTheLevelsButNotThePrices) {
  UserData::StoreUnlockedId = 13;
  UserData::GameLevel = 14;
  SaveBought(0, 10, 1);
  Launch();
  TheStore& stall = Stall(0);
  StockEveryGood(1000);
  stall.CheckBill();
  const int firstBill = stall.data->coinGet;
  EXPECT_GT(firstBill, 0);
  for (int i = 1; i < 20; ++i) stall.CheckBill();
  // Every topping is priced once a bill whatever its drawn portion: every bill is the same.
  EXPECT_EQ(stall.data->coinGet, 20 * firstBill);
  EXPECT_EQ(UserData::VatMiCuaHang, 980);
  EXPECT_EQ(UserData::PhoMaiCuaHang, 980);
  // Vegetables go one to four at a time, ranch and sea goods two or three at these levels.
  const int veg = 1000 - UserData::GiaCuaHang;
  EXPECT_GT(veg, 20);
  EXPECT_LE(veg, 80);
  for (int taken : {1000 - UserData::TrungGaCuaHang, 1000 - UserData::CuaCuaHang}) {
    EXPECT_GE(taken, 40);
    EXPECT_LE(taken, 60);
  }
  EXPECT_EQ(UserData::BapCaiCuaHang, UserData::GiaCuaHang);
}

TEST_F(SaleTest, ACounterHoldsSixtyCoinsWhileItsValueGoesOnGrowingAndCollectingPaysItAll) {
  TheStore& stall = OpenFirstStall();
  for (int i = 0; i < 65; ++i) stall.CheckBill();
  EXPECT_EQ(stall.data->coinGet, 65 * 13);
  EXPECT_EQ(stall.data->coinCount, 60);
  EXPECT_EQ(stall.CoinList.size(), 60u);
  EXPECT_EQ(CoinObjects(), 60u);
  RunSeconds(0.3f);
  // Rows of five, three rows a layer, beside the stall.
  const nf::Vec3 at = stall.transform().position();
  for (int i : {0, 7, 16, 59}) {
    const nf::Vec3 expected(at.x + 2.1f + 0.5f * static_cast<float>(i % 5),
                            0.3f * static_cast<float>(i / 15),
                            at.z + static_cast<float>((i % 15) / 5));
    const nf::Vec3 got = stall.CoinList[static_cast<size_t>(i)]->transform().position();
    EXPECT_NEAR(glm::length(got - expected), 0.f, 1e-4f) << i;
  }

  const int coins = UserData::Coins;
  stall.GetCoin(nf::Vec3(-60, 1, -62));
  EXPECT_EQ(UserData::Coins, coins + 65 * 13);
  EXPECT_EQ(PlayCount("SE_mixkit_1"), 1);
  EXPECT_EQ(nf::Haptics::Requests().size(), 1u);
  EXPECT_EQ(stall.data->coinGet, 0);
  EXPECT_EQ(stall.data->coinCount, 0);
  EXPECT_EQ(stall.countCoin, 0);
  EXPECT_TRUE(stall.CoinList.empty());
  RunSeconds(1.5f);
  for (const auto& coin : stall.CoinListPool) EXPECT_FALSE(coin->activeSelf());

  // The next bills lay the same coins out again from the first place.
  stall.CheckBill();
  EXPECT_EQ(CoinObjects(), 60u);
  RunSeconds(0.3f);
  EXPECT_NEAR(glm::length(stall.CoinList[0]->transform().position() - (at + nf::Vec3(2.1f, 0, 0))),
              0.f, 1e-4f);
  EXPECT_EQ(stall.CoinList[0]->transform().localScale(), nf::Vec3(1.f));
  // An empty counter pays nothing.
  stall.GetCoin(nf::Vec3(0.f));
  stall.GetCoin(nf::Vec3(0.f));
  EXPECT_EQ(UserData::Coins, coins + 66 * 13);
}

TEST_F(SaleTest, AStolenCounterPaysNothingAndPricesTheDroppedCoins) {
  TheStore& stall = OpenFirstStall();
  for (int i = 0; i < 30; ++i) stall.CheckBill();
  stall.data->coinGet = 600;
  EXPECT_EQ(stall.GetCurrentCoinPrice(), 40);
  stall.WasStolen();
  EXPECT_TRUE(stall.wasStolen);
  for (const auto& coin : stall.CoinList) EXPECT_FALSE(coin->activeSelf());
  EXPECT_EQ(stall.data->coinGet, 600);

  // The thief takes back all but the coins he dropped.
  stall.GetCoinBackFromThief(15);
  EXPECT_FALSE(stall.wasStolen);
  EXPECT_TRUE(stall.CoinList[14]->activeSelf());
  EXPECT_FALSE(stall.CoinList[15]->activeSelf());

  stall.WasStolen();
  const int coins = UserData::Coins;
  stall.GetCoin(nf::Vec3(0.f));
  EXPECT_EQ(UserData::Coins, coins);
  EXPECT_EQ(PlayCount("SE_mixkit_1"), 0);
  EXPECT_EQ(stall.data->coinGet, 0);
  EXPECT_FALSE(stall.wasStolen);
  EXPECT_EQ(stall.GetCurrentCoinPrice(), 0);
}

TEST_F(SaleTest, ASaleCycleTakesItsTimeBySpeedLevelAndSpeedUp) {
  struct Case {
    int speedLevel;
    bool fast;
    float cycle;
  };
  for (const Case c : {Case{1, false, 3.85f}, Case{1, true, 2.65f}, Case{10, false, 2.77f},
                       Case{10, true, 1.57f}}) {
    SCOPED_TRACE(testing::Message() << c.speedLevel << (c.fast ? " fast" : ""));
    Fresh();
    TheStore& stall = OpenFirstStall(1, c.speedLevel, c.fast);
    EXPECT_EQ(stall.speedUpParticle->activeSelf(), c.fast);
    UserData::VatMiCuaHang = 100;
    std::vector<double> bills;
    int last = 0;
    for (int frame = 0; frame < 60 * 20; ++frame) {
      Run(1);
      if (stall.data->coinCount != last) {
        last = stall.data->coinCount;
        bills.push_back(scene->clock.time);
      }
    }
    ASSERT_GE(bills.size(), 4u);
    // The first bill: the first wait, then three steps.
    const double step = (c.fast ? 0.8 : 1.2) - 0.04 * (c.speedLevel - 1);
    const double first = bills[0] - 3 * step;
    if (c.fast)
      EXPECT_NEAR(first, 0.5, 0.05);
    else
      EXPECT_TRUE(std::abs(first - (2 - 0.1 * (c.speedLevel - 1))) < 0.05 ||
                  std::abs(first - (3 - 0.1 * (c.speedLevel - 1))) < 0.05)
          << first;
    for (size_t i = 1; i < bills.size(); ++i)
      EXPECT_NEAR(bills[i] - bills[i - 1], c.cycle, 0.05) << i;
  }
}

TEST_F(SaleTest, TheQueueMovesUpAndTheServedCustomerLeaves) {
  TheStore& stall = OpenFirstStall();
  EnterStore();
  UserData::VatMiCuaHang = 100;
  const auto& c = stall.CustomerList;
  const auto at = [&](size_t i, nf::Vec3 expected) {
    return glm::length(c[i]->transform().localPosition() - expected) < 1e-4f;
  };
  const nf::Vec3 step(-1.3f, 0, 0);
  // Just before the first bill: the first customer eats at the counter, the queue stepped up
  // behind him and the fourth came from the far end.
  while (!stall.bowl3D->activeSelf()) Run(1);
  RunSeconds(3.5f);
  EXPECT_EQ(stall.data->coinCount, 0);
  EXPECT_TRUE(at(0, stall.WayPaths[2]));
  EXPECT_NEAR(c[0]->transform().localEulerAngles().y, -10.f, 0.1f);
  EXPECT_TRUE(at(1, stall.WayPaths[1] + nf::Vec3(1, 0, 0) + step));
  EXPECT_TRUE(at(2, stall.WayPaths[1] + nf::Vec3(2, 0, 0) + step));
  EXPECT_TRUE(at(3, stall.WayPaths[0] + step));
  EXPECT_EQ(c[0]->lastAnim, "eating");

  // He pays, walks off and vanishes; the next steps up, and the one walking off is not in the
  // queue.
  while (stall.data->coinCount == 0) Run(1);
  RunSeconds(2.f);
  EXPECT_FALSE(c[0]->gameObject().activeSelf());
  EXPECT_TRUE(at(0, stall.WayPaths[3]));
  EXPECT_EQ(stall.eatingIndex, 1);
  EXPECT_TRUE(at(1, stall.WayPaths[2]));
  EXPECT_EQ(c[1]->lastAnim, "eating");
  EXPECT_NEAR(c[1]->transform().localEulerAngles().y, -10.f, 0.1f);
  EXPECT_TRUE(at(2, stall.WayPaths[1] + nf::Vec3(2, 0, 0) + 2.f * step));
  EXPECT_TRUE(at(3, stall.WayPaths[0] + 2.f * step));
  // He comes back at the end of the queue.
  RunSeconds(1.7f);
  EXPECT_TRUE(c[0]->gameObject().activeSelf());
  EXPECT_TRUE(at(0, stall.WayPaths[0] + step));
}

TEST_F(SaleTest, WithoutNoodlesNoOneIsServedAndTheNoticeShowsOncePerVisit) {
  TheStore& stall = OpenFirstStall();
  EnterStore();
  RunSeconds(12.f);
  EXPECT_EQ(stall.data->coinGet, 0);
  EXPECT_TRUE(stall.CustomerList[0]->gameObject().activeSelf());
  EXPECT_EQ(manager->isShowingUIStatus, 1);
  EXPECT_TRUE(gm->WasShowPopupOutOfVegetable);
  // A delivery: the sale picks up at the next check.
  UserData::VatMiCuaHang = 1;
  RunSeconds(8.f);
  EXPECT_EQ(stall.data->coinGet, 13);
  EXPECT_EQ(UserData::VatMiCuaHang, 0);
}

TEST_F(SaleTest, CounterCoinsAndTheirValueSurviveARestart) {
  TheStore& stall = OpenFirstStall();
  for (int i = 0; i < 17; ++i) stall.CheckBill();
  Restart();
  TheStore& again = Stall(0);
  EXPECT_EQ(again.data->coinGet, 17 * 13);
  EXPECT_EQ(again.data->coinCount, 17);
  EXPECT_EQ(again.CoinList.size(), 17u);
  EXPECT_EQ(again.countCoin, 17);
  RunSeconds(0.3f);
  const nf::Vec3 at = again.transform().position();
  EXPECT_NEAR(glm::length(again.CoinList[16]->transform().position() -
                          (at + nf::Vec3(2.1f + 0.5f, 0.3f, 0))),
              0.f, 1e-4f);
  // A pause saves too.
  again.CheckBill();
  scene->ApplicationPause(true);
  EXPECT_EQ(UserData::LoadStore(0)->coinCount, 18);
}

}  // namespace
}  // namespace store::test
