/*
 * Follows stalls from locked, through for sale, to bought and upgraded, mostly by standing the
 * farmer at them for a counted number of frames. Progress is put into UserData before Launch
 * because the stalls build their state from it, and cases in a loop call Fresh first so that
 * nothing carries over. Payment, saved rest, labels and circle fill are checked together, since
 * they must move in step. Stall takes an index from zero while the case tables use levels from
 * one, hence the level - 1.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "game/store/StaffStore.h"
#include "tests/store/StoreFixture.h"

namespace store::test {
namespace {

using StallTest = StoreFixture;

// The collider is what lets the farmer reach a stall. The stall must carry one, as the pointer is
// used unchecked.
bool TouchEnabled(const TheStore& stall) {
  return stall.gameObject().GetComponent<nf::BoxCollider>()->enabled();
}

TEST_F(StallTest, TheFirstStallIsPaidInAHundredFramesAndRaisesTheLevel) {
  Launch();
  TheStore& first = Stall(0);
  ASSERT_TRUE(first.IsActive);
  EXPECT_FALSE(first.isUnlocked);
  EXPECT_TRUE(TouchEnabled(first));
  EXPECT_EQ(first.priceLabel->text, "100");
  EXPECT_FLOAT_EQ(first.circleFill->arcDegrees, 360.f);
  // The next stall shows its lock, the one after nothing; neither can be touched.
  EXPECT_TRUE(Child(Stall(1), "lockGroup").activeSelf());
  EXPECT_FALSE(TouchEnabled(Stall(1)));
  EXPECT_FALSE(Child(Stall(2), "lockGroup").activeSelf());
  EXPECT_FALSE(TouchEnabled(Stall(2)));

  // A price of 100 is paid at one coin a frame, so 99 frames leave 1 coin and 360 * 1 / 100 = 3.6
  // degrees of the circle.
  StandAt(first, 99);
  EXPECT_FALSE(first.isUnlocked);
  EXPECT_EQ(first.unlockPrice, 1);
  EXPECT_EQ(first.priceLabel->text, "1");
  EXPECT_NEAR(first.circleFill->arcDegrees, 3.6f, 1e-4f);
  StandAt(first, 1);
  EXPECT_TRUE(first.isUnlocked);
  EXPECT_EQ(UserData::Coins, 400);
  EXPECT_EQ(UserData::GameLevel, 2);
  EXPECT_EQ(UserData::StoreUnlockedId, 1);
  EXPECT_TRUE(gm->isShowingLevelUpPopUp);
  EXPECT_EQ(manager->isShowingUIStatus, 2);
  EXPECT_EQ(PlayCount("SE_unlocking"), 1);
  EXPECT_EQ(PlayCount("powerupdrink_popup"), 1);
  // Written at the moment of purchase.
  EXPECT_EQ(*UserData::LoadStore(0), (StoreData{1, 1, 0, 0, 0, 1}));

  // The stall opens: its model, a bigger touch box, four customers of whom three queue.
  EXPECT_FALSE(Child(first, "priceGroup").activeSelf());
  EXPECT_TRUE(first.Group3D->activeSelf());
  EXPECT_EQ(first.gameObject().GetComponent<nf::BoxCollider>()->size(), nf::Vec3(5, 1, 5));
  // The model is counted only after a frame has run, so that Store3D has settled on a single
  // child.
  Run(1);
  ASSERT_EQ(first.Store3D->transform().childCount(), 1u);
  EXPECT_EQ(first.Store3D->transform().GetChild(0)->gameObject().name, "stall_1");
  ASSERT_EQ(first.CustomerList.size(), 4u);
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(first.CustomerList[static_cast<size_t>(i)]->gameObject().activeSelf(), i < 3) << i;
  // The queue starts at the second way point with one unit of x between places, which puts index 2
  // two units along.
  EXPECT_EQ(first.CustomerList[2]->transform().localPosition(),
            first.WayPaths[1] + nf::Vec3(2, 0, 0));

  // Stall 2 is now for sale, stall 3 shows its lock.
  EXPECT_TRUE(Stall(1).IsActive);
  EXPECT_TRUE(TouchEnabled(Stall(1)));
  EXPECT_FALSE(Child(Stall(1), "lockGroup").activeSelf());
  // Prices in the thousands are shortened on the label, while smaller ones such as 650 are written
  // out.
  EXPECT_EQ(Stall(1).priceLabel->text, "1k");
  EXPECT_TRUE(Child(Stall(2), "lockGroup").activeSelf());
  EXPECT_FALSE(Stall(2).IsActive);
}

// Buying either of these stalls moves StoreUnlockedId up by two but GameLevel by only one. For
// stall 2 the id goes from 1 to 3, which puts stalls 3 and 4 on sale and leaves stall 5 showing
// its lock.
TEST_F(StallTest, StallsTwoAndSevenEachOpenTwoStalls) {
  struct Case {
    int myLevel;
    std::vector<int> nowForSale;
    int teaser;
  };
  for (const Case& c : {Case{2, {3, 4}, 5}, Case{7, {8, 9}, 10}}) {
    SCOPED_TRACE(c.myLevel);
    Fresh();
    UserData::StoreUnlockedId = c.myLevel - 1;
    UserData::GameLevel = c.myLevel;
    UserData::Coins = 10000000;
    Launch();
    for (int level : c.nowForSale) EXPECT_FALSE(Stall(level - 1).IsActive) << level;
    // Payment takes 100 frames whatever the price, as long as the coins never limit the step.
    EXPECT_EQ(BuyByStanding(Stall(c.myLevel - 1)), 100);
    EXPECT_EQ(UserData::StoreUnlockedId, c.myLevel + 1);
    EXPECT_EQ(UserData::GameLevel, c.myLevel + 1);
    for (int level : c.nowForSale) EXPECT_TRUE(Stall(level - 1).IsActive) << level;
    EXPECT_TRUE(Child(Stall(c.teaser - 1), "lockGroup").activeSelf());
    EXPECT_FALSE(Stall(c.teaser - 1).IsActive);
  }
}

// The full step is a hundredth of the whole price, not of the rest. When the rest or the coins
// can't cover it, the step drops a hundredfold, then to 1: stall 8 with 999 coins pays 10 rather
// than 1000, although 100 would be affordable. Without coins nothing is paid and the paying sound
// stays off.
TEST_F(StallTest, PaymentStepsShrinkToWhatTheRestAndTheCoinsAllow) {
  struct Case {
    int myLevel;  // stall 2 costs 1000, stall 8 costs 100000
    int coins;
    int rest;
    int step;
  };
  for (const Case c : {Case{2, 5000, 1000, 10}, Case{2, 9, 1000, 1}, Case{2, 5000, 7, 1},
                       Case{8, 5000, 100000, 1000}, Case{8, 999, 100000, 10}, Case{8, 5, 100000, 1},
                       Case{2, 0, 1000, 0}}) {
    SCOPED_TRACE(testing::Message() << c.myLevel << " " << c.coins << " " << c.rest);
    Fresh();
    UserData::StoreUnlockedId = c.myLevel - 1;
    UserData::Coins = c.coins;
    // Status 0 with a rest above zero is a stall still being paid for, so it resumes at that rest
    // instead of its full price.
    UserData::SaveStore(c.myLevel - 1, StoreData{0, 1, c.rest, 0, 0, 1});
    Launch();
    TheStore& stall = Stall(c.myLevel - 1);
    ASSERT_EQ(stall.unlockPrice, c.rest);
    StandAt(stall, 1);
    EXPECT_EQ(stall.unlockPrice, c.rest - c.step);
    EXPECT_EQ(UserData::Coins, c.coins - c.step);
    EXPECT_EQ(stall.isUnlockingSE, c.step > 0);
    // The stored rest follows in the same frame, so leaving halfway loses no payment.
    EXPECT_EQ(stall.data->currentPrice, c.rest - c.step);
  }
}

TEST_F(StallTest, AHalfPaidStallKeepsItsRestAcrossVisitsAndRestarts) {
  UserData::StoreUnlockedId = 1;
  UserData::GameLevel = 2;
  UserData::Coins = 5000;
  Launch();
  StandAt(Stall(1), 30);
  Stall(1).FarAway();
  // Thirty frames at 10 coins take 300 off the 1000. The five after the break take 50 more, so
  // walking away neither resets the rest nor changes the step.
  EXPECT_EQ(Stall(1).unlockPrice, 700);
  StandAt(Stall(1), 5);
  EXPECT_EQ(Stall(1).unlockPrice, 650);
  Stall(1).FarAway();
  EXPECT_FALSE(Stall(1).isUnlockingSE);

  Restart();
  EXPECT_EQ(Stall(1).unlockPrice, 650);
  EXPECT_EQ(Stall(1).priceLabel->text, "650");
  // The arc is measured against the full price, 360 / 1000 = 0.36 degrees a coin, and so starts at
  // 234 degrees after a restart.
  EXPECT_NEAR(Stall(1).circleFill->arcDegrees, 650 * 0.36f, 1e-3f);
  EXPECT_EQ(UserData::Coins, 4650);
}

TEST_F(StallTest, AnAdStallCountsAHundredFramesThenUnlocksOnlyOnAnEarnedVideo) {
  UserData::StoreUnlockedId = 3;
  UserData::GameLevel = 4;
  UserData::Coins = 100000;
  Launch();
  TheStore& ad = Stall(3);
  ASSERT_TRUE(ad.NeedUnlockByAd);
  // For an ad stall unlockPrice counts frames rather than coins, which is why the coins stay at
  // 100000 throughout.
  EXPECT_EQ(ad.unlockPrice, 100);
  EXPECT_TRUE(ad.iconAds->activeSelf());
  EXPECT_FALSE(ad.iconCash->activeSelf());
  EXPECT_FALSE(ad.priceLabel->gameObject().activeSelf());

  StandAt(ad, 60);
  ad.FarAway();
  // Leaving early restarts the count, unlike a coin stall, which keeps what was paid.
  EXPECT_EQ(ad.unlockPrice, 100);
  EXPECT_FLOAT_EQ(ad.circleFill->arcDegrees, 360.f);

  // No video to be had: the stall stays locked, and keeps asking while the farmer stays.
  StandAt(ad, 100);
  EXPECT_EQ(ad.unlockPrice, 0);
  EXPECT_FALSE(ad.isUnlocked);
  EXPECT_EQ(manager->isShowingUIStatus, 0);
  StandAt(ad, 5);
  EXPECT_FALSE(ad.isUnlocked);
  EXPECT_EQ(UserData::Coins, 100000);

  // An earned video buys it.
  ad.AdCallbackSuccess(true);
  EXPECT_TRUE(ad.isUnlocked);
  // An ad stall raises the level and the unlocked id by one each, like an ordinary purchase.
  EXPECT_EQ(UserData::GameLevel, 5);
  EXPECT_EQ(UserData::StoreUnlockedId, 4);
  EXPECT_EQ(manager->isShowingUIStatus, 2);
  EXPECT_EQ(UserData::LoadStore(3)->storeStatus, 1);
}

TEST_F(StallTest, StandingStillAtABoughtStallRunsTheUpgradeCountdown) {
  UserData::StoreUnlockedId = 1;
  UserData::GameLevel = 2;
  SaveBought(0);
  Launch();
  TheStore& stall = Stall(0);
  // Starts from a status other than 0, so that the change to 0 at the end of the countdown can be
  // seen.
  manager->isShowingUIStatus = 2;
  StandAt(stall, 10, /*dragging=*/true);
  // Frames spent dragging don't count, so the countdown still holds its full 80.
  EXPECT_EQ(stall.countDownShowPopup, 80);
  StandAt(stall, 20);
  EXPECT_EQ(stall.countDownShowPopup, 60);
  EXPECT_TRUE(stall.popUpCircleGroup->activeSelf());
  EXPECT_FALSE(stall.infoGroup->activeSelf());
  // The full circle stands for 80 frames, 360 / 80 = 4.5 degrees each, which makes 270 degrees at
  // 60.
  EXPECT_FLOAT_EQ(stall.popUpCircleFill->arcDegrees, 60 * 4.5f);
  // These frames bring the count from 60 to 0, but the popup opens only on the frame after that.
  StandAt(stall, 60);
  EXPECT_EQ(manager->isShowingUIStatus, 2);
  StandAt(stall, 1);
  EXPECT_EQ(manager->isShowingUIStatus, 0);

  stall.HideCirlceFill();
  EXPECT_EQ(stall.countDownShowPopup, 80);
  EXPECT_FALSE(stall.popUpCircleGroup->activeSelf());
  EXPECT_TRUE(stall.infoGroup->activeSelf());
  // Once the popup was shown, nothing more until the farmer walks away.
  stall.wasShowPopup = true;
  StandAt(stall, 5);
  EXPECT_EQ(stall.countDownShowPopup, 80);
  stall.FarAway();
  // Walking away clears the flag, so the next visit can count down again.
  EXPECT_FALSE(stall.wasShowPopup);
}

