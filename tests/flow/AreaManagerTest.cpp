// Switching areas through the area buttons, as the player does it, on the built scene.
#include "engine/ui/CanvasGroup.h"
#include "game/characters/Player.h"
#include "game/core/PrefsUtility.h"
#include "tests/flow/GameSceneFixture.h"

namespace flow::test {
namespace {

using Area = GameManager::SceneType;

// Adds one check to the game scene fixture. In these tests the buttons ListButton[0] to [3] lead
// to the farm, ranch, sea and store, in that order.
class AreaManagerTest : public GameSceneFixture {
 protected:
  // Which area's scenery is on screen, by the object lists the areas fill.
  void ExpectOnlyShown(const std::string& scenery) {
    // Every area is checked, so leftover scenery of the old area fails as surely as missing
    // scenery of the new one. A misspelt name would expect all five to be hidden.
    for (const char* name :
         {"FarmScenery", "RanchScenery", "SeaScenery", "StoreScenery", "BarScenery"})
      EXPECT_EQ(Shown(name), scenery == name) << name;
  }
};

TEST_F(AreaManagerTest, LaunchShowsTheFarmWithTheOtherAreaButtonsAndItsMusic) {
  Launch();
  EXPECT_EQ(gm->sceneType, Area::Farm);
  ExpectOnlyShown("FarmScenery");
  // The button of the area the player is already in stays hidden.
  EXPECT_FALSE(Shown("ListButton[0]"));
  for (const char* b : {"ListButton[1]", "ListButton[2]"}) EXPECT_TRUE(Shown(b));
  EXPECT_FALSE(Shown("ListButton[3]"));  // the farmer's tutorial shows the store at step 6
  EXPECT_FALSE(Shown("ButtonGoToBar"));
  EXPECT_TRUE(Shown("lockIconRanch"));
  EXPECT_TRUE(Shown("lockIconSea"));
  EXPECT_EQ(PlayCount("BGM_Forest_Light_Wind"), 1);
}

TEST_F(AreaManagerTest, TheStoresStockPanelWaitsForTheStore) {
  // Stock of one kind gives the panel an entry to show, and the tutorial index is set well past
  // the steps that hold the store back.
  UserData::VatMiCuaHang = 5;
  UserData::TutorialIndex = 12;
  Launch();
  Run(2);
  EXPECT_FALSE(Shown("StoreItemAmountManager")) << "the game opens on the farm";
  ASSERT_TRUE(Press("TitleButtonPlay"));
  // Calls the handler directly instead of pressing the area button.
  gm->OnButtonStoreClick();
  Run(2);
  ASSERT_EQ(gm->sceneType, Area::Store);
  EXPECT_TRUE(Shown("StoreItemAmountManager"));
  EXPECT_TRUE(Shown("ItemList[0]"));
}

TEST_F(AreaManagerTest, OutdoorAreasKeepTheMusicGoingAndTheStoreStopsIt) {
  UserData::GameLevel = 7;
  Launch();
  // Looks at the clip now held rather than at the play count, since a count cannot tell whether
  // the music is still going.
  const auto musicPlaying = [&] { return device->ClipOf(30) == "BGM_Forest_Light_Wind"; };
  ASSERT_TRUE(musicPlaying());
  ASSERT_TRUE(Press("ListButton[1]"));  // farm -> ranch: the same music carries on
  EXPECT_EQ(gm->sceneType, Area::Ranch);
  // Still 1 after the switch: the track was neither stopped nor started over.
  EXPECT_EQ(PlayCount("BGM_Forest_Light_Wind"), 1);
  EXPECT_TRUE(musicPlaying());
  ASSERT_TRUE(Press("ListButton[3]"));  // the store is quiet
  EXPECT_EQ(gm->sceneType, Area::Store);
  EXPECT_FALSE(musicPlaying());
}

TEST_F(AreaManagerTest, TheCurrentAreasButtonDoesNothing) {
  Launch();
  int switches = 0;
  gm->OnSwitchScene.Subscribe(this, this, [&](Area) { ++switches; });
  EXPECT_FALSE(Press("ListButton[0]"));  // hidden in its own area
  // Press cannot reach a hidden button, so the handler is called directly; it must itself ignore a
  // request for the current area, with no switch, sound or ad request.
  gm->OnButtonFarmClick();
  EXPECT_EQ(switches, 0);
  EXPECT_EQ(PlayCount("Click"), 0);
  EXPECT_EQ(interstitialRequests, 0);
}

TEST_F(AreaManagerTest, LockedAreasShowTheirNoticeWithoutTheButtonSound) {
  struct Case {
    const char* button;
    int level;
    const char* title;
    const char* message;
  };
  // Each level is one below the one that opens the area: 6 for 7, and 10 for 11.
  for (const Case& c : {Case{"ListButton[1]", 6, "牧场", "解锁于等级7"},
                        Case{"ListButton[2]", 10, "海域", "解锁于等级11"}}) {
    SCOPED_TRACE(c.button);
    UserData::GameLevel = c.level;
    Launch();
    ASSERT_TRUE(Press(c.button));
    EXPECT_EQ(gm->sceneType, Area::Farm);
    ExpectOnlyShown("FarmScenery");
    EXPECT_TRUE(Shown("areaStatusNotify"));
    EXPECT_EQ(TextOf("titleText"), c.title);
    EXPECT_EQ(TextOf("messageText"), c.message);
    EXPECT_EQ(PlayCount("buble04"), 1);
    EXPECT_EQ(PlayCount("Click"), 0);
    EXPECT_EQ(interstitialRequests, 0);
    // The flag is up exactly as long as the notice is open; ButtonOK has to lower it again.
    EXPECT_TRUE(Player::Instance()->IsOtherPopUp);

    ASSERT_TRUE(Press("ButtonOK"));
    EXPECT_FALSE(Shown("areaStatusNotify"));
    EXPECT_FALSE(Player::Instance()->IsOtherPopUp);
    // This single click comes from ButtonOK, as the locked area's button made none.
    EXPECT_EQ(PlayCount("Click"), 1);
    // Starts the sound counts afresh for the next case, which again expects exactly one of each.
    device->ClearRequests();
  }
}

TEST_F(AreaManagerTest, TheRanchOpensAtLevelSevenThroughAnInterstitialRequest) {
  UserData::GameLevel = 7;
  Launch();
  // Level 7 is the first that opens the ranch, while the sea stays locked until 11.
  EXPECT_FALSE(Shown("lockIconRanch"));
  EXPECT_TRUE(Shown("lockIconSea"));
  EXPECT_EQ(TextOf("gameLevelText"), "游戏等级.7");

  ASSERT_TRUE(Press("ListButton[1]"));
  // The switch goes through an ad request: one is made, and by the time Press returns it has
  // completed and the area has changed.
  EXPECT_EQ(interstitialRequests, 1);
  EXPECT_EQ(gm->sceneType, Area::Ranch);
  ExpectOnlyShown("RanchScenery");
  EXPECT_EQ(PlayCount("Click"), 1);
  EXPECT_TRUE(Shown("ListButton[0]"));
  EXPECT_FALSE(Shown("ListButton[1]"));
  EXPECT_FALSE(Shown("areaStatusNotify"));
  // The completion left the ad event: the next close does not switch again.
  int switches = 0;
  // Subscribed after the switch to the ranch, so that only a second, unwanted switch would be
  // counted.
  gm->OnSwitchScene.Subscribe(this, this, [&](Area) { ++switches; });
  AdManager::InterAdClose.Raise();
  EXPECT_EQ(switches, 0);
}

TEST_F(AreaManagerTest, ListenersSeeTheNewAreaAlreadySetWhileTheOldOneIsStillShown) {
  UserData::TutorialIndex = 8;  // past the farm's tutorial: the store button is there
  Launch();
  std::vector<std::pair<Area, bool>> seen;
  // Records the state in the middle of the switch: sceneType is set first, listeners are told
  // next, and the scenery changes last. A listener may therefore rely on sceneType but not on what
  // is shown.
  gm->OnSwitchScene.Subscribe(this, this, [&](Area a) {
    seen.emplace_back(gm->sceneType, Shown("FarmScenery"));
    EXPECT_EQ(a, gm->sceneType);
  });
  ASSERT_TRUE(Press("ListButton[3]"));
  // Asserted because the lines below read the first entry.
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].first, Area::Store);
  EXPECT_TRUE(seen[0].second);
  ExpectOnlyShown("StoreScenery");
}

