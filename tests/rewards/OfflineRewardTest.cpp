// The welcome-back bonus, played through the scene with the device clock moved by the test: the
// launch cover, the check at launch and on resume, the bonus and its clamps, the stock
// draw-down when the bonus is taken, and what a resume, a kill or a clock set back must not do.
#include "game/core/Goods.h"
#include "tests/rewards/StreetFixture.h"

namespace rewards::test {
namespace {

using Manager = OfflineRewardManager;

class OfflineRewardTest : public StreetFixture {
 protected:
  // The player last played `seconds` ago.
  static void LastPlayed(double seconds) {
    UserData::SaveTimeOfKey(Manager::Key_Next_Reward_DateTime,
                            DateTime::Now().AddSeconds(-seconds));
  }
  static void StockEveryGood(int32_t units) {
    for (const Good& good : Goods::All())
      if (good.store) *good.store = units;
  }
  static void ExpectEveryStock(int32_t units) {
    for (const Good& good : Goods::All()) {
      if (good.store) {
        EXPECT_EQ(static_cast<int32_t>(*good.store), units) << good.store->Key();
      }
    }
  }
  // The player taps Get, as soon as it shows.
  bool TakeBonus() {
    auto* button = offline->buttonGet->GetComponent<nf::Button>();
    const bool taken = offline->buttonGet->activeInHierarchy() && button && button->Press();
    Run(1);
    return taken;
  }
  bool PopupShown() const { return offline->content && offline->content->activeSelf(); }
  std::string Bonus() const { return offline->coinText->text; }
  // Away in the background for `seconds`, then back.
  void Background(double seconds) {
    scene->ApplicationPause(true);
    nf::Clock::Advance(seconds);
    scene->ApplicationPause(false);
    Run(1);
  }
};

TEST(OfflineRewardRules, TimeAwayIsClampedToFiveSecondsAndEightMinutes) {
  struct Case {
    double away;
    int units;
  };
  for (const Case& c : {Case{0.5, 1}, Case{2, 1}, Case{9.9, 1}, Case{10, 2}, Case{30.1, 6},
                        Case{61, 12}, Case{479.9, 95}, Case{480, 96}, Case{7 * 86400.0, 96}}) {
    SCOPED_TRACE(c.away);
    EXPECT_EQ(OfflineRewardManager::Units(c.away), c.units);
  }
  EXPECT_EQ(OfflineRewardManager::Bonus(2, 1), 24);
  EXPECT_EQ(OfflineRewardManager::Bonus(5, 96), 23040);
  EXPECT_EQ(OfflineRewardManager::Bonus(5, 6), 1440);
  EXPECT_EQ(OfflineRewardManager::Bonus(1, 96), 0);
  EXPECT_EQ(OfflineRewardManager::Bonus(50000, 96), INT32_MAX) << "an edited level stays in range";
}

TEST(OfflineRewardRules, TheBonusLabelMovesLeftAsItGrows) {
  const std::pair<size_t, float> cases[] = {{2, 0.f},   {3, 0.f},   {4, -10.f}, {5, -20.f},
                                            {6, -30.f}, {7, -40.f}, {8, -55.f}, {12, -55.f}};
  for (auto [length, x] : cases) EXPECT_FLOAT_EQ(OfflineRewardManager::CenterCoinLabel(length), x);
}

TEST_F(OfflineRewardTest, TenMinutesAwayAtLevelFivePaysEightMinutesOfSales) {
  UserData::GameLevel = 5;
  UserData::Coins = 500;
  StockEveryGood(200);
  UserData::GiaCuaHang = 50;
  LastPlayed(600);
  Open();
  EXPECT_TRUE(Shown("Loading"));
  EXPECT_FALSE(PopupShown());
  RunSeconds(Manager::kCoverSeconds + 0.05f);
  EXPECT_FALSE(scene->Find("Loading")) << "the cover is gone";
  ASSERT_TRUE(PopupShown());
  EXPECT_EQ(Bonus(), "+23.04k");
  EXPECT_FLOAT_EQ(offline->coinText->transform().localPosition().x, -40.f);
  EXPECT_TRUE(AreaContext::Instance()->IsRewardToday);
  EXPECT_TRUE(Shown(nf::HouseAdMediation::BannerName)) << "the banner comes after the cover";
  EXPECT_FALSE(offline->buttonGet->activeSelf());
  auto* farmer = AreaContext::Instance()->Walker(SceneType::Farm);
  ASSERT_NE(farmer, nullptr);
  EXPECT_TRUE(farmer->IsOtherPopUp);
  // Nothing is sold before the bonus is taken.
  EXPECT_EQ(UserData::VatMiCuaHang, 200);
  EXPECT_EQ(UserData::GiaCuaHang, 50);

  RunSeconds(Manager::kButtonDelay);
  ASSERT_TRUE(offline->buttonGet->activeSelf());
  ASSERT_TRUE(TakeBonus());
  EXPECT_FALSE(PopupShown());
  EXPECT_EQ(UserData::Coins, 500 + 23040);
  EXPECT_EQ(UserData::VatMiCuaHang, 104);
  EXPECT_EQ(UserData::GiaCuaHang, 0) << "never below 0";
  EXPECT_FALSE(farmer->IsOtherPopUp);
  EXPECT_TRUE(Shown("dragTUT")) << "the first bonus since launch shows the drag hint";
}

TEST_F(OfflineRewardTest, ThirtySecondsAwayPaysSixUnits) {
  UserData::GameLevel = 5;
  UserData::Coins = 0;
  StockEveryGood(10);
  LastPlayed(30 - Manager::kCoverSeconds + 0.1);
  Open();
  RunSeconds(Manager::kCoverSeconds + 0.05f);
  ASSERT_TRUE(PopupShown());
  EXPECT_EQ(Bonus(), "+1.44k");
  EXPECT_FLOAT_EQ(offline->coinText->transform().localPosition().x, -30.f);
  RunSeconds(Manager::kButtonDelay + 0.05f);
  ASSERT_TRUE(TakeBonus());
  EXPECT_EQ(UserData::Coins, 1440);
  ExpectEveryStock(4);
}

TEST_F(OfflineRewardTest, NothingIsPaidAtLevelOneOrOnAFirstLaunch) {
  for (int level : {1, 3}) {
    SCOPED_TRACE(level);
    FreshInstall();
    UserData::GameLevel = level;
    UserData::Coins = 500;
    StockEveryGood(10);
    if (level == 1) LastPlayed(600);  // a first launch has no stamp
    Open();
    RunSeconds(Manager::kCoverSeconds + 0.05f);
    EXPECT_FALSE(PopupShown());
    EXPECT_FALSE(AreaContext::Instance()->Walker(SceneType::Farm)->IsOtherPopUp);
    EXPECT_TRUE(Shown("dragTUT"));
    EXPECT_EQ(UserData::Coins, 500);
    ExpectEveryStock(10);
  }
}

TEST_F(OfflineRewardTest, AResumePaysOnlyAfterMoreThanAMinute) {
  struct Case {
    double away;
    int32_t coins;
  };
  for (const Case& c : {Case{30, 0}, Case{60, 0}, Case{61, 12 * 20 * 12}}) {
    SCOPED_TRACE(c.away);
    FreshInstall();
    UserData::GameLevel = 5;
    UserData::Coins = 0;
    StockEveryGood(50);
    Start();
    ASSERT_FALSE(PopupShown());
    Background(c.away);
    EXPECT_EQ(PopupShown(), c.coins > 0);
    if (PopupShown()) {
      RunSeconds(Manager::kButtonDelay + 0.05f);
      ASSERT_TRUE(TakeBonus());
    }
    EXPECT_EQ(UserData::Coins, c.coins);
    ExpectEveryStock(c.coins > 0 ? 50 - 12 : 50);
  }
}

TEST_F(OfflineRewardTest, AResumeWhileTheBonusIsOnShowCountsTheTimeAwayOnce) {
  UserData::GameLevel = 5;
  UserData::Coins = 0;
  StockEveryGood(200);
  LastPlayed(600);
  Open();
  RunSeconds(Manager::kCoverSeconds + 0.05f);
  ASSERT_TRUE(PopupShown());
  Background(300);
  EXPECT_EQ(Bonus(), "+23.04k");
  RunSeconds(Manager::kButtonDelay + 0.05f);
  ASSERT_TRUE(TakeBonus());
  EXPECT_EQ(UserData::Coins, 23040);
  ExpectEveryStock(104);
  // Only a new time away pays again.
  Background(30);
  EXPECT_FALSE(PopupShown());
}

TEST_F(OfflineRewardTest, AKillWhileTheBonusIsOnShowOffersItAgainOnce) {
  UserData::GameLevel = 5;
  UserData::Coins = 0;
  StockEveryGood(200);
  LastPlayed(600);
  Open();
  RunSeconds(Manager::kCoverSeconds + 0.05f);
  ASSERT_TRUE(PopupShown());
  // Killed with everything written so far flushed (an autosave a moment before): no quit, no
  // pause reaches the game.
  scene.reset();
  ExpectEveryStock(200);
  EXPECT_EQ(UserData::Coins, 0);

  Open();
  RunSeconds(Manager::kCoverSeconds + 0.05f);
  ASSERT_TRUE(PopupShown());
  EXPECT_EQ(Bonus(), "+23.04k");
  RunSeconds(Manager::kButtonDelay + 0.05f);
  ASSERT_TRUE(TakeBonus());
  EXPECT_EQ(UserData::Coins, 23040);
  ExpectEveryStock(104);
}

TEST_F(OfflineRewardTest, AClockSetBackPaysNothingAndCountsFromNow) {
  UserData::GameLevel = 5;
  UserData::Coins = 0;
  StockEveryGood(50);
  LastPlayed(-3600);  // a stamp an hour ahead: the clock went back
  Start();
  EXPECT_FALSE(PopupShown());
  EXPECT_EQ(UserData::Coins, 0);
  ExpectEveryStock(50);
  // The wait restarted at the launch: a minute and a bit later a resume pays.
  Background(61);
  EXPECT_TRUE(PopupShown());
}

TEST_F(OfflineRewardTest, AResumeUnderAFullScreenAdNeitherChecksNorSaves) {
  UserData::GameLevel = 5;
  StockEveryGood(50);
  Start();
  const DateTime stamp = UserData::LoadTimeOfKey(Manager::Key_Next_Reward_DateTime);
  AreaContext::Instance()->IsShowingAds = true;
  Background(600);
  EXPECT_FALSE(PopupShown());
  EXPECT_EQ(UserData::LoadTimeOfKey(Manager::Key_Next_Reward_DateTime), stamp);
  ExpectEveryStock(50);
}

}  // namespace
}  // namespace rewards::test