TEST_F(StallTest, UpgradesAreSavedAtOnceAndDressTheStall) {
  UserData::StoreUnlockedId = 1;
  UserData::GameLevel = 2;
  // Price level 2 is the last with the first model and skin, so a single upgrade to 3 must change
  // both.
  SaveBought(0, 2, 4);
  Launch();
  TheStore& stall = Stall(0);
  EXPECT_EQ(stall.storeLevelLabel->text, "2");
  EXPECT_EQ(stall.speedLevelLabel->text, "4");
  // Held from before the upgrades, so the later checks prove that this same keeper changes its
  // body.
  auto* keeper = stall.staffStore.Get();
  ASSERT_NE(keeper, nullptr);
  stall.UpdateStoreLevel();
  stall.UpdateSpeedLevel();
  EXPECT_EQ(*UserData::LoadStore(0), (StoreData{1, 3, 0, 0, 0, 5}));
  EXPECT_EQ(stall.storeLevelLabel->text, "3");
  EXPECT_EQ(stall.speedLevelLabel->text, "5");
  Run(1);
  ASSERT_EQ(stall.Store3D->transform().childCount(), 1u);
  EXPECT_EQ(stall.Store3D->transform().GetChild(0)->gameObject().name, "stall_2");
  EXPECT_TRUE(keeper->BodyList[1]->activeSelf());
  EXPECT_FALSE(keeper->BodyList[0]->activeSelf());
}

