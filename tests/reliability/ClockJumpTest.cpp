// The device clock moved forwards and back between sessions or during one: no wait may go
// negative or freeze; a time stamp found in the future starts its wait again from now.
#include <gtest/gtest.h>

#include "game/core/DateTime.h"
#include "game/flow/ButtonGoToBar.h"
#include "tests/flow/GameSceneFixture.h"

namespace {

constexpr double kThirtyDays = 30 * 86400.0;

class ClockJumpTest : public flow::test::GameSceneFixture {
 protected:
  void SetUp() override {
    GameSceneFixture::SetUp();
    UserData::TutorialIndex = 12;
    UserData::IsBarTutorial = 0;
  }
  std::string Wait() { return TextOf("timeText"); }
};

TEST_F(ClockJumpTest, ABarWaitStartedWhileTheClockRanAheadStartsAgainNow) {
  UserData::SaveTimeOfKey(ButtonGoToBar::KeyBonusGame, DateTime::Now().AddSeconds(kThirtyDays));
  Launch();
  Run(1);
  EXPECT_EQ(Wait(), "30:00");
  EXPECT_LE(UserData::LoadTimeOfKey(ButtonGoToBar::KeyBonusGame), DateTime::Now());
  AdvanceClock(1800.0);
  Run(1);
  EXPECT_FALSE(Shown("timeText"));  // the wait is over, not stuck
}

TEST_F(ClockJumpTest, TheClockSetBackDuringTheWaitRestartsItAndForwardEndsIt) {
  Launch();
  AdvanceClock(600.0);
  Run(1);
  EXPECT_EQ(Wait(), "20:00");
  AdvanceClock(-kThirtyDays);
  Run(1);
  EXPECT_EQ(Wait(), "30:00");
  AdvanceClock(kThirtyDays);  // and forwards past the whole wait
  Run(1);
  EXPECT_FALSE(Shown("timeText"));
}

TEST_F(ClockJumpTest, AnAdTimeStampInTheFutureGivesWayAtStart) {
  UserData::InteruptionTime = DateTime::UtcNow().AddSeconds(kThirtyDays).ToBinary();
  Launch();
  const auto stamp = DateTime::FromBinary(UserData::InteruptionTime);
  ASSERT_TRUE(stamp);
  EXPECT_LE(*stamp, DateTime::UtcNow());
}

}  // namespace
