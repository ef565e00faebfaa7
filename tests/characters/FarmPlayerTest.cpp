// The farm farmer driven by the finger: swipe steering, the walking rectangle, the top of the
// screen, the drop zones, the barn pad and the full-stack sign.
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "game/characters/Animator.h"
#include "game/farm/TheField.h"
#include "game/farm/TheLand.h"
#include "tests/characters/FarmerFixture.h"

namespace characters::test {
namespace {

using Type = nf::TouchEvent::Type;

constexpr nf::Vec2 kMiddle{270, 600};

class FarmPlayerTest : public FarmerFixture {};

TEST_F(FarmPlayerTest, WalksTheWayTheFingerMovesUntilTheRectanglesEdge) {
  struct Case {
    const char* name;
    nf::Vec2 swipe;
    nf::Vec3 heading;
    nf::Vec3 edge;  // the clamp reached on that heading (only the heading's axis is checked)
  };
  for (const Case& c : {Case{"right", {100, 0}, {1, 0, 0}, {-95, 0, 0}},
                        Case{"left", {-100, 0}, {-1, 0, 0}, {-132, 0, 0}},
                        Case{"up", {0, -100}, {0, 0, 1}, {0, 0, -83}},
                        Case{"down", {0, 100}, {0, 0, -1}, {0, 0, -117.5f}}}) {
    SCOPED_TRACE(c.name);
    UserData::ResetForTests();
    UserData::Install(std::make_shared<nf::MemoryKeyValueStore>());
    Launch();
    Drag(kMiddle, kMiddle + c.swipe);
    const nf::Vec3 before = Position();
    RunSeconds(0.5f);  // the finger stays still: he keeps walking
    const nf::Vec3 moved = Position() - before;
    EXPECT_GT(glm::dot(moved, c.heading), 1.f);
    EXPECT_NEAR(glm::length(moved - c.heading * glm::dot(moved, c.heading)), 0.f, 0.05f);
    EXPECT_EQ(player->lastAnim, "run");
    EXPECT_GT(glm::dot(player->animator->transform().forward(), c.heading), 0.99f);

    RunSeconds(8.f);
    const nf::Vec3 at = Position();
    if (c.heading.x != 0) {
      EXPECT_FLOAT_EQ(at.x, c.edge.x);
    } else {
      EXPECT_FLOAT_EQ(at.z, c.edge.z);
    }

    Lift(kMiddle + c.swipe);
    const nf::Vec3 released = Position();
    Run(30);
    EXPECT_EQ(Position(), released);  // no drift
    EXPECT_EQ(player->lastAnim, "idle");
  }
}

TEST_F(FarmPlayerTest, SpeedLevelThreeWalksSevenPointFourUnitsASecond) {
  UserData::PlayerSpeedLv = 3;
  Launch();
  Drag(kMiddle, kMiddle + nf::Vec2(60, 0));
  RunSeconds(1.f);  // eased up to full speed
  const float x = Position().x;
  RunSeconds(1.f);
  EXPECT_NEAR(Position().x - x, 7.4f, 0.02f);
}

TEST_F(FarmPlayerTest, AFingerInTheTopFifteenPercentFreezesAllButUnloading) {
  UserData::TutorialIndex = 8;
  UserData::BapThuHoach = 40;
  Launch();
  barnZone->transform().SetPosition(kStart + nf::Vec3(3, 0, 0));
  barnPad->transform().SetPosition(kStart);
  const nf::Vec2 top(270, 0.15f * 960.f - 2.f);
  Drag(top, top + nf::Vec2(120, 0));
  RunSeconds(2.f);
  EXPECT_EQ(Position(), kStart);
  EXPECT_EQ(player->countDownShowPopup(), 80);
  EXPECT_FALSE(barnWindow->gameObject().activeSelf());
  EXPECT_EQ(UserData::BapKho, 40);

  // Just below the line the finger steers again.
  const nf::Vec2 below(270, 0.15f * 960.f + 2.f);
  Drag(below, below + nf::Vec2(120, 0));
  RunSeconds(0.5f);
  EXPECT_GT(Position().x, kStart.x + 1.f);
}

TEST_F(FarmPlayerTest, TheBarnWindowOpensOnTheEightyFirstFrameOnThePad) {
  UserData::TutorialIndex = 8;
  Launch();
  barnPad->transform().SetPosition(kStart + nf::Vec3(1, 0, 0));
  Run(80);
  EXPECT_EQ(player->countDownShowPopup(), 0);
  EXPECT_FALSE(barnWindow->gameObject().activeSelf());
  Run(1);
  EXPECT_TRUE(barnWindow->gameObject().activeSelf());
  EXPECT_EQ(barnWindow->sceneType, SceneType::Farm);
  EXPECT_EQ(barnWindow->isShowingUIStatus, 1);

  // Open, the window holds the farmer still.
  Drag(kMiddle, kMiddle + nf::Vec2(100, 0));
  Run(30);
  EXPECT_EQ(Position(), kStart);

  // Closed, it waits until he has walked more than 2 units off the pad.
  barnWindow->gameObject().SetActive(false);
  Run(1);
  EXPECT_EQ(barnWindow->isShowingUIStatus, 2);
  RunSeconds(1.f);
  EXPECT_EQ(barnWindow->isShowingUIStatus, 0);
  EXPECT_EQ(player->countDownShowPopup(), 80);
}

TEST_F(FarmPlayerTest, BeforeTutorialStepEightThePadNeverOpensTheWindow) {
  UserData::TutorialIndex = 7;
  Launch();
  barnPad->transform().SetPosition(Position());
  Run(200);
  EXPECT_FALSE(barnWindow->gameObject().activeSelf());
}

TEST_F(FarmPlayerTest, TheNearerDropZoneTakesTheStackAndAdvancesTheTutorial) {
  UserData::TutorialIndex = 5;
  UserData::VatMiThuHoach = 7;
  UserData::LuaMiThuHoach = 20;
  Launch();
  nf::GameObject& storeButton = Marker("storeButton", kFar);
  player->storeButton = &storeButton;
  storeButton.SetActive(false);
  noodleZone->transform().SetPosition(kStart + nf::Vec3(0, 0, 3.9f));
  barnZone->transform().SetPosition(kStart + nf::Vec3(0, 0, 5.5f));
  RunSeconds(1.f);  // the noodle zone is nearer: the wheat goes in, the noodles stay
  EXPECT_EQ(UserData::LuaMiNhaMay, 20);
  EXPECT_EQ(UserData::VatMiThuHoach, 7);

  barnZone->transform().SetPosition(kStart + nf::Vec3(0, 0, 3.f));
  RunSeconds(1.f);
  EXPECT_EQ(UserData::VatMiKho, 7);
  EXPECT_EQ(UserData::TutorialIndex, 6);
  EXPECT_TRUE(storeButton.activeSelf());
}

TEST_F(FarmPlayerTest, TheFullStackSignShowsAtTheCarryingCapacity) {
  struct Case {
    int stackLevel;
    int carried;
    bool full;
  };
  for (const Case& c :
       {Case{1, 49, false}, Case{1, 50, true}, Case{2, 69, false}, Case{2, 70, true}}) {
    SCOPED_TRACE(c.carried);
    UserData::ResetForTests();
    UserData::Install(std::make_shared<nf::MemoryKeyValueStore>());
    UserData::PlayerStackLv = c.stackLevel;
    UserData::GiaThuHoach = c.carried - 9;
    UserData::VatMiThuHoach = 9;
    Launch();
    nf::GameObject& pad = Marker("TriggerNhaMayMi", kStart);
    pad.tag = Tag::TriggerNhaMayMi;
    pad.AddComponent<nf::BoxCollider>(nf::Vec3(0), nf::Vec3(2, 1, 2));
    Run(1);
    EXPECT_EQ(player->maxText->activeSelf(), c.full);
    EXPECT_EQ(player->CanCarry(), !c.full);
  }
}

class FieldWorkTest : public FarmPlayerTest {
 protected:
  // Stands the farmer on the first wheat field until he has bought it.
  TheField& BuyWheat() {
    Launch(true);
    TheField& wheat = *scene->Find("LuaMi_0")->GetComponent<TheField>();
    PlaceFarmer(wheat.transform().position());
    for (int i = 0; i < 200 && !wheat.isUnlocked; ++i) Run(1);
    EXPECT_TRUE(wheat.isUnlocked);
    Run(1);
    return wheat;
  }
  nf::GameObject& Button() { return player->buttonControl->gameObject(); }
  bool PressButton() {
    const bool pressed = player->buttonControlBtn->Press();
    Run(1);
    return pressed;
  }
};

TEST_F(FieldWorkTest, TheButtonOffersTheFieldsNextStepAndWorkHalvesTheSpeed) {
  TheField& wheat = BuyWheat();
  EXPECT_EQ(player->theFieldFocus.Get(), &wheat);
  EXPECT_TRUE(Button().activeSelf());
  EXPECT_EQ(player->buttonControl->spriteName, "btn_seed");
  RunSeconds(0.6f);  // the reset after the button appeared has passed
  ASSERT_TRUE(PressButton());
  EXPECT_EQ(player->myState, PlayerState::Seeding);
  EXPECT_FLOAT_EQ(player->playerSpeed, 3.25f);
  EXPECT_FALSE(Button().activeSelf());
  EXPECT_TRUE(player->ToolList[0]->activeSelf());
  EXPECT_FALSE(player->ToolList[4]->activeSelf());
  EXPECT_EQ(player->lastAnim, "seeding");
  Run(5);
  int seeded = 0;
  for (const auto& land : wheat.LandList) seeded += land->landStatus == LandStatus::HaveSeed;
  EXPECT_GT(seeded, 0);  // the plots ahead of him

  // Every plot seeded: the water button replaces the seed button, and he stops half a second on.
  for (const auto& land : wheat.LandList) land->Seeding(false);
  Run(1);
  EXPECT_EQ(player->buttonControl->spriteName, "btn_water");
  EXPECT_TRUE(Button().activeSelf());
  RunSeconds(0.4f);
  EXPECT_EQ(player->myState, PlayerState::Seeding);
  RunSeconds(0.2f);
  EXPECT_EQ(player->myState, PlayerState::Normal);
  EXPECT_FLOAT_EQ(player->playerSpeed, 6.5f);
}

TEST_F(FieldWorkTest, APressRightAfterTheButtonAppearsIsKept) {
  BuyWheat();
  ASSERT_TRUE(PressButton());  // at once, before the button's own reset runs out
  RunSeconds(1.f);
  EXPECT_EQ(player->myState, PlayerState::Seeding);
  EXPECT_FALSE(Button().activeSelf());
}

TEST_F(FieldWorkTest, WalkingOffTheFieldEndsTheWork) {
  TheField& wheat = BuyWheat();
  RunSeconds(0.6f);
  ASSERT_TRUE(PressButton());
  PlaceFarmer(wheat.transform().position() + nf::Vec3(0, 0, 8));
  Run(1);
  EXPECT_EQ(player->myState, PlayerState::Normal);
  EXPECT_EQ(player->theFieldFocus.Get(), nullptr);
  EXPECT_FALSE(Button().activeSelf());
}

}  // namespace
}  // namespace characters::test