TEST_F(AreaManagerTest, ArrivingAtTheStoreInTutorialStepSixShowsTheDragHint) {
  UserData::TutorialIndex = 6;
  Launch();
  ASSERT_TRUE(Press("ListButton[3]"));
  // The arrival itself moves the tutorial from 6 to 7, so a later visit no longer counts as step
  // 6.
  EXPECT_EQ(UserData::TutorialIndex, 7);
  EXPECT_TRUE(Shown("dragTUT"));
  // The way back to the farm stays closed until the first stall is bought.
  EXPECT_FALSE(Shown("ListButton[0]"));
  const auto backToTheFarm = [&] {
    // The farm button is hidden at this step, so the way back goes through the handler.
    gm->OnButtonFarmClick();
    Run(1);
  };
  // Only an arrival in step 6 shows it.
  gm->ShowDragTUT(false);
  // Longer than the quarter second fade, so the hint is fully hidden before the next visit.
  RunSeconds(0.3f);
  backToTheFarm();
  ASSERT_TRUE(Press("ListButton[3]"));
  EXPECT_EQ(UserData::TutorialIndex, 7);
  EXPECT_FALSE(Shown("dragTUT"));
  // Put back by hand to show that the step decides, not whether the hint was shown before.
  UserData::TutorialIndex = 6;
  backToTheFarm();
  ASSERT_TRUE(Press("ListButton[3]"));
  EXPECT_TRUE(Shown("dragTUT"));
  RunSeconds(0.3f);
  // 0.3 seconds after arrival the fade-in is complete and the hint is opaque.
  EXPECT_FLOAT_EQ(Object("dragTUT").GetComponent<nf::CanvasGroup>()->alpha, 1.f);

  // The walker's first touch fades it out and hides it a quarter second later.
  gm->ShowDragTUT(false);
  // The two waits straddle the quarter second: at 0.15 the hint is still active, at 0.3 it is not.
  RunSeconds(0.15f);
  EXPECT_TRUE(Shown("dragTUT"));
  RunSeconds(0.15f);
  EXPECT_FALSE(Shown("dragTUT"));

  // Shown again before a fade-out ends, it stays.
  gm->ShowDragTUT(true);
  gm->ShowDragTUT(false);
  gm->ShowDragTUT(true);
  // Twice the length of a fade, so a hide still pending from the middle call would have struck by
  // now.
  RunSeconds(0.5f);
  EXPECT_TRUE(Shown("dragTUT"));
}

