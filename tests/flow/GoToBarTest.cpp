// The cooking button: its 30-minute wait, the first-visit tutorial, and a visit to the bar and
// back, played through the scene.
#include "game/characters/Player.h"
#include "game/core/DateTime.h"
#include "game/flow/ButtonGoToBar.h"
#include "game/store/PlayerStore.h"
#include "tests/flow/GameSceneFixture.h"

namespace flow::test {
namespace {

using Area = GameManager::SceneType;

// The saved values are set through Veteran and StartWaitAgo before Launch, so the scene is built
// on them. Script and Walker look their objects up in the running scene and dereference the
// result, so they need a launched scene.
class GoToBarTest : public GameSceneFixture {
 protected:
  // Past the opening tutorial and the bar's first-visit tutorial.
  void Veteran() {
    UserData::TutorialIndex = 12;
    UserData::IsBarTutorial = 0;
  }
  ButtonGoToBar& Script() { return *Object("ButtonGoToBar").GetComponent<ButtonGoToBar>(); }
  PlayerStore& Walker() { return *Object("PlayerStore").GetComponent<PlayerStore>(); }
  // Saves when the wait began, not when it ends: with a 1800 s wait, a start 1 s ago leaves 1799
  // s, shown as "29:59".
  void StartWaitAgo(double seconds) {
    UserData::SaveTimeOfKey(ButtonGoToBar::KeyBonusGame, DateTime::Now().AddSeconds(-seconds));
  }
};

TEST_F(GoToBarTest, OnAFirstLaunchItWaitsForTheTutorialThenShowsItsOwnTutorialReady) {
  UserData::TutorialIndex = 6;  // the farmer shows the store button from step 6 on
  Launch();
  // To the other area; the store's farm button is closed in the first steps.
  const auto switchArea = [&] {
    if (gm->sceneType == Area::Farm) return Press("ListButton[3]");
    gm->OnButtonFarmClick();
    Run(1);
    return true;
  };
  // Each step is set before the area switch, and the button is checked after it. Three switches
  // from the farm end in the store, so the switch at step 11 lands back on the farm.
  for (int index : {6, 8, 10}) {
    UserData::TutorialIndex = index;
    ASSERT_TRUE(switchArea());
    EXPECT_FALSE(Shown("ButtonGoToBar")) << index;
  }
  UserData::TutorialIndex = 11;
  ASSERT_TRUE(switchArea());
  ASSERT_TRUE(Shown("ButtonGoToBar"));
  Run(1);
  // No start time was saved in this test, so the button must be ready at once, with no countdown.
  EXPECT_TRUE(Script().isWaitingDone);
  EXPECT_FALSE(Shown("timeGroup"));
  EXPECT_TRUE(Shown("handTut"));
  EXPECT_TRUE(Shown("tutorialPop"));
  // Both walkers are held, the one off screen too, and the press below must release both.
  EXPECT_TRUE(Walker().IsOtherPopUp);
  EXPECT_TRUE(Player::Instance()->IsOtherPopUp);

  ASSERT_TRUE(Press("ButtonGoToBar"));
  EXPECT_EQ(UserData::IsBarTutorial, 0);
  EXPECT_FALSE(Walker().IsOtherPopUp);
  EXPECT_FALSE(Player::Instance()->IsOtherPopUp);
  EXPECT_FALSE(Shown("handTut"));
  EXPECT_FALSE(Shown("tutorialPop"));
  EXPECT_EQ(gm->sceneType, Area::Bar);
}

TEST_F(GoToBarTest, TheWaitCountsDownAcrossRestartsAndThenTheButtonPops) {
  Veteran();
  StartWaitAgo(1.0);
  Launch();
  Run(1);
  EXPECT_TRUE(Shown("timeGroup"));
  EXPECT_EQ(TextOf("timeText"), "29:59");
  AdvanceClock(1199.0);  // 10:00 left
  Run(1);
  EXPECT_EQ(TextOf("timeText"), "10:00");

  // Pressed while waiting: the bar pass popup, not the bar; the farmer stands still under it.
  ASSERT_TRUE(Press("ButtonGoToBar"));
  EXPECT_EQ(gm->sceneType, Area::Farm);
  EXPECT_TRUE(Shown("popupViewAds"));
  EXPECT_TRUE(Player::Instance()->IsOtherPopUp);
  ASSERT_TRUE(Press("ButtonClosePopup"));
  EXPECT_FALSE(Shown("popupViewAds"));
  EXPECT_FALSE(Player::Instance()->IsOtherPopUp);

  // A restart keeps the start of the wait.
  Launch();
  Run(1);
  // The device clock has not moved since the first launch, so the same text shows that the time
  // left comes from the saved start.
  EXPECT_EQ(TextOf("timeText"), "10:00");
  // 1 + 1199 + 600 s is exactly 1800 s: the wait counts as done on the boundary itself.
  AdvanceClock(600.0);
  Run(1);
  EXPECT_TRUE(Script().isWaitingDone);
  EXPECT_FALSE(Shown("timeGroup"));
  EXPECT_TRUE(Script().buttonAnim->IsPlaying());
}

TEST_F(GoToBarTest, ABarVisitReturnsToItsOriginWithoutAnAdAndRestartsTheWait) {
  Veteran();
  StartWaitAgo(1800.0);
  Launch();
  ASSERT_TRUE(Press("ListButton[3]"));
  ASSERT_EQ(gm->sceneType, Area::Store);
  Run(1);
  ASSERT_TRUE(Script().isWaitingDone);
  // A value no full wait has, so that the 1800 found after entering the bar must have been written
  // by the visit.
  UserData::WaitingTimeOfButtonBar = 5;
  // Drops the sounds and ad requests of the launch and the walk to the store, whose button press
  // would otherwise spoil the click count.
  device->ClearRequests();
  interstitialRequests = 0;

  std::vector<Area> seen;
  // Listeners must find sceneType already changed when the event reaches them. The list also
  // proves that declining to quit raises no switch.
  gm->OnSwitchScene.Subscribe(this, this, [&](Area a) {
    EXPECT_EQ(gm->sceneType, a);
    seen.push_back(a);
  });
  ASSERT_TRUE(Press("ButtonGoToBar"));
  EXPECT_EQ(gm->sceneType, Area::Bar);
  EXPECT_EQ(gm->previousSceneType, Area::Store);
  for (const char* b : {"ListButton[0]", "ListButton[1]", "ListButton[2]", "ListButton[3]",
                        "ButtonGoToBar", "GameLevel", "SpecialTimerGroup", "StoreScenery"})
    EXPECT_FALSE(Shown(b)) << b;
  EXPECT_TRUE(Shown("BarScenery"));
  EXPECT_TRUE(Shown("ButtonQuitBar"));
  EXPECT_EQ(UserData::WaitingTimeOfButtonBar, 1800);
  EXPECT_EQ(PlayCount("Click"), 1);  // the cooking button's own click
  EXPECT_EQ(PlayCount("BGM_Forest_Light_Wind"), 0);

  ASSERT_TRUE(Press("ButtonQuitBar"));
  EXPECT_TRUE(Shown("quitBarPopup"));
  EXPECT_EQ(TextOf("quitBarPopupText"), "您想停止\n 烹饪进度并\n返回店铺吗？");
  ASSERT_TRUE(Press("ButtonQuitBarNo"));
  EXPECT_FALSE(Shown("quitBarPopup"));
  EXPECT_EQ(gm->sceneType, Area::Bar);

  // Time spent in the bar separates the two possible starts of the new wait: counted from entry it
  // would show "28:00", counted from the return it shows "30:00".
  AdvanceClock(120.0);
  const int clicksBefore = PlayCount("Click");
  ASSERT_TRUE(Press("ButtonQuitBar"));
  ASSERT_TRUE(Press("ButtonQuitBarYes"));
  EXPECT_EQ(gm->sceneType, Area::Store);
  EXPECT_EQ(seen, (std::vector<Area>{Area::Bar, Area::Store}));
  EXPECT_EQ(interstitialRequests, 0);
  // Quit button, confirm button, and the area switch's own click.
  EXPECT_EQ(PlayCount("Click") - clicksBefore, 3);
  EXPECT_FALSE(gm->IsFromCook);
  EXPECT_TRUE(Shown("StoreScenery"));
  EXPECT_FALSE(Shown("BarScenery"));
  EXPECT_TRUE(Shown("SpecialTimerGroup"));
  EXPECT_TRUE(Shown("ButtonGoToBar"));
  EXPECT_FALSE(Shown("ListButton[3]"));
  EXPECT_TRUE(Shown("ListButton[0]"));
  Run(1);
  EXPECT_FALSE(Script().isWaitingDone);
  EXPECT_TRUE(Shown("timeGroup"));
  EXPECT_EQ(TextOf("timeText"), "30:00");
  EXPECT_EQ(UserData::LoadTimeOfKey(ButtonGoToBar::KeyBonusGame), DateTime::Now());
}

TEST_F(GoToBarTest, LeavingTheBarInTutorialStepElevenPointsAtTheFarmButton) {
  Veteran();
  // Must follow Veteran, which sets step 12; its other setting, the finished bar tutorial, is
  // kept.
  UserData::TutorialIndex = 11;
  StartWaitAgo(1800.0);
  Launch();
  ASSERT_TRUE(Press("ListButton[3]"));
  Run(1);
  ASSERT_TRUE(Press("ButtonGoToBar"));
  ASSERT_TRUE(Press("ButtonQuitBar"));
  ASSERT_TRUE(Press("ButtonQuitBarYes"));
  EXPECT_TRUE(Shown("handAtFarmButton"));
  ASSERT_TRUE(Press("ListButton[0]"));
  // Checks the object's own flag, so the hand must be switched off itself and not just hidden
  // along with a parent.
  EXPECT_FALSE(Object("handAtFarmButton").activeSelf());
}

}  // namespace
}  // namespace flow::test
