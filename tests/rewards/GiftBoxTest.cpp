// Gift boxes on the street and their offers, played through the scene: a box from level 3, the
// popup it opens, a video watched or not, the guard and the speed-up for three minutes of the
// device clock, and the 30 s wait for the next box.
#include "tests/rewards/StreetFixture.h"

namespace rewards::test {
namespace {

class GiftBoxTest : public StreetFixture {
 protected:
  void SetUp() override {
    StreetFixture::SetUp();
    UserData::GameLevel = 3;
  }

  std::string Countdown() const { return gifts->timeText->text; }
  // After a box is done with, the next one is due 30 s later on entering the store.
  void ExpectNextBoxAfterThirtySeconds() {
    EXPECT_FALSE(gifts->needShowGift);
    RunSeconds(29.f);
    EXPECT_FALSE(gifts->needShowGift);
    RunSeconds(1.1f);
    EXPECT_TRUE(gifts->needShowGift);
  }
};

TEST_F(GiftBoxTest, BoxesComeFromLevelThree) {
  for (int level : {1, 2, 3, 9}) {
    SCOPED_TRACE(level);
    FreshInstall();
    UserData::GameLevel = level;
    Start();
    EnterStore();
    EXPECT_EQ(BoxShown(), level >= 3);
    if (BoxShown()) {
      const nf::Vec3 at = gifts->giftBox->transform().localPosition();
      EXPECT_TRUE(at.x == -13.f || at.x == -4.f || at.x == 5.f) << at.x;
      EXPECT_TRUE(at.z == -9.f || at.z == 0.f || at.z == 9.f) << at.z;
      EXPECT_FLOAT_EQ(at.y, 1.3f);
    }
  }
}

TEST_F(GiftBoxTest, ABoxNotTakenVanishesAndTheNextComesOnAVisitThirtySecondsLater) {
  Start();
  EnterStore();
  ASSERT_TRUE(BoxShown());
  RunSeconds(29.9f);
  EXPECT_TRUE(BoxShown());
  RunSeconds(0.2f);
  EXPECT_FALSE(BoxShown());
  // Due 30 s later, and placed on the next entry to the store, not while in it.
  ExpectNextBoxAfterThirtySeconds();
  EXPECT_FALSE(BoxShown());
  LeaveStore();
  EnterStore();
  EXPECT_TRUE(BoxShown());
  // Leaving with the box on the street sends it back to waiting.
  LeaveStore();
  EXPECT_FALSE(BoxShown());
  ExpectNextBoxAfterThirtySeconds();
}

TEST_F(GiftBoxTest, WalkingOverTheBoxDuringItsShrinkOpensOnePopup) {
  Start();
  EnterStore();
  const int popups = PlayCount("buble04");
  TouchBox();  // he stands on it for every frame of the shrink
  EXPECT_EQ(PlayCount("buble04"), popups + 1);
  EXPECT_TRUE(Shown("giftPopupUI"));
  EXPECT_FALSE(BoxShown());
  EXPECT_TRUE(walker->IsOtherPopUp);
  EXPECT_NE(Shown("policeGroup"), Shown("speedUpGroup"));
  // The box's 30 s are cancelled: the popup stays as long as the player likes.
  RunSeconds(40.f);
  EXPECT_TRUE(Shown("giftPopupUI"));
  EXPECT_FALSE(gifts->needShowGift);
}

TEST_F(GiftBoxTest, AWatchedVideoHiresTheGuardForThreeMinutes) {
  Start();
  OpenOffer(true);
  const nf::Vec3 box = gifts->giftBox->transform().position();
  WatchVideo(16.f);
  EXPECT_FALSE(Shown("giftPopupUI"));
  EXPECT_FALSE(walker->IsOtherPopUp);
  ASSERT_TRUE(gifts->isStartOffer);
  EXPECT_TRUE(guard->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(guard->transform().position().y, 0.2f);
  EXPECT_LT(glm::distance(nf::Vec3(box.x, 0.2f, box.z), guard->transform().position()), 1.f)
      << "he appears where the box was";
  EXPECT_EQ(gifts->offerIcon->spriteName, "pop_icon_security");
  EXPECT_EQ(Countdown(), "03:00");
  RunSeconds(1.f);
  EXPECT_EQ(Countdown(), "02:59");
  EXPECT_FALSE(gifts->needShowGift) << "no box while an offer runs";

  RunSeconds(178.5f);
  EXPECT_TRUE(guard->gameObject().activeSelf());
  RunSeconds(1.f);
  EXPECT_FALSE(guard->gameObject().activeSelf());
  EXPECT_FALSE(gifts->isStartOffer);
  EXPECT_TRUE(gifts->isWaitingDone);
  EXPECT_EQ(PlayCount("Failed"), 1);
  ExpectNextBoxAfterThirtySeconds();
}

TEST_F(GiftBoxTest, AWatchedVideoSpeedsUpFieldsAndStallsForThreeMinutes) {
  Start();
  OpenOffer(false);
  WatchVideo(16.f);
  ASSERT_TRUE(gifts->isStartOffer);
  EXPECT_TRUE(AreaContext::Instance()->IsSpeedUp);
  EXPECT_EQ(gifts->offerIcon->spriteName, "pop_icon_xspeed");
  EXPECT_FALSE(guard->gameObject().activeSelf());
  RunSeconds(179.5f);
  EXPECT_TRUE(AreaContext::Instance()->IsSpeedUp);
  RunSeconds(1.f);
  EXPECT_FALSE(AreaContext::Instance()->IsSpeedUp);
  ExpectNextBoxAfterThirtySeconds();
}

TEST_F(GiftBoxTest, AVideoClosedEarlyOrAPopupClosedGrantsNothing) {
  for (bool watchAPart : {true, false}) {
    SCOPED_TRACE(watchAPart ? "video closed early" : "popup closed");
    FreshInstall();
    UserData::GameLevel = 3;
    Start();
    OpenOffer(true);
    if (watchAPart)
      WatchVideo(5.f);
    else
      ASSERT_TRUE(Press("giftButtonClose"));
    EXPECT_FALSE(Shown("giftPopupUI"));
    EXPECT_FALSE(walker->IsOtherPopUp);
    EXPECT_FALSE(gifts->isStartOffer);
    EXPECT_FALSE(guard->gameObject().activeSelf());
    EXPECT_FALSE(AreaContext::Instance()->IsSpeedUp);
    ExpectNextBoxAfterThirtySeconds();
  }
}

TEST_F(GiftBoxTest, ARepeatedAnswerOfTheVideoGrantsOnce) {
  Start();
  OpenOffer(false);
  WatchVideo(16.f);
  const DateTime started = gifts->lastFeedTime;
  RunSeconds(10.f);
  AdManager::RewardVideoComplete.Raise(true);
  Run(1);
  EXPECT_EQ(gifts->lastFeedTime, started);
  EXPECT_EQ(Countdown(), "02:50");
}

TEST_F(GiftBoxTest, TheClockMovedDuringAnOfferNeverRunsItLongerThanThreeMinutesFromNow) {
  Start();
  OpenOffer(false);
  WatchVideo(16.f);
  RunSeconds(30.f);
  // Set back an hour: the three minutes start again from now rather than lasting an hour.
  nf::Clock::Advance(-3600.0);
  Run(1);
  EXPECT_EQ(Countdown(), "03:00");
  EXPECT_TRUE(AreaContext::Instance()->IsSpeedUp);
  // Set forward past the end: the offer ends at once.
  nf::Clock::Advance(600.0);
  Run(1);
  EXPECT_FALSE(gifts->isStartOffer);
  EXPECT_FALSE(AreaContext::Instance()->IsSpeedUp);
  EXPECT_EQ(Countdown(), "00:00");
}

}  // namespace
}  // namespace rewards::test