TEST_F(AreaManagerTest, LeavingTheStoreClearsTheOutOfVegetablesFlag) {
  UserData::TutorialIndex = 8;
  Launch();
  ASSERT_TRUE(Press("ListButton[3]"));
  // Set by hand while in the store, so only leaving through the farm button can clear it.
  gm->WasShowPopupOutOfVegetable = true;
  ASSERT_TRUE(Press("ListButton[0]"));
  EXPECT_FALSE(gm->WasShowPopupOutOfVegetable);
}

TEST_F(AreaManagerTest, SpeedUpIsBroadcast) {
  Launch();
  std::vector<bool> seen;
  gm->OnSpeedUp.Subscribe(this, this, [&](bool on) { seen.push_back(on); });
  gm->SetSpeedUp(true);
  EXPECT_TRUE(gm->IsSpeedUp);
  gm->SetSpeedUp(false);
  // Comparing the whole list checks the values, their order and that each call was broadcast once.
  // The extra parentheses keep the comma in the braces from splitting the macro's arguments.
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST_F(AreaManagerTest, PausingOrQuittingWritesTheCachedSettings) {
  for (bool quit : {false, true}) {
    SCOPED_TRACE(quit ? "quit" : "pause");
    // Each round gets an empty store and reset data, so the second cannot pass on what the first
    // wrote.
    store = std::make_shared<nf::MemoryKeyValueStore>();
    UserData::ResetForTests();
    UserData::Install(store);
    Launch();
    UserData::IsMute = true;
    UserData::IsVibrate = false;
    // Assigning the setting changes only the copy in memory; nothing reaches the store until the
    // pause or quit.
    EXPECT_FALSE(store->HasKey("IS_MUTE_KEY"));
    const int flushes = store->flushCount;
    if (quit)
      scene->ApplicationQuit();
    else
      scene->ApplicationPause(true);
    // The defaults are the opposite of the expected values here and below, so a key that was never
    // written fails the check.
    EXPECT_TRUE(PrefsUtility::Load<bool>("IS_MUTE_KEY", false));
    EXPECT_FALSE(PrefsUtility::Load<bool>("IS_VIBRATE_KEY", true));
    // At least one flush must follow; how many is left open.
    EXPECT_GT(store->flushCount, flushes);
  }
}

TEST_F(AreaManagerTest, ResumingSavesNothing) {
  Launch();
  scene->ApplicationPause(true);
  // Changed while paused, after the pause has done its saving. If resuming saved too, the stored
  // value would turn true.
  UserData::IsMute = true;
  scene->ApplicationPause(false);
  EXPECT_FALSE(PrefsUtility::Load<bool>("IS_MUTE_KEY", false));
}

}  // namespace
}  // namespace flow::test
