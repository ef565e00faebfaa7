/*
 * Checks that vibration requests reach the device's haptics in call order while the saved
 * vibration setting is on, and that none gets there once it is off. The players' fixture supplies
 * the save store and the captured log lines.
 */
#include <gtest/gtest.h>

#include "game/presentation/CustomVibration.h"
#include "tests/presentation/PlayersFixture.h"

namespace presentation::test {
namespace {

class CustomVibrationTest : public PlayersFixture {};

TEST_F(CustomVibrationTest, EachKindReachesTheDeviceWhileVibrationIsOn) {
  const std::pair<EVibrationType, const char*> kinds[] = {
      {EVibrationType::VibrateSuperLight_Peek, "VibrateSuperLight_Peek"},
      {EVibrationType::VibrateLight_Pop, "VibrateLight_Pop"},
      {EVibrationType::VibrateLightLong_Cancelled, "VibrateLightLong_Cancelled"},
      {EVibrationType::Success, "Success"},
      {EVibrationType::Failed, "Failed"},
  };
  for (auto [kind, name] : kinds) CustomVibration::Do(kind);
  CustomVibration::Vibrate();
  const auto& got = nf::Haptics::Requests();
  // Five kinds and the plain vibration make six; stopping here on a mismatch keeps the indexing
  // below in range.
  ASSERT_EQ(got.size(), 6u);
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(got[i].kind, static_cast<int>(kinds[i].first));
    EXPECT_EQ(got[i].name, kinds[i].second);
  }
  EXPECT_EQ(got[5].kind, nf::Haptics::StandardVibration);
}

TEST_F(CustomVibrationTest, WithVibrationOffEachRequestOnlyLogs) {
  UserData::IsVibrate = false;
  CustomVibration::Do(EVibrationType::VibrateLight_Pop);
  CustomVibration::Do(EVibrationType::Success, true);
  CustomVibration::Vibrate();
  // Three requests but two lines: one of the calls is dropped without logging.
  EXPECT_EQ(lines, (std::vector<std::string>{"NO VIBRATE !!!", "NO VIBRATE !!!"}));
  EXPECT_TRUE(nf::Haptics::Requests().empty());
}

}  // namespace
}  // namespace presentation::test
