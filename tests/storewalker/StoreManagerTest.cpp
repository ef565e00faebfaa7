// The stall upgrade popup, its prices and tutorial step, the out-of-stock notice, the thief
// alarm banner, the pause after a catch and the keeper's skins.
#include <string>
#include <vector>

#include "game/core/Define.h"
#include "game/storage/UpgradeButton.h"
#include "game/store/StaffStore.h"
#include "game/store/ThiefSpawner.h"
#include "tests/storewalker/StoreFixture.h"

namespace storewalker::test {
namespace {

// Calls the store manager directly or presses its popups' buttons, then reads back prices, texts,
// coins and status. isShowingUIStatus ties the popups together: 0 is ready, 1 means one is up, and
// 2 follows the closing of the upgrade popup until the walker has no stall in reach. ShowStoreInfo
// is given levels and a stall number and needs no such stall in the scene, so most tests launch an
// empty street.
class StoreManagerTest : public StoreFixture {
 protected:
  nf::Transform& Popup() { return scene->Find("upgradePopup")->transform(); }
  std::string PriceText(const std::string& button) {
    return TextOf(*Popup().Find(button), "coinNeedText");
  }
  bool Touchable(const std::string& button) {
    return Popup().Find(button)->gameObject().GetComponent<nf::Button>()->interactable;
  }
};

TEST_F(StoreManagerTest, TopPriceLevelShowsMaxAndTheSpeedPriceOfItsStall) {
  Launch();
  UserData::Coins = 2400;
  // The arguments are price level, speed level and stall number. The next speed level costs 200 x
  // 3 x 4 = 2400, exactly the coins held, and an exact sum is enough.
  manager->ShowStoreInfo(10, 4, 3);
  Run(1);
  EXPECT_TRUE(Shown("upgradePopup"));
  EXPECT_EQ(manager->isShowingUIStatus, 1);
  EXPECT_EQ(PriceText("storeButtonUpgradePrice"), "MAX");
  EXPECT_FALSE(Touchable("storeButtonUpgradePrice"));
  EXPECT_EQ(manager->PriceSpeedUp, 2400);
  EXPECT_EQ(PriceText("storeButtonSpeedUp"), Define::ConvertCoinView(2400, 2));
  EXPECT_TRUE(Touchable("storeButtonSpeedUp"));
  EXPECT_EQ(manager->storePriceLevelText->text, "等级.10");
  EXPECT_EQ(manager->storeCurrentPriceText->text, "235%");
  EXPECT_EQ(manager->storeSpeedLevelText->text, "等级.4");
  EXPECT_EQ(manager->storeCurrentSpeedText->text, "130%");

  // A coin short of the speed price: shown grey.
  UserData::Coins = 2399;
  manager->ShowStoreInfo(10, 4, 3);
  EXPECT_FALSE(Touchable("storeButtonSpeedUp"));
}

TEST_F(StoreManagerTest, EveryLevelCostsItsStallNumberTimesTheLevelPrice) {
  Launch();
  // Two stall numbers show the price growing with the number: from level 9 the price step costs
  // 4500 at stall 1 and 58500 at stall 13.
  for (int stall : {1, 13}) {
    UserData::Coins = 100000000;
    manager->ShowStoreInfo(1, 1, stall);
    int32_t paidPrice = 0, paidSpeed = 0;
    for (int level = 1; level < 10; ++level) {
      EXPECT_EQ(manager->Price, 500 * stall * level) << stall << " " << level;
      EXPECT_EQ(manager->PriceSpeedUp, 200 * stall * level) << stall << " " << level;
      // The coins are read around each press, so the two totals stay apart although both are paid
      // from the same coins. Both levels rise once per round, which keeps `level` right for
      // either.
      const int32_t before = UserData::Coins;
      ASSERT_TRUE(Press("storeButtonUpgradePrice"));
      paidPrice += before - UserData::Coins;
      const int32_t beforeSpeed = UserData::Coins;
      ASSERT_TRUE(Press("storeButtonSpeedUp"));
      paidSpeed += beforeSpeed - UserData::Coins;
    }
    // 500 + 1000 + ... + 4500 and 200 + ... + 1800, times the stall's number.
    EXPECT_EQ(paidPrice, 22500 * stall);
    EXPECT_EQ(paidSpeed, 9000 * stall);
    EXPECT_EQ(manager->currentLevel, 10);
    EXPECT_EQ(PriceText("storeButtonUpgradePrice"), "MAX");
    EXPECT_EQ(PriceText("storeButtonSpeedUp"), "MAX");
    EXPECT_FALSE(Press("storeButtonUpgradePrice"));
    EXPECT_EQ(manager->storeCurrentPriceText->text, "235%");
    EXPECT_EQ(manager->storeCurrentSpeedText->text, "190%");
  }
}

TEST_F(StoreManagerTest, ACoinShortBuysNothingAndKeepsTheTutorialStep) {
  UserData::TutorialIndex = 8;
  Launch();
  UserData::Coins = 499;
  manager->ShowStoreInfo(1, 1, 1);
  // Calls the handler itself instead of pressing the button, so the refusal has to come from the
  // handler. The step costs 500, one more than he has.
  manager->OnButtonUpgradeLevelClicked();
  EXPECT_EQ(UserData::Coins, 499);
  EXPECT_EQ(manager->currentLevel, 1);
  EXPECT_EQ(UserData::TutorialIndex, 8);

  // Buying the speed level instead ends the step and the hand.
  manager->OnButtonStoreSpeedUpClicked();
  // The speed step costs 200 and leaves 299, which is below the 500 for the price step.
  EXPECT_EQ(UserData::Coins, 299);
  EXPECT_EQ(UserData::TutorialIndex, 9);
  EXPECT_FALSE(Shown("handUpgradeUI"));
  // The price button follows the coins left.
  EXPECT_FALSE(Touchable("storeButtonUpgradePrice"));
}

TEST_F(StoreManagerTest, ClosingThePopupWaitsForTheFarmerToLeaveAndEndsTheTutorialStep) {
  UserData::TutorialIndex = 8;
  Launch();
  manager->ShowStoreInfo(2, 3, 1);
  ASSERT_TRUE(Press("storeUpgradeClose"));
  // Closing alone leaves the status at 2; it takes a frame of the walker, with no stall in reach,
  // to bring it back to 0.
  Run(1);
  EXPECT_FALSE(Shown("upgradePopup"));
  EXPECT_EQ(UserData::TutorialIndex, 9);
  // No stall in reach: the walker makes the manager ready again.
  EXPECT_EQ(manager->isShowingUIStatus, 0);
}

TEST_F(StoreManagerTest, TheOutOfStockNoticeShowsOncePerVisitAndNeverOverThePopup) {
  Launch();
  manager->ShowStoreInfo(1, 1, 1);
  // Refused while the upgrade popup is up. A refused call must not use up the visit's one notice,
  // which is why the same call succeeds after the close.
  manager->ShowPopupOutOfVegetable();
  EXPECT_FALSE(Shown("popupOutOfVegetable"));
  ASSERT_TRUE(Press("storeUpgradeClose"));
  Run(1);
  ASSERT_EQ(manager->isShowingUIStatus, 0);

  manager->ShowPopupOutOfVegetable();
  EXPECT_TRUE(Shown("popupOutOfVegetable"));
  EXPECT_TRUE(walker->IsOtherPopUp);
  EXPECT_EQ(manager->isShowingUIStatus, 1);
  ASSERT_TRUE(Press("outOfVegetableButtonOK"));
  EXPECT_FALSE(Shown("popupOutOfVegetable"));
  EXPECT_FALSE(walker->IsOtherPopUp);
  EXPECT_EQ(manager->isShowingUIStatus, 0);

  manager->ShowPopupOutOfVegetable();
  EXPECT_FALSE(Shown("popupOutOfVegetable")) << "once per visit";

  // Away to the farm and back: a new visit.
  gm->OnButtonFarmClick();
  RunSeconds(1.f);
  ASSERT_EQ(gm->sceneType, SceneType::Farm);
  // Refused at the farm, and again without using up the notice of the visit that follows.
  manager->ShowPopupOutOfVegetable();
  EXPECT_FALSE(Shown("popupOutOfVegetable")) << "only in the store";
  gm->OnButtonStoreClick();
  RunSeconds(1.f);
  ASSERT_EQ(gm->sceneType, SceneType::Store);
  manager->ShowPopupOutOfVegetable();
  EXPECT_TRUE(Shown("popupOutOfVegetable"));
}

TEST_F(StoreManagerTest, AStallBoughtWithNoNoodlesShowsTheNoticeWhileTheFarmerStaysAtIt) {
  UserData::Coins = 100;
  UserData::VatMiCuaHang = 0;
  // The first field is 0, so the stall is still for sale and he buys it by standing there. Launch
  // reads both stallRecord and fullStreet, so they have to be set before it; fullStreet brings the
  // customers.
  stallRecord = StoreData{0, 1, -999, 0, 0, 1};
  fullStreet = true;
  Launch({nf::Vec3(-4.f, 0.f, 0.f)});
  auto* stall = scene->Find("TheStore[1]")->GetComponent<TheStore>();
  PlaceWalker(stall->transform().position());
  Run(110);
  ASSERT_TRUE(stall->isUnlocked);
  ASSERT_EQ(UserData::GameLevel, 2);
  // He stays at the new stall while its first customers find nothing to cook.
  RunSeconds(8.f);
  EXPECT_TRUE(Shown("popupOutOfVegetable"));
  ASSERT_TRUE(Press("outOfVegetableButtonOK"));
  Run(1);
  EXPECT_FALSE(walker->IsOtherPopUp);
  // These 480 frames outlast the 80-frame wait of the upgrade popup several times over, yet
  // neither popup may open while he stays.
  RunSeconds(8.f);
  EXPECT_FALSE(Shown("popupOutOfVegetable")) << "once per visit";
  EXPECT_FALSE(Shown("upgradePopup")) << "not before he walks away and back";
}

TEST_F(StoreManagerTest, TheAlarmRunsOnceAtATimeAndStopsWhenLeavingTheStore) {
  Launch();
  manager->ShowCaution();
  manager->ShowCaution();
  EXPECT_TRUE(Shown("cautionGroup"));
  RunSeconds(2.2f);
  EXPECT_TRUE(Shown("cautionGroup"));
  RunSeconds(0.2f);
  EXPECT_FALSE(Shown("cautionGroup"));
  // At 2.4 s the banner is gone, but isShowingCaution still holds back a new alarm. Another 5 s
  // bring the time to 7.4 s, past the point where it clears.
  manager->ShowCaution();
  EXPECT_FALSE(Shown("cautionGroup")) << "no new alarm before 7.3 s";
  RunSeconds(5.f);
  EXPECT_FALSE(manager->isShowingCaution);
  manager->ShowCaution();
  EXPECT_TRUE(Shown("cautionGroup"));

  gm->OnButtonFarmClick();
  RunSeconds(0.5f);
  EXPECT_FALSE(Shown("cautionGroup"));
  EXPECT_FALSE(manager->isShowingCaution);
  // Back in the store a fresh alarm runs its full time: the old sequence is over.
  gm->OnButtonStoreClick();
  RunSeconds(1.f);
  // About 1.5 s have passed since the alarm that leaving cut short. Had its sequence lived on, it
  // would hide this banner some 0.8 s from now, so a banner still up after 2 s shows that it
  // ended.
  manager->ShowCaution();
  RunSeconds(2.f);
  EXPECT_TRUE(Shown("cautionGroup"));
}

// Counts the manager's two calls instead of acting on them, so that once can be told from twice.
class CountingSpawner : public ThiefSpawner {
 public:
  int stopped = 0, scheduled = 0;
  void StopWaitingOther() override { ++stopped; }
  void DelayCheckStoreTarget() override { ++scheduled; }
};

TEST_F(StoreManagerTest, CatchesWithinTwoMinutesPauseTheThievesOnce) {
  Launch();
  std::vector<CountingSpawner*> spawners;
  for (int i = 0; i < 2; ++i) {
    auto& s = scene->CreateObject("ThiefManager").AddComponent<CountingSpawner>();
    spawners.push_back(&s);
    manager->thiefManagersList.push_back(&s);
  }
  manager->DelayCheckStoreTarget();
  RunSeconds(60.f);
  // A second catch inside the first one's two minutes must not prolong them: the pause ends
  // between 119.9 s and 120.1 s, not at 180 s.
  manager->DelayCheckStoreTarget();
  EXPECT_TRUE(manager->isCallDelay);
  RunSeconds(59.9f);
  EXPECT_TRUE(manager->isCallDelay);
  for (auto* s : spawners) EXPECT_EQ(s->scheduled, 0);
  RunSeconds(0.2f);
  EXPECT_FALSE(manager->isCallDelay);
  // Each spawner is stopped and scheduled once, not once per catch, and having two shows that the
  // manager goes through its list.
  for (auto* s : spawners) {
    EXPECT_EQ(s->stopped, 1);
    EXPECT_EQ(s->scheduled, 1);
  }
}

// Needs neither street nor saved data, so it runs without the fixture in a scene of its own. The
// body and head at the same place in the two lists make up one skin.
TEST(StaffStore, ASkinShowsItsBodyAndHeadOnly) {
  nf::Scene scene;
  scene.MakeCurrent();
  auto& keeper = scene.CreateObject("staffStore").AddComponent<StaffStore>();
  for (int i = 0; i < 5; ++i) {
    keeper.BodyList.push_back(&scene.CreateObject("Body"));
    keeper.HeadList.push_back(&scene.CreateObject("Head"));
  }
  // The same keeper goes through the first, a middle and the last skin, so each change also has to
  // hide the one before.
  for (int skin : {0, 3, 4}) {
    keeper.UpdateSkin(skin);
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(keeper.BodyList[i]->activeSelf(), i == skin) << skin;
      EXPECT_EQ(keeper.HeadList[i]->activeSelf(), i == skin) << skin;
    }
  }
}

}  // namespace
}  // namespace storewalker::test