// Models are numbered from 1 and skins from 0, so a level's skin is its model less one. Level 7,
// for example, gives model 4 and skin 3.
TEST_F(StallTest, ModelsAndKeeperSkinsFollowThePriceLevelInPairs) {
  const int models[] = {1, 1, 2, 2, 3, 3, 4, 4, 5, 5};
  const int skins[] = {0, 0, 1, 1, 2, 2, 3, 3, 4, 4};
  for (int level = 1; level <= 10; ++level) {
    EXPECT_EQ(TheStore::StallModelOfLevel(level), models[level - 1]) << level;
    EXPECT_EQ(TheStore::KeeperSkinOfLevel(level), skins[level - 1]) << level;
  }
  // Levels outside 1 to 10 are clamped. Level 12 would pair up to model 6, which is past the last
  // one.
  EXPECT_EQ(TheStore::StallModelOfLevel(12), 5);
  EXPECT_EQ(TheStore::StallModelOfLevel(0), 1);
}

TEST_F(StallTest, ABoughtStallShowsItselfOnlyInTheStoreArea) {
  UserData::StoreUnlockedId = 1;
  UserData::GameLevel = 2;
  SaveBought(0);
  Launch();
  EnterStore();
  EXPECT_TRUE(Stall(0).Group3D->activeSelf());
  gm->FinishedInterFarmClick();
  EXPECT_FALSE(Stall(0).Group3D->activeSelf());
  // The sale goes on meanwhile.
  UserData::VatMiCuaHang = 10;
  // A sale cycle at speed level 1 lasts just under four seconds, so eight leave room for a bill
  // while the stall is hidden.
  RunSeconds(8.f);
  EXPECT_GT(Stall(0).data->coinGet, 0);
}

}  // namespace
}  // namespace store::test
