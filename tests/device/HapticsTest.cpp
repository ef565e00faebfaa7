/*
 * Checks that a vibration request leaves one log line and one entry in a bounded record, in the
 * order of the calls. The record, the log's sink and its quiet flag are shared by the process, so
 * the fixture clears or restores them around its tests.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/device/Haptics.h"

namespace nf {
namespace {

class HapticsRecord : public ::testing::Test {
 protected:
  void SetUp() override {
    Haptics::ClearRequests();
    Log::SetQuiet(true);
    // The sink holds a pointer to this fixture, so TearDown must put the previous one back before
    // the object goes.
    previous_ = Log::SetSink([this](std::string_view line) { lines.emplace_back(line); });
  }
  void TearDown() override {
    Log::SetSink(std::move(previous_));
    Log::SetQuiet(false);
    Haptics::ClearRequests();
  }
  std::vector<std::string> lines;

 private:
  Log::Sink previous_;
};

TEST_F(HapticsRecord, ARequestIsLoggedOnceAndRecorded) {
  Haptics::Do(1, "VibrateLight_Pop");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("VibrateLight_Pop"), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find('1'), std::string::npos) << lines[0];
  ASSERT_EQ(Haptics::Requests().size(), 1u);
  EXPECT_EQ(Haptics::Requests()[0].kind, 1);
  EXPECT_EQ(Haptics::Requests()[0].name, "VibrateLight_Pop");
}

TEST_F(HapticsRecord, RequestsKeepTheirOrder) {
  Haptics::Do(0);
  Haptics::Do(3, "Success");
  Haptics::Vibrate();
  ASSERT_EQ(Haptics::Requests().size(), 3u);
  EXPECT_EQ(Haptics::Requests()[0].kind, 0);
  EXPECT_EQ(Haptics::Requests()[1].kind, 3);
  // Vibrate takes no kind, yet it joins the same record under a kind of its own.
  EXPECT_EQ(Haptics::Requests()[2].kind, Haptics::StandardVibration);
  EXPECT_EQ(lines.size(), 3u);
  EXPECT_EQ(Haptics::TotalRequests(), 3u);
}

TEST_F(HapticsRecord, ClearEmptiesTheRecord) {
  Haptics::Do(0);
  Haptics::ClearRequests();
  EXPECT_TRUE(Haptics::Requests().empty());
  EXPECT_EQ(Haptics::TotalRequests(), 0u);
}

TEST_F(HapticsRecord, TheRecordKeepsTheLatestWithinItsBound) {
  // Twice the bound and ten more, so old entries must have been dropped by the end.
  const int n = static_cast<int>(Haptics::MaxRecorded) * 2 + 10;
  for (int i = 0; i < n; ++i) Haptics::Do(i);
  EXPECT_LE(Haptics::Requests().size(), Haptics::MaxRecorded);
  EXPECT_EQ(Haptics::Requests().back().kind, n - 1);
  EXPECT_EQ(Haptics::TotalRequests(), static_cast<uint64_t>(n));
  // Oldest first, without gaps.
  const auto& r = Haptics::Requests();
  // Each kind is its call number, so a lost or misplaced entry breaks the count.
  for (size_t i = 1; i < r.size(); ++i) ASSERT_EQ(r[i].kind, r[i - 1].kind + 1);
}

}  // namespace
}  // namespace nf
