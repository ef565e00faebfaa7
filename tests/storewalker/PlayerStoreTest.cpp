// The store walker driven by the finger: steering inside the street, stopping, the stall's
// upgrade popup after standing still, freezes, pick-ups and the tutorial arrows.
#include "engine/physics/SphereCollider.h"
#include "game/characters/Animator.h"
#include "game/store/CatchableThief.h"
#include "tests/storewalker/StoreFixture.h"

namespace storewalker::test {
namespace {

// Steers the walker with simulated touches and checks where he ends up, which animation he plays
// and what the stalls and the manager do in answer. Launch builds a new scene and points walker,
// gm and manager into it; touches or placements then take turns with a counted number of frames.
// Saved values that have to hold from the first frame, such as the speed level or the tutorial
// step, are written before Launch. Waits are checked from both sides, just before and just after
// the expected moment.
constexpr nf::Vec2 kMiddle{270, 600};
// Where the walker comes in: on the pavement behind the first two stalls.
const nf::Vec3 kStart = nf::Vec3(-58.5f, 0.f, -54.25f);

class PlayerStoreTest : public StoreFixture {};

TEST_F(PlayerStoreTest, WalksTheWayTheFingerMovesUntilTheStreetsEdge) {
  struct Case {
    const char* name;
    // Screen y grows downwards, so -100 in y is a swipe up the screen and sends him along +z.
    nf::Vec2 swipe;
    nf::Vec3 heading;
    float edge;  // on the heading's axis
  };
  for (const Case& c :
       {Case{"right", {100, 0}, {1, 0, 0}, -23.5f}, Case{"left", {-100, 0}, {-1, 0, 0}, -67.f},
        Case{"up", {0, -100}, {0, 0, 1}, -41.f}, Case{"down", {0, 100}, {0, 0, -1}, -75.5f}}) {
    SCOPED_TRACE(c.name);
    // A new scene for each case puts him back at kStart. Launch also renews the walker pointer, so
    // nothing taken from the previous case's scene may be kept.
    Launch();
    ASSERT_EQ(Position(), kStart);
    Drag(kMiddle, kMiddle + c.swipe);
    const nf::Vec3 before = Position();
    RunSeconds(0.5f);  // the finger stays still: he keeps walking
    const nf::Vec3 moved = Position() - before;
    EXPECT_GT(glm::dot(moved, c.heading), 1.f);
    // Taking the part along the heading out of the move leaves the sideways drift, which has to
    // stay within 0.05 units.
    EXPECT_NEAR(glm::length(moved - c.heading * glm::dot(moved, c.heading)), 0.f, 0.05f);

    // The longest way is to the right, 35 units from x -58.5 to -23.5; the run has to be long
    // enough for that.
    RunSeconds(8.f);
    EXPECT_GT(glm::dot(walker->animator->transform().forward(), c.heading), 0.999f);
    const nf::Vec3 at = Position();
    EXPECT_FLOAT_EQ(c.heading.x != 0 ? at.x : at.z, c.edge);
    EXPECT_EQ(walker->lastAnim, "run") << "running in place at the edge";

    // Released: he stops at once but keeps most of his speed for the next drag.
    const float speed = walker->increaseSpeed;
    Lift(kMiddle + c.swipe);
    const nf::Vec3 released = Position();
    Run(30);
    EXPECT_EQ(Position(), released);
    EXPECT_EQ(walker->lastAnim, "idle");
    EXPECT_EQ(walker->direction, nf::Vec3(0.f));
    // One cut of 8/60 leaves about 87% of the speed. The check comes 30 frames after the lift, so
    // the cut must not repeat: once per frame would leave under 2%.
    EXPECT_NEAR(walker->increaseSpeed, speed * (1.f - 8.f / 60.f), 1e-3f);
  }
}

TEST_F(PlayerStoreTest, AnAreaChangeStartsTheNextDragFromStandstill) {
  UserData::PlayerSpeedLv = 10;
  Launch();
  EXPECT_FLOAT_EQ(walker->playerSpeed, 10.55f);
  Drag(kMiddle, kMiddle + nf::Vec2(60, 0));
  RunSeconds(1.f);
  Lift(kMiddle);
  // A full 10.55 less the cut of 8/60 on release is about 9.14, so there is real speed left for
  // the area change to clear.
  EXPECT_GT(walker->increaseSpeed, 9.f);
  gm->OnButtonFarmClick();
  RunSeconds(0.5f);
  EXPECT_EQ(walker->increaseSpeed, 0.f);
}

TEST_F(PlayerStoreTest, StandingStillAtABoughtStallOpensItsUpgradePopup) {
  Launch({nf::Vec3(0, 0, 8)});
  TheStore* stall = scene->Find("TheStore[1]")->GetComponent<TheStore>();
  ASSERT_TRUE(stall->isUnlocked);
  // The spot (0, 0, 8) is local to the street, which puts the stall at z -50.25 and him at z
  // -52.75, on its near side.
  PlaceWalker(stall->transform().position() - nf::Vec3(0, 0, 2.5f));
  Run(2);
  ASSERT_EQ(walker->theStoreFocus.Get(), stall);
  // Together with the 2 frames above, 80 frames pass without the popup, and it has to open within
  // the next 4.
  Run(78);
  EXPECT_FALSE(Shown("upgradePopup"));
  Run(4);
  ASSERT_TRUE(Shown("upgradePopup"));
  EXPECT_TRUE(stall->wasShowPopup);
  EXPECT_EQ(stall->countDownShowPopup, 80);

  // The popup raises the stall he stands at.
  UserData::Coins = 1000;
  ASSERT_TRUE(Press("storeButtonUpgradePrice"));
  // Stall 1 at price level 1 asks 500 x 1 x 1, so 1000 coins become 500.
  EXPECT_EQ(stall->storeLevel, 2);
  EXPECT_EQ(UserData::Coins, 500);

  // Frozen while it shows: a drag moves nothing.
  const nf::Vec3 at = Position();
  Drag(kMiddle, kMiddle + nf::Vec2(100, 0));
  RunSeconds(0.5f);
  Lift(kMiddle);
  EXPECT_EQ(Position(), at);

  // Closed: no popup again until he has walked away.
  ASSERT_TRUE(Press("storeUpgradeClose"));
  // Far longer than the 80-frame wait, so a popup able to reopen while he stays would have done
  // so. Status 2 stands for closed with him still at the stall.
  Run(200);
  EXPECT_FALSE(Shown("upgradePopup"));
  EXPECT_EQ(manager->isShowingUIStatus, 2);
  PlaceWalker(kStart + nf::Vec3(-10, 0, 0));
  Run(2);
  EXPECT_EQ(walker->theStoreFocus.Get(), nullptr);
  EXPECT_EQ(manager->isShowingUIStatus, 0);
  EXPECT_FALSE(stall->wasShowPopup);
  PlaceWalker(stall->transform().position() - nf::Vec3(0, 0, 2.5f));
  Run(90);
  EXPECT_TRUE(Shown("upgradePopup"));
}

TEST_F(PlayerStoreTest, ADraggingFingerKeepsThePopupClosed) {
  Launch({nf::Vec3(0, 0, 8)});
  TheStore* stall = scene->Find("TheStore[1]")->GetComponent<TheStore>();
  PlaceWalker(stall->transform().position() - nf::Vec3(0, 0, 2.5f));
  // Dragging toward the counter: he presses against it without standing still.
  Drag(kMiddle, kMiddle + nf::Vec2(0, -100));
  // These 180 frames are more than twice the wait that opens the popup for a walker standing
  // still.
  RunSeconds(3.f);
  EXPECT_FALSE(Shown("upgradePopup"));
}

// Counts the walker's calls in place of the base class's own reaction to a catch.
class FakeThief : public CatchableThief {
 public:
  int caught = 0;
  void GetBackByPlayer() override { ++caught; }
};

// Makes an object he can touch, a sphere of radius 0.3 under the given tag. The tutorial test uses
// it untagged, merely as a place to point at.
nf::GameObject& Volume(nf::Scene& s, const std::string& name, const char* tag, nf::Vec3 at) {
  nf::GameObject& o = s.CreateObject(name);
  o.tag = tag;
  o.transform().SetLocalPosition(at);
  o.AddComponent<nf::SphereCollider>(nf::Vec3(0.f), 0.3f);
  return o;
}

TEST_F(PlayerStoreTest, DroppedCoinsWaitHalfASecondAfterTheCatch) {
  Launch();
  UserData::Coins = 0;
  nf::GameObject& thief = Volume(*scene, "TheThief", Tag::ThiefTag, kStart + nf::Vec3(0.5f, 0, 0));
  auto& catchable = thief.AddComponent<FakeThief>();
  // Thief and coin stand half a unit to either side of him, so both are in reach in the same
  // frame. The coin's name is its worth: "40" pays 40 coins.
  nf::GameObject& coin = Volume(*scene, "40", Tag::DropGem, kStart + nf::Vec3(-0.5f, 0, 0));
  // Picking the coin up destroys it, so it is watched through a handle, which then turns false;
  // the plain reference would dangle.
  const nf::Handle<nf::GameObject> dropped(&coin);
  Run(1);
  EXPECT_GE(catchable.caught, 1);
  // The thief runs off; the coin waits out the delay.
  thief.SetActive(false);
  RunSeconds(0.45f);
  EXPECT_EQ(UserData::Coins, 0);
  EXPECT_TRUE(dropped);
  RunSeconds(0.1f);
  EXPECT_EQ(UserData::Coins, 40);
  EXPECT_FALSE(dropped);
}

TEST_F(PlayerStoreTest, OtherPopupsAndThePendingBarTutorialFreezeHim) {
  Launch();
  walker->IsOtherPopUp = true;
  Drag(kMiddle, kMiddle + nf::Vec2(100, 0));
  RunSeconds(0.5f);
  EXPECT_EQ(Position(), kStart);
  Lift(kMiddle);
  walker->IsOtherPopUp = false;

  UserData::IsBarTutorial = 1;
  gm->OnButtonFarmClick();
  RunSeconds(0.5f);
  gm->OnButtonStoreClick();
  RunSeconds(1.f);
  // Makes sure the area change is over, so that standing still below comes from the pending
  // tutorial and not from being outside the store.
  ASSERT_EQ(gm->sceneType, SceneType::Store);
  const nf::Vec3 at = Position();
  Drag(kMiddle, kMiddle + nf::Vec2(100, 0));
  RunSeconds(0.5f);
  EXPECT_EQ(Position(), at);
  EXPECT_EQ(walker->lastAnim, "idle");
}

TEST_F(PlayerStoreTest, TheTutorialArrowsPointAtEachStepsTarget) {
  UserData::TutorialIndex = 7;
  Launch();
  nf::GameObject& first = Volume(*scene, "first", "Untagged", kStart + nf::Vec3(0, 0, 10));
  nf::GameObject& second = Volume(*scene, "second", "Untagged", kStart + nf::Vec3(10, 0, 0));
  nf::GameObject& coins = Volume(*scene, "coins", "Untagged", kStart + nf::Vec3(-5, 0, 0));
  PointStoreTutorial(first, second, coins);
  Run(1);
  EXPECT_TRUE(Shown("ArrowTut"));
  EXPECT_TRUE(Shown("Arrow3D"));
  nf::Transform& arrow = walker->ArrowTut->transform();
  // Before the first stall's counter, on the walker's side of it.
  const nf::Vec3 counter = Object("counterFront").transform().position();
  EXPECT_LT(counter.z, first.transform().position().z);
  // The arrow's z scale is minus a fifth of the distance to its target. Below, 10 units to the
  // second stall give -2 and 5 units to the coins give -1.
  EXPECT_NEAR(arrow.localScale().z, -glm::distance(arrow.position(), counter) / 5.f, 0.05f);

  UserData::TutorialIndex = 9;
  Run(1);
  EXPECT_FALSE(Shown("Arrow3D"));
  EXPECT_NEAR(arrow.localScale().z, -2.f, 0.05f);
  EXPECT_GT(glm::dot(arrow.forward(), nf::Vec3(1, 0, 0)), 0.99f);

  UserData::TutorialIndex = 10;
  Run(1);
  EXPECT_TRUE(Shown("Arrow3DAtCash"));
  EXPECT_NEAR(arrow.localScale().z, -1.f, 0.05f);

  UserData::TutorialIndex = 11;
  Run(1);
  EXPECT_FALSE(Shown("ArrowTut"));
  EXPECT_FALSE(Shown("Arrow3DAtCash"));
}

}  // namespace
}  // namespace storewalker::test
